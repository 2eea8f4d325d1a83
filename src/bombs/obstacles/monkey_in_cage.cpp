#include "bombs/obstacles/monkey_in_cage.h"

#include <algorithm>

#include "board/contents/simple_chip.h"
#include "board/effects/strike_effect.h"
#include "board/field_assistant.h"
#include "board/level/slot_settings.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "rules/session/session_info.h"

namespace {

constexpr int keyLayer = 2;
/// Where the key and the bars break, from the cage's anchor: the middle of its four cells.
const Vec2 breakOffset{0.375f, 0.375f};
/// Seconds between looks for a free cell, while the top row has none.
constexpr float retryDelay = 0.25f;

}  // namespace

// ---- MonkeyInCage

void MonkeyInCage::Fields(FieldList& fields) {
    Layered::Fields(fields);
    fields("keyEffect", keyEffect)("cageEffect", cageEffect)("emitMonkeyEffect", emitMonkeyEffect);
}

void MonkeyInCage::Initialize() {
    Layered::Initialize();
    ReactToNeighbours({.oncePerContext = true});
}

Names MonkeyInCage::GetSoundNames() const {
    Names names = Layered::GetSoundNames();
    names.insert(names.end(), {"Hit", "BreakKey", "BreakCage"});
    return names;
}

void MonkeyInCage::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    SetLayer(info.HasParameter("layer") ? info["layer"].Int() : GetLayerCount());
}

int MonkeyInCage::Hit(const HitContextPtr& hit) {
    if (!hit && !context) return 0;
    return Layered::Hit(hit);
}

void MonkeyInCage::OnChangeLayer(int remaining) {
    ShowLayer();
    Play("Hit");
    if (remaining == keyLayer)
        Break(keyEffect, "BreakKey");
    else
        Break(cageEffect, "BreakCage");
}

void MonkeyInCage::Break(const Ref<IEffect>& effect, std::string_view soundName) {
    if (const Ref<IEffect> shown = IEffect::Emit(effect, Position() + breakOffset)) shown->Play();
    PlaySound(soundName);
}

Routine MonkeyInCage::Destroying() {
    Break(cageEffect, "BreakCage");
    if (emitMonkeyEffect) {
        SceneObject& leap = *Instantiate(*emitMonkeyEffect);
        FieldAssistant::main->PutOnBoard(leap);
        leap.SetPosition(Position());
        leap.SetLocalScale(1);
        if (const Ref<EmitMonkeyEffect> emit = leap.GetComponent<EmitMonkeyEffect>()) emit->Play();
    }
    co_return;
}

// ---- EmitMonkeyEffect

PerRun<std::vector<Ref<Slot>>> EmitMonkeyEffect::stackTargets;

void EmitMonkeyEffect::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields("template", template_)("nodeEffect", nodeEffect);
}

void EmitMonkeyEffect::Play() {
    StartRoutine(Leap());
}

Routine EmitMonkeyEffect::Leap() {
    // Runs on its own object, so that the cage is gone meanwhile and the board goes on.
    while (!target) {
        if (const Ref<Slot> free = FindTarget()) {
            SetTarget(free);
            break;
        }
        co_await Seconds(retryDelay);
    }
    Log::Info("<color=yellow>Monkey will move to ({})</color>", target->position.ToString());
    if (!nodeEffect) {
        GenerateChip();
        co_return;
    }
    const Ref<NodeEffect> flight = IEffect::Emit(nodeEffect, Owner().Position()).As<NodeEffect>();
    if (!flight) {
        GenerateChip();
        co_return;
    }
    flight->SetTarget(target->Owner());
    flight->onReach.Add(*this, &EmitMonkeyEffect::GenerateChip);
    flight->Play();
}

Ref<Slot> EmitMonkeyEffect::FindTarget() const {
    // The top row in play, which in a deep level is the top of its window.
    const int row = SessionInfo::current->activeArea.up();
    for (const Ref<Slot>& cell : Slot::allActive->values()) {
        if (cell->y() != row || std::ranges::count(*stackTargets, cell) > 0) continue;
        // Only a gem in the open: not one under a lock or a block.
        const Ref<ISlotContent> content = cell->GetCurrentContent();
        if (content && !content->destroying && content.Is<SimpleChip>()) return cell;
    }
    return {};
}

void EmitMonkeyEffect::SetTarget(const Ref<Slot>& cell) {
    target = cell;
    stackTargets->push_back(cell);
}

void EmitMonkeyEffect::GenerateChip() {
    if (!target) return;
    if (const Ref<IChip> chip = target->chip()) chip->Hide();
    FieldAssistant::main->CreateNewContent(template_, target);
    Owner().Destroy();
}

void EmitMonkeyEffect::OnDestroy() {
    std::erase(*stackTargets, target);
    Component::OnDestroy();
}
