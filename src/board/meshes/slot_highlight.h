#pragma once

#include <vector>

#include "board/bindings/named_events.h"
#include "core/content/live_content.h"
#include "core/grid/int2.h"

class ContentAnimator;
class SlotRenderer;
class SortingGroup;

/// Frames a few cells and lifts them above the tutorial's shade. It belongs at the origin of the board's root.
class SlotHighlight final : public ILiveContent, public IAnimated {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetAnimationNames() const override { return {"Show", "Hide"}; }

    Routine Show(std::vector<int2> cells);
    Routine Hide(bool kill);
    void HideAndKill() { StartRoutine(Hide(true)); }
    bool IsShown() const { return !hidden; }

    bool autohide = true;  ///< Hides after the next move.
    std::vector<int2> slots;

private:
    void Lift();
    void Lower();
    Routine Autohide();

    Ref<SlotRenderer> renderer;
    Ref<ContentAnimator> animator;
    std::vector<Ref<SortingGroup>> groups;
    RoutineHandle watching;
    int showings = 0;
    bool hidden = true;
};
