/*
 * Runs the two board reactions of water and rivers after a move. Water gathers the cells whose
 * chip is in reach, shrinks those chips and hides them. Rivers are followed from target to target
 * in search of closed loops; each river found takes the chip and boat off its cell in GetReady,
 * and Swim then carries them to the next one frame by frame. GetReady must have run on the whole
 * set before the first Swim, since chips enter cells that others have just left.
 */
#include "blockers/water.h"

#include <pugixml.hpp>

#include "board/contents/chip.h"
#include "board/effects/effect.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "core/utils/collections.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"

namespace {

constexpr float sinkDuration = 0.6f;  // seconds
constexpr float swimDuration = 0.3f;

/// The live contents of that kind whose cell is in play and holds a chip that the player can reach.
template <class Kind>
std::vector<Ref<Kind>> OnReachableChips() {
    return ILiveContent::GetAll<Kind>([](Kind& content) {
        return content.isActiveContent() && content.slot->GetCurrentContent().template Is<IChip>();
    });
}

}  // namespace

// ---- Water

void Water::Fields(FieldList& fields) {
    ISlotModifier::Fields(fields);
    fields("slotRenderer", slotRenderer)("waveEffect", waveEffect);
}

void Water::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& /*info*/) {
    renderer.Cover(*this, slotRenderer);
}

Ref<IEffect> Water::Splash() {
    Play("Drop");
    const Ref<IEffect> wave = IEffect::Emit(waveEffect, Position());
    if (wave) wave->Play();
    return wave;
}

bool Water::IsTagVisible(const SlotSettings& cell) {
    return cell.HasContent("Water");
}

Routine WaterReaction::React() {
    const std::vector<Ref<Water>> ocean = OnReachableChips<Water>();
    if (ocean.empty()) co_return;

    // Only the first wave that was really emitted is waited for; if there is none, this stays
    // empty and the wait below ends at once.
    Ref<IEffect> awaited;
    std::vector<Ref<IChip>> sinking;
    for (const Ref<Water>& water : ocean) {
        const Ref<IEffect> wave = water->Splash();
        if (!awaited) awaited = wave;
        sinking.push_back(water->slot->chip());
    }

    // With frames of 0.15 s the scale is set to about 1, 0.75, 0.5 and 0.25; it does not reach 0
    // here, so Hide has to finish the job. The references are tested again on every frame because
    // a chip may be gone by then.
    for (float t = 1; t > 0; t -= Time::Delta() / sinkDuration) {
        for (const Ref<IChip>& chip : sinking)
            if (chip) chip->Owner().SetLocalScale(t);
        co_await NextFrame();
    }
    for (const Ref<IChip>& chip : sinking)
        if (chip) chip->Hide();

    co_await While([awaited] { return static_cast<bool>(awaited); });
    co_yield ReactionResult::Gravity;
}

// ---- Rivers

void River::Fields(FieldList& fields) {
    ISlotModifier::Fields(fields);
    fields("slotRenderer", slotRenderer)("boat", boat)("flow", flow);
}

void River::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    renderer.Cover(*this, slotRenderer);
    moveDirection = static_cast<Side>(info["direction"].Int());
    ShowFlow();
}

void River::ShowFlow() const {
    if (flow) flow->SetLocalRotation(Utils::ToAngle(moveDirection));
}

void River::Serialize(pugi::xml_node element) const {
    // The enum's number goes into the level, so renumbering Side would turn rivers that are
    // already saved.
    Xml::Set(element, "direction", static_cast<int>(moveDirection));
}

void River::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    entry["direction"].SetInt(Xml::Int(element, "direction"));
}

bool River::IsTagVisible(const SlotSettings& cell) {
    return cell.HasContent("River");
}

Ref<River> River::GetTarget() {
    if (!slot || slot->block) return {};
    // The neighbour is looked up until a river is found and then kept, so a later change of
    // moveDirection would go unnoticed. Blocks can come and go, so they are tested on every call.
    if (!target)
        if (const Ref<Slot>& next = slot->Near(moveDirection))
            for (const Ref<ISlotContent>& content : next->Content()) {
                target = content.As<River>();
                if (target) break;
            }
    if (!target || !target->slot || target->slot->block) return {};
    return target;
}

void River::GetReady() {
    chip = GetTarget() ? slot->chip() : nullptr;
    if (!chip) return;
    // The swim alone moves it, or the two would pull it back and forth.
    chip->carried = true;
    slot->SetChip({});
    // Emptying boat makes room for the one that arrives: the previous river may write its own here
    // before this one has handed zboat on.
    zboat = std::exchange(boat, {});
}

void River::Swim(float time) {
    // At the end its own motion takes over, whatever became of the way.
    if (time >= 1 && chip) chip->carried = false;
    const Ref<River> next = GetTarget();
    if (!next) return;
    if (chip && !chip->slot) next->slot->SetChip(chip);
    if (time >= 1) {
        if (zboat) {
            next->boat = zboat;
            zboat->SetParent(next->Owner(), false);
            zboat->SetLocalPosition(Vec2(0));
        }
        zboat = {};
        chip = {};
        return;
    }
    const Vec2 at = Lerp(slot->Position(), next->slot->Position(), std::clamp(time, 0.0f, 1.0f));
    if (chip) chip->Owner().SetPosition(at);
    if (zboat) zboat->SetPosition(at);
}

std::vector<Ref<River>> RiverReaction::FindMovingSet() {
    std::vector<Ref<River>> candidates = OnReachableChips<River>();
    std::vector<Ref<River>> moving;
    while (!candidates.empty()) {
        std::vector<Ref<River>> chain{candidates.front()};
        candidates.erase(candidates.begin());
        while (const Ref<River> next = chain.back()->GetTarget()) {
            const auto found = std::ranges::find(candidates, next);
            if (found == candidates.end()) {
                // For A to B to C and back to A, the chain holds all three when A comes up again,
                // so they move. If C carries no chip it is no candidate, and the chain of A and B
                // is dropped.
                if (Utils::Has(chain, next)) moving.insert(moving.end(), chain.begin(), chain.end());
                break;
            }
            chain.push_back(next);
            candidates.erase(found);
        }
    }
    return moving;
}

Routine RiverReaction::React() {
    const std::vector<Ref<River>> moving = FindMovingSet();
    if (moving.empty()) co_return;

    moving.front()->PlaySplash();
    for (const Ref<River>& river : moving) river->GetReady();
    // Within this frame every chip gets its new cell, for a chip without one would be gone by the next.
    for (float t = 0; t < 1; t += Time::Delta() / swimDuration) {
        for (const Ref<River>& river : moving) river->Swim(t);
        co_await NextFrame();
    }
    // The loop stops short of 1, and only a call with 1 passes the boats on and lets go of the
    // chips.
    for (const Ref<River>& river : moving) river->Swim(1);
    co_yield ReactionResult::Gravity;
}
