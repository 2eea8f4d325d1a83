#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/item_id.h"
#include "engine/scene/component.h"
#include "features/gifts/gift_boxes.h"
#include "level_screen/popups/booster_selector.h"
#include "level_screen/popups/unlock_special_booster.h"
#include "rules/goals/star_type.h"
#include "rules/playing_mode.h"

class BoosterInfoPopup;
class Canvas;
class CharacterInGame;
class ClipPlayer;
class GameCamera;
class GameItemCounter;
class Image;
class Label;
class OV_BoosterButton;
class ScoreStarPlaceholder;
class Slot;
class TargetIsReachedPopup;
class TargetPanel;

/// A heart of the level screen's art that keeps its own colour, fully opaque.
class Heart final : public Component {
public:
    void Fields(FieldList& fields) override;

    int number = 0;
    Ref<Image> image;
    Color color;

private:
    void OnCreate() override;
};

/// The level screen around the board: moves, score and level title, the goals, the score bar's stars, the pause
/// button, the five-moves warning, and the celebration once the goals are met. The level page shows it; it listens
/// to the level's events for as long as it is active.
class GameScene final : public Component {
public:
    static inline Ref<GameScene> Instance;

    void Fields(FieldList& fields) override;

    /// As each level's board stands.
    void Initialize();
    /// The first marker of that star on the score bar, if any.
    Ref<ScoreStarPlaceholder> GetStarPlaceHolder(StarType star) const;
    void BtnSettingClicked();

    /// The level is lost: the mascot droops.
    void LevelFailed() const;
    /// Whether the running level carries a scripted dialogue.
    static bool IsTutorial();

    // What arrives as the level starts.

    /// The bombs taken into the level fly onto plain chips; those that find none go back to the stock.
    void EmitBomb(const std::vector<BombDelivery>& list);
    /// An icon that flies to its booster's button (coins: to the pause button), then `onReach`.
    void SpecialGiftEffect(ItemID item, const Picture& sprite, std::function<void()> onReach);
    /// A gift claimed before the level: counted as it lands, and then the goals show.
    void OnSpecialGiftClaimed(const SpecialGiftPopup::SpecialGift& gift, int amount);
    Routine ShowLevelStartPopup(float delay);
    /// A new booster from the unlock popup: it lands on its button and the player gets the row's count.
    void UnlcokSpecialBooster(const UnlockSpecialBooster::Booster& booster);

    Ref<GameCamera> fieldCamera;           ///< the scene's board camera when not set
    Ref<CharacterInGame> characterInGame;  ///< may be absent
    Ref<SceneObject> settingBtn;
    std::vector<Ref<OV_BoosterButton>> boosters;         ///< the bar's special boosters, where their icons land
    Ref<SpecialGiftReachEffect> specialGiftReachEffect;  ///< template of a flying icon
    std::vector<Ref<GameItemCounter>> boosteCounters;
    Ref<Canvas> bootomCanvas;
    Ref<BoosterInfoPopup> boosterInfo;  ///< the overlay while a booster runs
    Ref<TargetPanel> targetPanel;
    Ref<Label> scoreText;
    Ref<Label> moveText;
    Ref<Label> levelText;
    std::vector<Ref<ScoreStarPlaceholder>> starPlaceholders;
    Ref<SceneObject> warningCount5;
    Ref<TargetIsReachedPopup> targetIsReachedPopup;  ///< template
    Ref<SceneObject> boosterEmiter;
    Ref<BoosterBombEmitEffect> bombEmitEffect;  ///< template
    Ref<SceneObject> loadingRoot;
    Ref<SceneObject> fireworkRings;  ///< template of the firework booster's explosion
    bool userClickedHome = false;
    bool isHintShowing = false;
    Ref<TargetIsReachedPopup> _targetIsReachedPopup;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    void Subscription();
    void UnSubscription();

    void OnLevevlCreated();
    void OnLevelCompleted();
    void OnPlayingModeChanged(PlayingMode mode);
    /// Each hit shows itself on the board; the screen around it keeps still.
    void OnHitSolution() {}
    void OnSwapSuccess() { isHintShowing = false; }
    void OnHintShown() { isHintShowing = true; }
    void OnSlotAnimationEffect();
    void OnCameraShakeEffect();
    void OnMovesBonusBefore(std::function<void(bool)> proceed);
    void OnLevelStartPopupHidden(bool rewarded);
    void OnFeedbackPlayed(const std::string& name) const;
    /// Each booster button as the level stands; the bar shrinks when they are many.
    void FitBoosterBar();
    void OnFireworkBoosterConsumed(Ref<Slot> cell) const;
    void OnBoosterInfoPopupShown() const;
    void OnBoosterInfoPopupHidden() const;
    void OnItemConsumed(ItemID item) const;

    Routine Count5Warning() const;
    Routine PlayBoosterButtonEffect(float delay);
    Routine MovesBonusBeforeAnimation(std::function<void(bool)> proceed);
    Routine AllTargetCompleting();
    Routine GetMoreMovesFromLevelStartPopup();
    Routine ShowTutorial(float delay) const;
    Routine DoEmitrBomb(std::vector<BombDelivery> list) const;
    Routine DoUnlockSpecialBooster(UnlockSpecialBooster::Booster booster);
    /// Where a flying icon of that item lands.
    Ref<SceneObject> LandingOf(ItemID item) const;

    static void Pulse(const Ref<Label>& label);

    bool targetsCelebrated = false;
};
