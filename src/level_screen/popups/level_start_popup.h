#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "rules/goals/level_goal.h"

class CanvasGroup;
class ClipPlayer;
class Image;
class LevelStartPopupPreviewGoal;

/// The goals of the level about to be played, at the end of the chain of popups before it. It goes by itself after a
/// moment, or at a tap; from level 11 on it offers five more moves for an advert.
class LevelStartPopup final : public Component {
public:
    /// After it has gone: whether the advert's five moves were earned.
    static inline PerRun<Event<bool>> OnHidePopup;

    void Fields(FieldList& fields) override;

    void Show();
    Routine Hide(bool reward);
    Routine TransitionIn();
    void CreatGoals();
    Ref<LevelStartPopupPreviewGoal> GetPreviewGoal();
    void MoveIntoPool(const Ref<LevelStartPopupPreviewGoal>& entry);

    void OnBGClicked();
    void BtnAdClicked();
    void OnRewardedReceived();

    Ref<SceneObject> adObject;
    Ref<ClipPlayer> goalAnim;
    Ref<SceneObject> targetContainer;
    Ref<SceneObject> targetPool;
    Ref<LevelStartPopupPreviewGoal> goalTemplate;
    std::vector<Ref<LevelStartPopupPreviewGoal>> previewGoals;
    std::vector<Ref<LevelStartPopupPreviewGoal>> poolList;
    PreviewType type = PreviewType::Current;
    bool touchEnable = false;
    bool adShowing = false;
    bool hiding = false;  ///< from the start of `Hide` until it shows again

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
};

/// One goal in the preview: its icon and amount.
class LevelStartPopupPreviewGoal final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Initialize(const Picture& icon, const std::string& count);
    /// Digits become inline glyphs on a label that has them.
    void SetCounterText(const std::string& value) const;
    void PlayShowAnimatoion();
    void PlayHideAnimation();

    Ref<Image> iconImage;
    Ref<SceneObject> counter;
    Ref<CanvasGroup> group;
    bool counterIsGlyphs = false;

private:
    void OnConstruct() override;
    Routine Grow(float scale, float opacity, float scaleTime, float opacityTime);
};

/// Starts a session of the chosen level straight away.
class StartLevelButton final : public Component {
public:
    void OnClick();

private:
    void OnCreate() override;
};
