/*
 * Turns level XML into a `LevelDesign` and back, and refuses data that breaks the board's rules.
 * `Parse` loads the text and hands its root element to `Deserialize`; `Preload` normally parses
 * the opening tag alone and keeps the whole text in `raw`. Reading depends on order: the size
 * comes first because cells are checked against it, then the cells, then the big objects, which
 * need those cells. A `LevelError` that carries an offset gets its line number in `ReadText`, the
 * one place that still has the text.
 */
#include "board/level/level_design.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <utility>

#include "board/contents/slot_content.h"
#include "board/level/xml_reading.h"
#include "core/content/content.h"
#include "engine/base/log.h"
#include "rules/complete_bonus.h"
#include "rules/level_rule.h"

PerRun<std::optional<LevelDesign>> LevelDesign::selected;

namespace {

/// Runs `read` on the text's root element, and puts the line before whatever goes wrong.
template <class Read>
LevelDesign ReadText(std::string_view text, Read read) {
    const auto errorAt = [text](std::ptrdiff_t offset, std::string_view what) {
        return LevelError(fmt::format("line {}: {}", 1 + std::ranges::count(text.substr(0, offset), '\n'), what));
    };
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw errorAt(result.offset, fmt::format("the level is not valid XML: {}", result.description()));
    try {
        return read(document.document_element());
    } catch (const LevelError& error) {
        // A negative offset marks an error without a place in the text, so it goes on unchanged
        // instead of getting a made-up line.
        if (error.offset < 0) throw;
        throw errorAt(error.offset, error.what());
    }
}

LevelDesign ReadHeader(pugi::xml_node element) {
    LevelDesign design;
    design.number = Xml::Int(element, "number");
    design.firstStarScore = Xml::Int(element, "star1");
    design.secondStarScore = Xml::Int(element, "star2");
    design.thirdStarScore = Xml::Int(element, "star3");
    return design;
}

// Both ends are allowed: a width of 1 or of 12 passes, 0 and 13 throw.
void RequireRange(pugi::xml_node element, std::string_view what, int value, int min, int max) {
    if (value < min || value > max)
        throw LevelError(element, fmt::format("the {} is {}, but must be from {} to {}", what, value, min, max));
}

void ReadSize(pugi::xml_node element, LevelDesign& design) {
    design.deep = Xml::Text(element, "deep") == "1";
    design.deepHeight = Xml::Int(element, "deepHeight");
    design.fieldSize = Xml::Coordinate(element, "size");
    RequireRange(element, "width", design.width(), 1, LevelDesign::maxSize);
    RequireRange(element, "height", design.height(), 1, LevelDesign::maxSize);
    // The deep height counts only on a deep board, so on others any number passes. The window must
    // fit into the board: with a height of 9, the deep height may be 9 to 50.
    if (design.deep)
        RequireRange(element, "deep height", design.deepHeight, design.height(), LevelDesign::maxDeepHeight);
}

void ReadColors(pugi::xml_node element, LevelDesign& design) {
    constexpr int colors = ItemColorUtils::physiscalColors.size();
    design.colorCount = Xml::Int(element, "color");
    RequireRange(element, "colour count", design.colorCount, 1, colors);

    // Without the attribute the default stays, which is to randomize.
    if (element.attribute("r_colors") != nullptr) design.randomizeColors = Xml::Text(element, "r_colors") == "1";
    for (const int number : Xml::Ints(element, element.attribute("mask").value(), ','))
        design.mask.push_back(ToItemColor(element, number));
    // A fixed mask has to show every colour the level uses: with a colour count of 4 it needs 4 to
    // 6 entries. An empty mask is accepted, and with randomized colours the length isn't checked.
    if (!design.randomizeColors && !design.mask.empty())
        RequireRange(element, "length of the mask", static_cast<int>(design.mask.size()), design.colorCount, colors);
}

// Needs the size, since `area` is computed from it. The cell is appended before it is checked;
// that does no harm, because a throw abandons the whole design.
void ReadSlots(pugi::xml_node list, LevelDesign& design) {
    std::set<std::pair<int, int>> listed;
    for (const pugi::xml_node element : Xml::Children(list)) {
        const int2 position = design.slots.emplace_back(SlotSettings::Deserialize(element)).position;
        if (!design.area().IsItInclude(position))
            throw LevelError(element, fmt::format("the cell {} lies outside the board", position.ToString()));
        // `emplace` reports false when the pair is already in the set, which is how a second entry
        // for the same place is noticed.
        if (!listed.emplace(position.x, position.y).second)
            throw LevelError(element, fmt::format("the cell {} is listed twice", position.ToString()));
    }
}

// Run it after `ReadSlots`: the check looks for the covered cells in `design.slots`, and on an
// empty list would refuse every object that covers a cell.
void ReadBigObjects(pugi::xml_node list, LevelDesign& design) {
    for (const pugi::xml_node element : Xml::Children(list)) {
        design.RequireCellsUnder(design.bigObjects.emplace_back(BigObjectSettings::Deserialize(element)), element);
    }
}

// The counterpart of the attribute reading in `Deserialize`; a name changed here must change there
// too. Flags are written as 0 or 1, because the reader takes only "1" for true.
void WriteAttributes(const LevelDesign& design, pugi::xml_node element) {
    std::vector<int> mask;
    mask.reserve(design.mask.size());
    for (const ItemColor color : design.mask) mask.push_back(static_cast<int>(color));

    Xml::Set(element, "type", design.type ? design.type->Owner().name : "");
    Xml::Set(element, "bonus", design.bonus ? design.bonus->Owner().name : "");
    Xml::Set(element, "number", design.number);
    Xml::Set(element, "deep", static_cast<int>(design.deep));
    Xml::Set(element, "deepHeight", design.deepHeight);
    Xml::Set(element, "color", design.colorCount);
    Xml::Set(element, "r_colors", static_cast<int>(design.randomizeColors));
    Xml::Set(element, "size", design.fieldSize.ToString());
    Xml::Set(element, "star1", design.firstStarScore);
    Xml::Set(element, "star2", design.secondStarScore);
    Xml::Set(element, "star3", design.thirdStarScore);
    Xml::Set(element, "moves", design.movesCount);
    Xml::Set(element, "path", design.path);
    Xml::Set(element, "physic", design.chipPhysic);
    // The colours go out as their numbers: Red, Blue and Orange give "0,2,5", which `ReadColors`
    // splits at the commas.
    Xml::Set(element, "mask", fmt::format("{}", fmt::join(mask, ",")));
}

template <class Records>
void WriteList(const Records& records, pugi::xml_node list, const char* elementName) {
    for (const auto& record : records) record.Serialize(list, elementName);
}

}  // namespace

LevelDesign LevelDesign::Parse(std::string_view text) {
    return ReadText(text, Deserialize);
}

LevelDesign LevelDesign::Deserialize(pugi::xml_node element) {
    LevelDesign design = ReadHeader(element);
    design.type = Content::GetTemplate<LevelRule>(Xml::Text(element, "type"));
    design.bonus = Content::GetTemplate<CompleteBonus>(Xml::Text(element, "bonus"));
    design.movesCount = Xml::Int(element, "moves");
    if (design.movesCount < 0) throw LevelError(element, fmt::format("the level has {} moves", design.movesCount));
    design.path = Xml::Text(element, "path");
    design.chipPhysic = element.attribute("physic").value();
    ReadSize(element, design);
    ReadColors(element, design);

    for (const pugi::xml_node child : Xml::Children(Xml::Child(element, "parameters")))
        design.parameters.push_back(LevelParameter::Deserialize(child));
    for (const pugi::xml_node child : Xml::Children(Xml::Child(element, "goals")))
        design.goals.push_back(LevelGoalInfo::Deserialize(child));
    for (const pugi::xml_node child : Xml::Children(Xml::Child(element, "extensions")))
        if (auto entry = LevelExtensionInfo::CteateAndDeserialize(child)) design.extensions.push_back(*entry);
    ReadSlots(Xml::Child(element, "slots"), design);
    ReadBigObjects(element.child("bigObjects"), design);
    // pugixml gives a null node, which tests false, when there is no such child; the key then
    // stays empty.
    if (const pugi::xml_node editor = element.child("editor")) design.key = Xml::Text(editor, "key");
    return design;
}

// Cuts the text before the first ">" and closes the tag itself: `<level number="7" ...>` becomes
// `<level number="7" .../>`, so the rest of the file isn't parsed. As the cut piece is the start
// of the text, line numbers in errors still fit the file. A text that begins otherwise, such as
// with an XML declaration, or whose tag is a bare `<level>`, is parsed in full and comes back
// loaded.
LevelDesign LevelDesign::Preload(std::string_view text) {
    constexpr std::string_view opening = "<level";
    const std::size_t tagEnd = text.find('>');
    if (!text.starts_with(opening) || tagEnd == std::string_view::npos || tagEnd == opening.size()) {
        Log::Info("This level can't be preloaded!");
        return Parse(text);
    }
    LevelDesign design = ReadText(fmt::format("{}/>", text.substr(0, tagEnd)), ReadHeader);
    // Set only after the header was read; its presence is what makes `IsLoaded` false and `Load`
    // parse the text.
    design.raw = text;
    return design;
}

// The member-wise copy comes first, then each slot is replaced by its own clone. A new field is
// copied by the first step alone, so one that shares state needs a step of its own here.
LevelDesign LevelDesign::Clone() const {
    LevelDesign copy = *this;
    for (SlotSettings& slot : copy.slots) slot = slot.Clone();
    for (LevelExtensionInfo& entry : copy.extensions) entry.Refresh();
    return copy;
}

// Call it on a loaded design. One that was only preloaded holds defaults and empty lists for
// everything but its number and star scores, and those would be written.
void LevelDesign::Serialize(pugi::xml_node parent, const char* elementName) const {
    pugi::xml_node element = parent.append_child(elementName);
    WriteAttributes(*this, element);
    parameters.Write(element.append_child("parameters"), "param");
    WriteList(goals, element.append_child("goals"), "goal");
    WriteList(extensions, element.append_child("extensions"), "exten");
    WriteList(slots, element.append_child("slots"), "slot");
    WriteList(bigObjects, element.append_child("bigObjects"), "bigObject");
}

std::string LevelDesign::ToXml() const {
    const pugi::xml_document document;
    Serialize(document.root(), "level");
    return Xml::ToText(document.document_element());
}

// Each offset of the shape is added to the object's position: at (3, 4), an offset of (1, 0)
// demands a cell at (4, 4). Content that isn't an `IBigObject` is taken to cover just its own
// position.
void LevelDesign::RequireCellsUnder(const BigObjectSettings& big, pugi::xml_node where) const {
    const auto kind = Content::GetTemplate<ISlotContent>(big.content.name).As<IBigObject>();
    for (const int2 offset : kind ? kind->Shape() : std::vector{int2::zero}) {
        const int2 cell = big.position + offset;
        if (std::ranges::count(slots, cell, &SlotSettings::position) == 0)
            throw LevelError(where, fmt::format("{} at {} covers {}, where the board has no cell", big.content.name,
                                                big.position.ToString(), cell.ToString()));
    }
}

std::vector<int2> LevelDesign::Positions() const {
    std::vector<int2> positions;
    positions.reserve(slots.size());
    for (const SlotSettings& slot : slots) positions.push_back(slot.position);
    return positions;
}
