#include "blockers/ice.h"

#include "blockers/blocker_goals.h"
#include "blockers/blocker_kit.h"

#include "board/field_assistant.h"
#include "core/content/content.h"
#include "core/random/picks.h"
#include "core/utils/collections.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"

void Ice::Initialize() {
    Layered::Initialize();
    ReactToNeighbours();
}

int Ice::Hit(const HitContextPtr& hit) {
    // Even a refused hit counts: the player went for the ice.
    *crushed = true;
    return Layered::Hit(hit);
}

void Ice::OnSetup(Slot& /*cell*/) {
    // Grown ice is thin, whatever the template says.
    SetLayer(1);
    Play("Grow");
}

namespace {

bool IsIced(const Ref<Slot>& cell) {
    return static_cast<bool>(cell->GetCurrentContent().As<Ice>());
}

bool MayFreeze(const Ref<Slot>& cell) {
    return cell && cell->isActiveSlot && !cell->block && cell->chip();
}

}  // namespace

bool IceReaction::IsSuitable() const {
    return Blockers::LevelHas(Content::GetTemplate<Ice>());
}

Routine IceReaction::React() {
    if (std::exchange(*Ice::crushed, false)) co_return;
    // A homing bomb on its way may yet strike the ice.
    if (const Ref<LevelRule> rule = LevelRule::Current(); rule && rule->NeedWaitJam()) co_return;

    std::vector<Ref<Slot>> candidates;
    for (const Ref<Slot>& iced : *Slot::allActive) {
        if (!IsIced(iced)) continue;
        for (const Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
            const Ref<Slot>& next = iced->Near(side);
            if (MayFreeze(next) && !Utils::Has(candidates, next)) candidates.push_back(next);
        }
    }
    if (candidates.empty()) co_return;

    const Ref<Ice> ice = FieldAssistant::main->Add<Ice>(Utils::GetRandom(candidates));
    if (!ice) co_return;

    // The ice goal now has one more to go.
    if (const Ref<IceGoal> goal = SessionInfo::current->GetGoal<IceGoal>()) goal->ManualUpdateTargetCounter();
    co_yield ReactionResult::Gravity;
}
