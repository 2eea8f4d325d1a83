#pragma once

#include <string>

#include "core/screen_effects/effect_controller.h"

class ClipPlayer;

class ITransitionAnimation {
public:
    virtual Routine TransitionIn() = 0;

protected:
    ~ITransitionAnimation() = default;
};

/// The cover behind which the game switches between the map and a level. It stays shut until `TransitionOut`.
class TransitionEffect final : public BaseEffect, public ITransitionAnimation {
public:
    /// Of each half, in seconds of game time; the clips must be over by then.
    static constexpr float duration = 0.5f;

    void Fields(FieldList& fields) override;

    /// Covers the screen and then runs `action`. It may come while the cover is still opening.
    void Show(std::function<void()> action) override;
    Routine TransitionIn() override;
    /// Uncovers the screen and deactivates the effect, unless it is shown again meanwhile.
    Routine TransitionOut() override;

    std::string show;  ///< the names of the two clips
    std::string hide;
    Ref<ClipPlayer> anim;

private:
    std::function<void()> transitionInFinished;
    int timesShown = 0;
};
