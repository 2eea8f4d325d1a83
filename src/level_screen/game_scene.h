#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/item_id.h"
#include "engine/scene/component.h"
#include "rules/goals/star_type.h"
#include "rules/playing_mode.h"

class Canvas;
class CharacterInGame;
class ClipPlayer;
class GameCamera;
class GameItemCounter;
class Image;
class Label;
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

    /// Adds moves one at a time, each with a bump of the counter.
    Routine AddMoves(int count);
    /// The level is lost: the mascot droops.
    void LevelFailed();
    /// Whether the running level carries a scripted dialogue.
    static bool IsTutorial();

    Ref<GameCamera> fieldCamera;           ///< the scene's board camera when not set
    Ref<CharacterInGame> characterInGame;  ///< may be absent
    Ref<SceneObject> settingBtn;
    std::vector<Ref<GameItemCounter>> boosteCounters;
    Ref<Canvas> bootomCanvas;
    Ref<TargetPanel> targetPanel;
    Ref<Label> scoreText;
    Ref<Label> moveText;
    Ref<Label> levelText;
    std::vector<Ref<ScoreStarPlaceholder>> starPlaceholders;
    Ref<SceneObject> warningCount5;
    Ref<TargetIsReachedPopup> targetIsReachedPopup;  ///< template
    Ref<SceneObject> boosterEmiter;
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
    void OnSwapSuccess() { isHintShowing = false; }
    void OnHintShown() { isHintShowing = true; }
    void OnSlotAnimationEffect();
    void OnCameraShakeEffect();
    void OnMovesBonusBefore(std::function<void(bool)> proceed);
    void OnLevelStartPopupHidden(bool rewarded);
    void OnFeedbackPlayed(const std::string& name);
    /// Each booster button as the level stands; the bar shrinks when they are many.
    void FitBoosterBar();
    void OnFireworkClicked(Ref<Slot> cell);
    void OnBoosterPopupShown();
    void OnBoosterPopupHidden();
    void OnItemConsumed(ItemID item);

    Routine Count5Warning();
    Routine PlayBoosterButtonEffect(float delay);
    Routine MovesBonusBeforeAnimation(std::function<void(bool)> proceed);
    Routine AllTargetCompleting();
    Routine GetMoreMovesFromLevelStartPopup();
    Routine ShowTutorial(float delay);

    static void Pulse(const Ref<Label>& label);

    bool targetsCelebrated = false;
};
