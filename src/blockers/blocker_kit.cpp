/*
 * Small helpers for blockers: a gate that thins out repeated sounds, flags for each side read and
 * saved under the side's name, and checks of a content against a goal or the level.
 */
#include "blockers/blocker_kit.h"

#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "engine/base/time.h"
#include "engine/data/parse.h"
#include "rules/goals/collection_goal.h"
#include "rules/session/session_info.h"

#include <pugixml.hpp>

// With an interval of 1, a pass at time 10 sets openAt to 11. A call at 10.4 is refused without
// moving openAt, and one at 11 passes. If the clock restarts at 2, the gap of 9 exceeds the
// interval and the gate opens.
bool SoundGate::Pass() {
    const double now = Time::Now();
    // A clock that started again since, as a new run's does, opens it too.
    if (now < openAt && openAt - now <= interval) return false;
    openAt = now + interval;
    return true;
}

void Blockers::ShowChild(const ISlotContent& content, std::string_view name, bool shown) {
    if (const Ref<SceneObject> child = content.Owner().Find(name)) child->SetActive(shown);
}

void Blockers::ReadSides(const SlotContent& info, std::map<Side, bool>& sides) {
    for (const Side side : savedSides) sides[side] = info[EnumName(side)].Bool();
}

void Blockers::SaveSides(pugi::xml_node element, const std::map<Side, bool>& sides) {
    for (const Side side : savedSides) {
        // A side missing from the map is written as "false", so all four attributes are set.
        const auto found = sides.find(side);
        Xml::Set(element, EnumName(side).c_str(), found != sides.end() && found->second ? "true" : "false");
    }
}

// Only the exact text "true", as SaveSides writes it, sets a side.
void Blockers::RestoreSides(pugi::xml_node element, SlotContent& entry) {
    for (const Side side : savedSides)
        entry[EnumName(side)].SetBool(Xml::Text(element, EnumName(side).c_str()) == "true");
}

bool Blockers::IsGoalFor(const ISlotContent& content, const Ref<ILevelGoal>& goal) {
    const auto collection = goal.As<CollectionGoal>();
    return collection && content.EqualContent(collection->target);
}

bool Blockers::LevelHas(const Ref<ISlotContent>& kind) {
    // A null kind gives false before the session is touched; otherwise SessionInfo::current must
    // be set. Cells are matched by the template's object name.
    return kind && std::ranges::any_of(SessionInfo::current->design.slots,
                                       [&](const SlotSettings& cell) { return cell.HasContent(kind->Owner().name); });
}
