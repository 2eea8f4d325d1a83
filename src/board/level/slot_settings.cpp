/*
 * Turns a board cell, or an object that covers several cells, from its XML element into records
 * and back. A cell is read from its position attribute and its c children, each with its own p
 * parameters, and writing produces the same shape. Contents form one flat list in file order; the
 * chip and the block are simply the first entries of their type, found by First and exchanged by
 * Replace.
 */
#include "board/level/slot_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "board/contents/chip.h"
#include "board/level/xml_reading.h"

// The first matching interface wins. A null pointer fails each cast and gives Unknown.
SlotContent::Type SlotContent::GetContentType(const ISlotContent* content) {
    if (dynamic_cast<const IChip*>(content)) return Type::Chip;
    if (dynamic_cast<const IBlock*>(content)) return Type::Block;
    return dynamic_cast<const ISlotModifier*>(content) ? Type::Modifier : Type::Unknown;
}

SlotContent SlotContent::Deserialize(pugi::xml_node element) {
    const int kind = Xml::Int(element, "type");
    // Checked before the cast: 0 to 3 pass, so a stored Unknown is accepted, while -1 or 4 is an
    // error.
    if (kind < static_cast<int>(Type::Chip) || kind > static_cast<int>(Type::Unknown))
        throw LevelError(element, fmt::format("{} is not a kind of content", kind));
    SlotContent entry(Xml::Text(element, "name"), static_cast<Type>(kind));
    entry.parameters.Read(element, "p");
    return entry;
}

void SlotContent::Serialize(pugi::xml_node parent, const char* elementName) const {
    const pugi::xml_node element = parent.append_child(elementName);
    Xml::Set(element, "name", name);
    Xml::Set(element, "type", static_cast<int>(type));
    parameters.Write(element, "p");
}

const SlotContent* SlotSettings::First(SlotContent::Type type) const {
    const auto found = std::ranges::find(content, type, &SlotContent::type);
    return found != content.end() ? &*found : nullptr;
}

void SlotSettings::Replace(SlotContent::Type type, std::optional<SlotContent> entry) {
    std::erase_if(content, [type](const SlotContent& listed) { return listed.type == type; });
    if (!entry) return;
    // The requested type overrides the entry's own, or First would not find it under that type.
    entry->type = type;
    content.push_back(std::move(*entry));
}

const SlotContent* SlotSettings::GetSlotContent(std::string_view name) const {
    const auto found = std::ranges::find(content, name, &SlotContent::name);
    return found != content.end() ? &*found : nullptr;
}

SlotSettings SlotSettings::Deserialize(pugi::xml_node element) {
    SlotSettings settings(Xml::Coordinate(element, "position"));
    for (const pugi::xml_node child : element.children("c"))
        settings.content.push_back(SlotContent::Deserialize(child));
    return settings;
}

void SlotSettings::Serialize(pugi::xml_node parent, const char* elementName) const {
    const pugi::xml_node element = parent.append_child(elementName);
    Xml::Set(element, "position", position.ToString());
    for (const SlotContent& entry : content) entry.Serialize(element, "c");
}

// Reads from this cell and edits only the copy. A list of modifier, chip A, block, chip B ends as
// modifier, chip A, block.
SlotSettings SlotSettings::Clone() const {
    SlotSettings copy = *this;
    if (chip()) copy.SetChip(*chip());
    if (block()) copy.SetBlock(*block());
    return copy;
}

BigObjectSettings BigObjectSettings::Deserialize(pugi::xml_node element) {
    BigObjectSettings settings(Xml::Coordinate(element, "position"));
    // Unlike in a cell, one c child is required here; a second one is ignored.
    settings.content = SlotContent::Deserialize(Xml::Child(element, "c"));
    return settings;
}

void BigObjectSettings::Serialize(pugi::xml_node parent, const char* elementName) const {
    const pugi::xml_node element = parent.append_child(elementName);
    Xml::Set(element, "position", position.ToString());
    content.Serialize(element, "c");
}
