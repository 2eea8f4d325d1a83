#pragma once

#include <string>
#include <vector>

#include "core/singletons.h"
#include "engine/base/per_run.h"

class GameScene;
class HomeScene;
class IEffect;
class ISlotContent;
class Rect;
struct LevelDesign;

/// Leads the player into levels and out of them. At start-up it brings in the game's panels, waits for the
/// application, and then sends a new player straight into level 1 and shows everyone else the title. Every way into a
/// level or back to the map passes here, behind the screen transition.
class GameController final : public SingletonSceneObject<GameController> {
public:
    /// The panel groups that join the page manager's panels at start-up, in this order.
    static inline const std::vector<std::string> panelGroups{"Async/EffectPanel", "Async/PopupPanel"};

    /// Set once a run, when the panels are in and the application is ready.
    static inline PerRun<bool> Initialized;

    void Fields(FieldList& fields) override;

    /// A level that the catalogue lacks leads to the page "MoreLevels". Ignored while a level is on its way in.
    void StartLevel(int levelNum);
    void StartLevel(const LevelDesign& design);
    /// The play that is left counts as escaped.
    void RestartLevel();
    void ClearLevelField();
    void BackToMain();

    /// An interstitial advert, at most one each 100 s of game time, and only from the level `limitedLevel` on.
    void ShowFullScreenAd(int limitedLevel);
    /// Starts a new interval whenever it answers true.
    bool IsAvailableInterstitialAd();

    int TotalPlayCount = 0;  ///< Wins of this run.
    int FailCount = 0;       ///< Offers of moves since the level began; they grow dearer.
    bool isLoadingLevel = false;

    Ref<HomeScene> homeScene;
    Ref<GameScene> gameScene;
    Ref<Rect> uiContainer;
    Ref<SceneObject> moveCounter;
    Ref<IEffect> combineHighLightEffect;
    Ref<IEffect> bombAwakeEffect;
    Ref<IEffect> jamAwakeEffect;
    Ref<IEffect> starReachedEffect;
    double recordGameTime = 0;

private:
    void OnCreate() override;

    Routine AsyncLoadTemplates();
    void OnInitialaized();

    /// Behind the cover: the pages go and the level comes. A level that cannot be played lifts the cover again.
    void EnterLevel(const LevelDesign& design);
    void CancelLevelStart(const std::string& page);
    Routine TranslateToMain();
    Routine UncoverScreen();

    void OnLevelCreated();
    Routine OnLevelEnter();
    /// The popups before a level. Those of a level that is left on their way must not come over the next.
    RoutineHandle levelEnter;
    void OnLevelFailed();
    void OnLevelShuffled();
    void OnInventoryWarned();
    void OnTheStarReached() const;
    void OnMoveCounterAccess(const std::string& target, const std::function<void(Ref<SceneObject>)>& use) const;
    void OnBombCombined(const std::vector<Ref<ISlotContent>>& contents) const;
};
