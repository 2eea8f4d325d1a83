#pragma once

#include "engine/scene/component.h"

#include "features/race/magic_race.h"

class LevelMap;
class SpecialGiftReachEffect;

/// The map page: the level map, the play button for the next level, the coins, the settings and the links. Each
/// visit brings the map up to date and scrolls to where the player stands.
class MainScene final : public Component {
public:
    static inline Ref<MainScene> Instance;

    void Fields(FieldList& fields) override;

    void BtnLevelStartClicked();
    void BtnSettingsClicked();
    void BtnCoinBoxClicked();
    /// The coin box rests while the shop is open.
    void HandleShopStatusChanged(bool visible);
    /// Every gift of a chest opened over the map lands on the next level's button.
    Vec2 OnChestBoxItemEndPositionRequest(int index) const;
    /// The race's prize is in the stock already: hammers and line bombs fly to the play button, coins to the purse.
    void HandleRaceRewarded(const MagicRaceReward::Reward& reward);
    void BtnSocialPageClicked();
    void BtnMoreAppsClicked();
    void BtnGameCenterClicked();
    void HandleRemoveAdsPurchased() const;

    Ref<SceneObject> levelIcon;  ///< Where rewards fly to.
    Ref<LevelMap> levelMap;
    Ref<SceneObject> gameCenterBtn;
    Ref<SceneObject> socialPageBtn;
    Ref<SceneObject> moreAppsButton;
    Ref<SceneObject> ad4Coins100;  ///< Shown once adverts are off.
    Ref<SceneObject> coinIcon;
    Ref<SceneObject> magicRaceBtn;
    Ref<SpecialGiftReachEffect> boosterClaimEffect;  ///< template
    int sceneCount = 0;                              ///< Visits in this run.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine Enter();
    Routine CheckDailyReward();
    Routine PreviewStarterBundle();
    Routine CheckMagicRace(bool firstEntry) const;
    Routine FlyRaceCoins(int amount) const;
    void CheckDailyWheel();
    Routine ShowComingSoon() const;
};
