/*
 * Turns matches beside a shell, and hits on it, into pearls placed on random plain chips. OnSetup
 * collects the bordering cells, and the listener made in Initialize uses them to pick out the
 * matches that count. An accepted Hit calls EditPearl, which places the pearl at once or, with a
 * flight effect, on arrival.
 */
#include "blockers/shell.h"

#include "board/contents/chip.h"
#include "board/effects/strike_effect.h"
#include "board/field_assistant.h"
#include "core/random/picks.h"
#include "core/utils/collections.h"
#include "engine/data/fields.h"

void Shell::Fields(FieldList& fields) {
    IBigBlock::Fields(fields);
    fields("nodeEffect", nodeEffect)("emitter", emitter)("reference", reference);
}

void Shell::Initialize() {
    IBigBlock::Initialize();
    // Every chip matched beside it, whatever it is, is a pearl; blasts beside it are none.
    ReactToNeighbours(
        {.adjacentOnly = true, .passesContext = false, .anyChip = true, .when = [this](const ISlotContent& chip) {
             return HasReason(chip.context, HitReason::Matching) && Utils::Has(hitterSlots, chip.slot);
         }});
}

// A shell on two by two cells away from any edge gets 8 entries, two per side, and no diagonal
// cells. The list is cleared first, so setting up again leaves no old neighbours.
void Shell::OnSetup(Slot& /*cell*/) {
    hitterSlots.clear();
    for (const Ref<Slot>& covered : slots)
        for (const Side side : Utils::straightSides)
            if (const Ref<Slot>& near = covered->Near(side);
                near && !Utils::Has(slots, near) && !Utils::Has(hitterSlots, near))
                hitterSlots.push_back(near);
}

int Shell::Hit(const HitContextPtr& hit) {
    if (!TakesHit(hit)) return 0;
    Play("Hit");
    EditPearl();
    return IBigBlock::Hit(hit);
}

void Shell::EditPearl() const {
    if (!reference) return;
    const auto plain = Utils::Where(*Slot::allActive, [](const Ref<Slot>& cell) {
        const Ref<ISlotContent> content = cell->GetCurrentContent();
        return content.Is<IChip>() && content.Is<IDefaultSlotContent>() && !content->destroying;
    });
    // With no plain chip on the board, the hit passes without a pearl.
    if (plain.empty()) return;
    const Ref<Slot> target = Utils::GetRandom(plain);

    const Ref<NodeEffect> flight =
        nodeEffect && emitter ? IEffect::Emit(nodeEffect, emitter->Position()).As<NodeEffect>() : nullptr;
    if (!flight) {
        FieldAssistant::main->Add(Ref<ISlotContent>(reference), target);
        return;
    }
    FieldAssistant::main->PutAtOrigin(flight->Owner());
    flight->Owner().SetPosition(emitter->Position());
    flight->SetTarget(target->Owner());
    // The callback holds its own copies of the pearl and the target, so it does not reach back
    // into the shell. The target is tested on arrival because it may have gone during the flight.
    flight->onReach.Add([reference = reference, target] {
        if (target) FieldAssistant::main->Add(Ref<ISlotContent>(reference), target);
    });
    flight->Play();
}
