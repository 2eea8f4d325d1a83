/*
 * Fills empty generator cells while the board is in play. Setup from the level entry comes first:
 * it records what may spawn at the cell and starts a loop that waits, checks the cell and the
 * level's mode, and calls the subclass's Spawn. One kind of generator picks from rules kept in
 * static tables, which all its instances share and which are keyed by cell position, so the tables
 * must be built before any setup. The other draws a weighted case and builds it from its own
 * entry. Apart from spawning, the first kind also runs a timed hint that walks from cell to cell
 * along the falling directions.
 */
#include "board/contents/slot_generator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <pugixml.hpp>

#include "board/contents/simple_chip.h"
#include "board/effects/stock_effects.h"
#include "board/field_assistant.h"
#include "board/level/xml_reading.h"
#include "core/utils/collections.h"
#include "core/utils/hierarchy.h"
#include "engine/base/random.h"
#include "engine/data/fields.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_assistant.h"
#include "rules/session/session_info.h"

namespace {

// The flow hint, in seconds.
constexpr float flowPeriod = 8;
constexpr float flowStep = 0.1f;
// Shorter than flowPeriod: a cell marked 1 s into a wave is free again at 3.5 s, before the next
// wave can start at 8 s.
constexpr float flowMarkTime = 2.5f;

template <class Controller>
std::string KeyOf(const Ref<IChip>& kind) {
    // A template named Bomb gives "probability_Bomb". Setup and Serialize both build their keys
    // here, so renaming a template's object cuts it off from the entries of existing levels.
    return fmt::format(Controller::keyFormat, kind->Owner().name);
}

// False without a rule, so code behind a true answer may use LevelRule::Current() directly.
bool IsMode(PlayingMode mode) {
    return LevelRule::Current() && LevelRule::Current()->GetMode() == mode;
}

/// A colour of the level file as this play shows it; any other becomes a random one.
ItemColor InPlay(ItemColor color) {
    const ItemColor* shown = SessionInfo::current->colorMask.find(color);
    return shown ? *shown : ISlotContent::RandomLevelColor();
}

}  // namespace

// ---- ChipGenerator

void ChipGenerator::Fields(FieldList& fields) {
    ISlotModifier::Fields(fields);
    fields("delay", delay);
}

void ChipGenerator::StartSpawning() {
    // A second loop would spawn alongside the first, hence the check.
    if (!IsRunning()) spawning = StartRoutine(SpawnLoop());
}

Routine ChipGenerator::SpawnLoop() {
    while (true) {
        // The wait comes first, so each continue below still passes through it and the loop cannot
        // spin within one frame.
        co_await Seconds(delay);
        if (!SessionAssistant::main->Enabled() || !slot->IsEmpty() || BoardLock::IsHeld()) continue;
        // An empty cell wakes a waiting board. The mode is read again on the next line, so the
        // chip appears in this same pass; in other modes nothing spawns until a later attempt.
        if (IsMode(PlayingMode::Wait)) LevelRule::Current()->SetMode(PlayingMode::Gravity);
        if (IsMode(PlayingMode::Gravity)) Spawn();
    }
}

// ---- The controllers

float GeneratedWithProbability::GetMask(int2 position) const {
    return Utils::Get(mask, position);
}

bool GeneratedWithProbability::CanItBeGenerated(int2 position) const {
    // No draw where it cannot be, so that adding a kind of chip to the game leaves other levels' replays alone.
    const float probability = GetMask(position);
    // With a mask of 0.25, a draw of 0.1 allows the chip and a draw of 0.6 does not.
    return probability > 0 && Random::Value() < probability;
}

bool GeneratedWithCondition::GetMask(int2 position) const {
    return Utils::Get(mask, position);
}

bool GeneratedWithCondition::CanItBeGenerated(int2 position) const {
    // The template's own condition is asked only where the level has switched this kind on.
    return GetMask(position) && chip->GenerationCondition();
}

// ---- SlotGenerator

PerRun<SlotGenerator::Controllers> SlotGenerator::controllers;

void SlotGenerator::Fields(FieldList& fields) {
    ChipGenerator::Fields(fields);
    fields("charge", charge)("chip", chip);
}

void SlotGenerator::InitializeContent() {
    // Replaces the tables as a whole, so the masks of every generator set up before are lost too.
    Controllers& tables = *controllers = {};
    for (const Ref<IChip>& kind : Content::GetTemplateList<IChip>()) {
        if (kind.Is<IGeneratedWithProbability>()) tables.probabilityTemplates[kind] = {};
        if (const auto conditional = kind.As<IGeneratedWithCondition>())
            tables.conditionTemplates[kind].chip = conditional;
    }
    // Filled after both tables are complete, because it holds pointers to their values; those
    // tables must not gain or lose kinds afterwards. A kind found in both ends up with its
    // probability controller, which is assigned second.
    for (const auto& [kind, controller] : tables.conditionTemplates) tables.generatedChips[kind] = &controller;
    for (const auto& [kind, controller] : tables.probabilityTemplates) tables.generatedChips[kind] = &controller;
    tables.initialized = true;
}

void SlotGenerator::OnCreate() {
    // Setup walks these tables, and with empty ones it would record no masks.
    if (!controllers->initialized) InitializeContent();
}

void SlotGenerator::OnStart() {
    StartRoutine(StartSlotMovement());
}

bool SlotGenerator::CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& cell) const {
    // By default only the cells in the top row of the design receive a generator.
    return cell.position.y == design.area().up();
}

void SlotGenerator::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    // Every known kind is written, even where the level has no entry for it, so a value left at
    // this position by an earlier generator does not linger.
    for (auto& [kind, controller] : controllers->probabilityTemplates)
        controller.SetProbabilityMask(cell.position, info[KeyOf<GeneratedWithProbability>(kind)].Float);
    for (auto& [kind, controller] : controllers->conditionTemplates)
        controller.SetConditionMask(cell.position, info[KeyOf<GeneratedWithCondition>(kind)].Bool());

    // Without this parameter the colours already in charge stay; with it they are replaced. The
    // text "3;1" queues colour 3 for the next gem and colour 1 for the one after.
    if (info.HasParameter("charge")) {
        charge.clear();
        for (const int number : Xml::Ints({}, info["charge"].Text, ';')) charge.push_back(ToItemColor({}, number));
    }
    // Spawn falls back on this template, so it is set before the loop starts.
    plainChip = Content::GetTemplate<SimpleChip>();
    StartSpawning();
}

void SlotGenerator::Spawn() {
    FieldAssistant& field = *FieldAssistant::main;
    if (!charge.empty()) {
        // Painted afterwards, since a new gem draws a colour of its own.
        Repaint(field.CreateNewContent(plainChip, slot), charge.front());
        // Each spawn uses up one colour, so Serialize later writes just those still waiting.
        charge.erase(charge.begin());
        return;
    }
    // Kinds are tried in turn and the first that passes wins, so earlier ones have the better
    // chance. With two kinds at 0.5 each, the first comes up half the time, the second a quarter,
    // and a plain gem the remaining quarter.
    const auto& special = controllers->generatedChips;
    const auto allowed = std::ranges::find_if(
        special, [&](const auto& entry) { return entry.second->CanItBeGenerated(slot->position); });
    field.CreateNewContent(allowed != special.end() ? allowed->first : plainChip, slot);
}

void SlotGenerator::Serialize(pugi::xml_node element) const {
    // Masks are rounded to two decimals, so 0.333 is saved as 0.33.
    for (const auto& [kind, controller] : controllers->probabilityTemplates)
        Xml::Set(element.append_child(KeyOf<GeneratedWithProbability>(kind).c_str()), "value",
                 fmt::format("{:.2f}", controller.GetMask(slot->position)));
    for (const auto& [kind, controller] : controllers->conditionTemplates)
        Xml::Set(element.append_child(KeyOf<GeneratedWithCondition>(kind).c_str()), "value",
                 static_cast<int>(controller.GetMask(slot->position)));

    // No empty element is written, since its mere presence would clear the charge on loading.
    if (charge.empty()) return;
    std::vector<int> numbers;
    numbers.reserve(charge.size());
    for (const ItemColor color : charge) numbers.push_back(static_cast<int>(color));
    element.append_child("charge").text() = fmt::format("{}", fmt::join(numbers, ";")).c_str();
}

void SlotGenerator::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    for (const pugi::xml_node child : Xml::Children(element)) {
        LevelParameter& parameter = entry[child.name()];
        if (parameter.name == "charge") {
            parameter.Text = child.text().get();
        } else {
            // Masks and conditions alike are stored as numbers under the element's own name, so
            // new kinds need no change here.
            parameter.Float = Xml::Float(child, "value");
        }
    }
}

Routine SlotGenerator::StartSlotMovement() {
    while (true) {
        // The hint needs a running session that allows saving and a board waiting for the player;
        // otherwise the next wave holds back.
        co_await Until([] {
            const SessionInfo* session = SessionInfo::current.get();
            return session && session->isPlaying && session->settings.allowsToSave && IsMode(PlayingMode::Wait);
        });
        StartRoutine(SlotMovement(slot));
        Project::onSlotAnimationEffect();
        co_await Seconds(flowPeriod);
    }
}

Routine SlotGenerator::SlotMovement(Ref<Slot> cell) {
    // Where two paths meet, or a path comes round to itself, the walk ends at the cell already
    // marked.
    if (cell->marked) co_return;
    // A copy, since the loop below suspends between sides and the cell's own map could change
    // meanwhile.
    const auto ways = cell->falling;
    if (std::ranges::none_of(ways, [](const auto& way) { return way.second != nullptr; })) {
        co_await Seconds(flowStep);
        // The end of the path has no direction of its own, so its arrow points the way the flow
        // last went.
        StartRoutine(ShowFlow(cell, PrevSide));
        co_return;
    }

    const area level = SessionInfo::current->design.area();
    for (const auto& [side, target] : ways) {
        if (side == Side::Right && !target) continue;
        PrevSide = side;
        co_await Seconds(flowStep);
        StartRoutine(ShowFlow(cell, side));

        int2 point = cell->position + side;
        // Gaps without an active cell are crossed at the same pace: a gap of two positions adds
        // 0.2 s. The walk stops at the edge of the level's area.
        for (; level.IsItInclude(point) && !Slot::allActive->contains(point); point = point + side)
            co_await Seconds(flowStep);
        if (const Ref<Slot> next = Slot::allActive->Get(point); next && !next->block) StartRoutine(SlotMovement(next));
    }
}

Routine SlotGenerator::ShowFlow(Ref<Slot> cell, Side side) {
    // Tests and sets the mark in one step. A cell with two sides therefore shows one arrow, as the
    // second side comes 0.1 s later while the mark still holds.
    if (std::exchange(cell->marked, true)) co_return;
    if (const auto arrow = Content::GetTemplate<AnimationEffect>("SlotAnimEffect")) {
        SceneObject& copy = *Instantiate(arrow->Owner(), cell->Owner());
        Utils::Reset(copy);
        // Diagonal sides are shown as pointing down.
        copy.SetLocalRotation(Utils::ToAngle(Utils::IsStraight(side) ? side : Side::Bottom));
    }
    co_await Seconds(flowMarkTime);
    cell->marked = false;
}

// ---- SlotGeneratorExtended

void SlotGeneratorExtended::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    for (const LevelParameter& parameter : info.parameters) {
        // The session gives every entry that it looks at a parameter "color", which holds no case.
        if (parameter.Text.empty()) continue;
        pugi::xml_document document;
        if (!document.load_string(parameter.Text.c_str()))
            throw LevelError(fmt::format(R"(The generator's case "{}" is not valid XML)", parameter.name));
        const SlotContent content = SlotContent::Deserialize(document.document_element());
        cases.push_back({content, content[weight_parameter].Float});
    }
    // Without cases there is nothing to draw, and the loop is not started.
    if (!cases.empty()) StartSpawning();
}

const SlotGeneratorExtended::Case* SlotGeneratorExtended::DrawCase() const {
    float total = 0;
    for (const Case& option : cases) total += option.weight;
    // Walks the weights until the draw is used up. With weights 1 and 3 a draw of 2.5 leaves 1.5
    // after the first case and -1.5 after the second, which is chosen.
    float left = Random::Range(0.0f, total);
    for (const Case& option : cases) {
        left -= option.weight;
        if (left <= 0) return &option;
    }
    // Reached with no cases, or if rounding leaves a little over; Spawn then does nothing and the
    // loop tries again.
    return nullptr;
}

void SlotGeneratorExtended::Spawn() {
    const Case* chosen = DrawCase();
    const auto kind = chosen ? Content::GetTemplate<ISlotContent>(chosen->content.name) : nullptr;
    if (!kind) return;

    // A copy, so that the colour picked for this spawn does not replace the case's own, which
    // later draws and Serialize still need.
    SlotContent entry = chosen->content;
    const Ref<ISlotContent> content = Content::Emit(kind);
    const IColored* colored = content->colored();
    if (colored && (ItemColorUtils::IsColored(colored->color()) || entry.HasParameter("color")))
        entry["color"].ItemColor = InPlay(entry["color"].ItemColor);

    content->Setup(slot);
    if (const auto needy = content.As<INeedToBeSetup>()) needy->OnSetupByContentInfo(*slot, entry);
}

void SlotGeneratorExtended::Serialize(pugi::xml_node element) const {
    // Taken by value, because the weight is written into the content before saving.
    for (Case option : cases) {
        option.content[weight_parameter].Float = option.weight;
        option.content.Serialize(element, "case");
    }
}

void SlotGeneratorExtended::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    int number = 0;
    // Numbered from "case1" so that entries do not overwrite one another; setup reads them
    // whatever their names.
    for (const pugi::xml_node child : element.children("case"))
        entry[fmt::format("case{}", ++number)].Text = Xml::ToText(child);
}
