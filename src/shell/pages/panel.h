#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class ClipPlayer;

/// A piece of a screen that comes and goes with the clips of its own object. They run on unscaled time.
class CPanel final : public Component {
public:
    /// How many panel clips are running. The level flow forces it to -1, so "none" is anything up to zero.
    static inline PerRun<int> uiAnimation;

    void Fields(FieldList& fields) override;

    /// Showing a panel that is on its way out deactivates it first, so that whatever is on it begins afresh.
    void SetVisible(bool visible, bool immediate = false);

    /// In place of the clip that is running. The end of the `hide` clip deactivates the panel.
    void Play(const std::string& clip);

    bool isPlaying() const { return isCounted; }

    /// Still active, but on its way out. Its controls no longer answer, if it has a `CanvasGroup` to lock them with.
    bool IsHiding() const { return isCounted && currentClip == hide; }

    std::string show;
    std::string hide;
    bool freez = false;  ///< Page changes leave it alone until it is next activated.
    std::string currentClip;

private:
    void OnConstruct() override;
    void OnEnable() override { freez = false; }
    void OnDisable() override { EndClip(); }

    Routine AwaitClip();
    void EndClip();
    void LockControls(bool locked);

    Ref<ClipPlayer> animation;
    RoutineHandle playing;
    bool isCounted = false;
};
