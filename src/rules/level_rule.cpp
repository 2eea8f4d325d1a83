/*
 * Holds the part of a level's rule that does not depend on the kind of play: the mode, the start
 * of its routines, and the queries about chips and flights still in motion. Run starts the session
 * and control routines side by side. Others steer the session through SetMode, Complete and Fail,
 * which act only while the rule waits. The current rule is reached through the session, so there
 * is none without one.
 */
#include "rules/level_rule.h"

#include <pugixml.hpp>

#include "board/bindings/content_sound.h"
#include "board/chip_physic.h"
#include "board/contents/chip.h"
#include "board/effects/collection_effect.h"
#include "board/field_assistant.h"
#include "board/meshes/slot_renderer.h"
#include "core/utils/collections.h"
#include "engine/data/fields.h"
#include "rules/control_assistant.h"
#include "rules/host/level_host.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

void ScoreBonus::Fields(FieldList& fields) {
    fields("name", name)("score", score)("clip", clip)("text", text)("id", id);
}

Ref<LevelRule> LevelRule::Current() {
    return SessionInfo::current ? SessionInfo::current->rule : Ref<LevelRule>{};
}

void LevelRule::Fields(FieldList& fields) {
    ILiveContent::Fields(fields);
    fields("movesOfferPrice", movesOfferPrice)("movesOfferCount", movesOfferCount)("scoreBonus", scoreBonus);
    fields("slotRenderer", slotRenderer)("soundTrack", soundTrack);
}

void LevelRule::Initialize() {
    ILiveContent::Initialize();
    sound = GetComponent<ContentSound>();
}

void LevelRule::OnKill() {
    // The object lasts until the frame ends, by when the next level may have begun.
    StopAllRoutines();
    ILiveContent::OnKill();
}

void LevelRule::Run() {
    StartRoutine(_Session());
    StartRoutine(ControlAssistant::main->ControlRoutine(this));
}

PlayingMode LevelRule::GetMode() const {
    // During a booster the reported mode may differ from the stored one: a booster that asks for
    // Gravity makes callers see Gravity, and one that asks for nothing leaves Booster.
    return mode == PlayingMode::Booster ? LevelHost::Get().boosters->BoosterMode().value_or(mode) : mode;
}

void LevelRule::SetMode(PlayingMode newMode) {
    // Tests the reported mode, so a booster reporting Wait also lets the change through. In other
    // modes the request is dropped, not queued.
    if (GetMode() != PlayingMode::Wait) return;
    mode = newMode;
    Project::onPlayingModeChanged(newMode);
}

void LevelRule::Complete() {
    // Tests the stored mode and raises no event. Whichever of Complete and Fail comes first wins,
    // since the mode is then no longer Wait.
    if (mode == PlayingMode::Wait) mode = PlayingMode::YouWin;
}

void LevelRule::Fail() {
    if (mode == PlayingMode::Wait) mode = PlayingMode::YouLose;
}

const ScoreBonus* LevelRule::FindScoreBonus(std::string_view name) const {
    const auto found = std::ranges::find(scoreBonus, name, &ScoreBonus::name);
    // Points into scoreBonus, so it must not be kept across changes to that list.
    return found != scoreBonus.end() ? &*found : nullptr;
}

bool LevelRule::IsFalling() const {
    return !Utils::Contains(*Slot::all, [](const Ref<Slot>& slot) {
        return slot->chip() ? slot->chip()->falling : slot->IsWaitingForChip();
    });
}

bool LevelRule::IsWaitingFall() const {
    return Utils::Contains(*Slot::all, [](const Ref<Slot>& slot) {
        // Empty, blocked and gravity-free slots cannot start a fall.
        if (!slot->chip() || slot->block || !slot->gravity) return false;
        const Ref<Slot> target = SessionInfo::current->chipPhysic->GetFallingSlot(*slot);
        // A chip whose target is its own slot, or that has no target, is at rest.
        return target && target != slot;
    });
}

bool LevelRule::NeedWaitJam() const {
    return Utils::Contains(FindObjectsOfType<IHomingFlight>(), [](const auto& flight) { return flight->IsPlaying(); });
}

bool LevelRule::NeedWaitGoal() const {
    return CollectionFlight::AnyInFlight();
}

void LevelRule::CheckInvaildChips() {
    // Removes chips that belong to no slot.
    for (const Ref<IChip>& chip : ILiveContent::GetAll<IChip>([](IChip& candidate) { return !candidate.slot; }))
        chip->Kill();
}

void LevelRule::Serialize(pugi::xml_node) const {}

void LevelRule::Deserialize(pugi::xml_node) {}

std::vector<std::string> LevelRule::RequriedLocalizationKeys() const {
    return {"no-more-moves/title", "no-more-moves/description", "no-more-moves/continue", "no-more-moves/break"};
}

Routine LevelRule::SessionModes(PlayingMode) {
    return {};
}

LevelRule::Colors LevelRule::UnlikeNeighbours(const Colors& colors, const NearColors& nears) {
    return Utils::Where(colors, [&](ItemColor color) {
        // Only straight neighbours rule a colour out. With colours A, B and C, A to the left, B
        // above and C on a diagonal, the result is C alone. It is empty when each colour has a
        // matching straight neighbour, so callers must allow for that.
        return !Utils::Contains(nears, [color](const auto& near) {
            return Utils::IsStraight(near.first) && ItemColorUtils::IsMatchWith(near.second, color);
        });
    });
}
