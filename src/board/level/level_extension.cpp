/*
 * Reads, writes and looks up the per-cell and level-wide parameters of extensions. The level file
 * and the saved session wrap them differently, but both forms share `ReadChildren` and
 * `WriteChildren`. A file may list a cell more than once; lookups take the first set, and
 * `distinct` records whether the later ones have been dropped.
 */
#include "board/level/level_extension.h"

#include <algorithm>
#include <pugixml.hpp>

#include "board/level/xml_reading.h"
#include "core/content/content.h"

SlotExtension SlotExtension::Deserialize(pugi::xml_node element) {
    SlotExtension set(Xml::Coordinate(element, "coord"));
    set.parameters.Read(element, "param");
    return set;
}

void SlotExtension::Serialize(pugi::xml_node element) const {
    Xml::Set(element, "coord", coord.ToString());
    parameters.Write(element, "param");
}

std::optional<LevelExtensionInfo> LevelExtensionInfo::CteateAndDeserialize(pugi::xml_node element) {
    if (!element.attribute("type")) return {};
    LevelExtensionInfo entry(Content::GetTemplate<ILevelExtension>(Xml::Text(element, "type")));
    entry.ReadChildren(element);
    return entry;
}

void LevelExtensionInfo::Serialize(pugi::xml_node parent, const char* elementName) const {
    const pugi::xml_node element = parent.append_child(elementName);
    // Without a template the element stays bare, and `CteateAndDeserialize` gives no entry for it.
    if (!template_) return;
    Xml::Set(element, "type", template_->Owner().name);
    WriteChildren(element);
}

void LevelExtensionInfo::Deserialize(pugi::xml_node element) {
    ReadChildren(Xml::Child(element, "info"));
}

void LevelExtensionInfo::Serialize(pugi::xml_node element) const {
    WriteChildren(element.append_child("info"));
}

void LevelExtensionInfo::ReadChildren(pugi::xml_node element) {
    for (const pugi::xml_node child : element.children("slot"))
        slotParameters.push_back(SlotExtension::Deserialize(child));
    levelParameters.Read(element, "level");
    // The sets just appended may repeat a cell, so the next `At` has to look for duplicates again.
    Refresh();
}

void LevelExtensionInfo::WriteChildren(pugi::xml_node element) const {
    for (const SlotExtension& set : slotParameters) set.Serialize(element.append_child("slot"));
    levelParameters.Write(element, "level");
}

const SlotExtension* LevelExtensionInfo::GetSlot(int2 coord) const {
    return FindSlot([coord](const SlotExtension& set) { return set.coord == coord; });
}

// The pointer survives later additions, because `std::list` doesn't move its elements, but not the
// removal of its set. Null means no set exists and none was asked for.
SlotExtension* LevelExtensionInfo::At(int2 coord, bool createIfNeeded) {
    if (!distinct) DropDuplicates();
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the const lookup, on an extension that is not const
    if (const SlotExtension* set = GetSlot(coord)) return const_cast<SlotExtension*>(set);
    return createIfNeeded ? &slotParameters.emplace_back(coord) : nullptr;
}

void LevelExtensionInfo::Set(int2 coord, std::optional<SlotExtension> value) {
    if (value && value->coord != coord) return;
    // Removes all sets of the cell, duplicates included, so the new one, put at the end, is the
    // only one left.
    slotParameters.remove_if([coord](const SlotExtension& set) { return set.coord == coord; });
    if (value) slotParameters.push_back(std::move(*value));
}

const SlotExtension* LevelExtensionInfo::FindSlot(const Match& match) const {
    const auto found = std::ranges::find_if(slotParameters, match);
    return found != slotParameters.end() ? &*found : nullptr;
}

LevelExtensionInfo LevelExtensionInfo::Clone() const {
    LevelExtensionInfo copy = *this;
    copy.Refresh();
    return copy;
}

// A set stays only if the lookup for its cell finds that very object. Of sets at (1, 2), (3, 4)
// and (1, 2), the third goes, since `GetSlot` finds the first.
void LevelExtensionInfo::DropDuplicates() {
    slotParameters.remove_if([this](const SlotExtension& set) { return GetSlot(set.coord) != &set; });
    distinct = true;
}

void ILevelExtension::Deserialize(pugi::xml_node element, LevelExtensionInfo& entry) {
    entry.Deserialize(element);
}

void ILevelExtension::Serialize(pugi::xml_node element) {
    info.Serialize(element);
}
