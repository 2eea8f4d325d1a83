/*
 * Rates a cell as a place to aim at: the target's destroy reward if an open PearShell is there,
 * otherwise 0.
 */
#include "blockers/pear_shell_goal.h"

#include "blockers/blocks.h"
#include "board/slot.h"

int PearShellGoal::GetAssess(Slot& slot) {
    const Ref<PearShell> oyster = slot.GetCurrentContent().As<PearShell>();
    if (!oyster || !oyster->IsOpen()) return 0;
    const Ref<IDestroyable> worth = target.As<IDestroyable>();
    return worth ? worth->destroyReward() : 0;
}
