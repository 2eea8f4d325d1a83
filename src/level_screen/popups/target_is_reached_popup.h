#pragma once

#include "shell/pages/popup.h"

class ClipPlayer;
class IEffect;

/// The celebration once every goal of a level is met, before the moves left turn into bombs: the screen darkens, the
/// fennec drops in, the level-clear text pops up, a firework goes off, and the fennec jumps away again.
class TargetIsReachedPopup final : public BasePopup {
public:
    void Fields(FieldList& fields) override;
    Routine Show() override;

    bool Completed() const { return completed; }
    void SetCompleted(bool value) { completed = value; }

    Ref<ClipPlayer> ombrelAnim;  ///< "Drop" and "Jump"
    Ref<ClipPlayer> shadowAnim;
    Ref<IEffect> fireworkEffect;  ///< template; may be absent
    Ref<ClipPlayer> clearAnim;    ///< "appear", then "disappear"
    float showClearTextTime = 0.3f;

private:
    void OnEnable() override;

    Routine PlayClearText() const;
    Routine PlayFireworkEffect() const;
    Routine PlayCharacterMoveOut();

    bool completed = false;
};
