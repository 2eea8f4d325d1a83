#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/level/level_parameter.h"

class ISlotContent;

/// One content of a cell as the level file gives it: a template name and that content's own parameters.
struct SlotContent : Parameterized {
    enum class Type { Chip = 0, Block = 1, Modifier = 2, Unknown = 3 };

    SlotContent() = default;
    SlotContent(std::string name, Type type) : name(std::move(name)), type(type) {}

    static Type GetContentType(const ISlotContent* content);

    static SlotContent Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node parent, const char* elementName) const;
    SlotContent Clone() const { return *this; }

    std::string name;
    Type type = Type::Unknown;
};

/// One cell of the level file. The pointers it hands out are null for "none" and last until `content` changes.
struct SlotSettings {
    SlotSettings() = default;
    explicit SlotSettings(int2 position) : position(position) {}
    SlotSettings(int x, int y) : position{x, y} {}

    const SlotContent* chip() const { return First(SlotContent::Type::Chip); }
    const SlotContent* block() const { return First(SlotContent::Type::Block); }
    /// The blocker, else the chip.
    const SlotContent* current() const { return block() ? block() : chip(); }
    // NOLINTBEGIN(cppcoreguidelines-pro-type-const-cast): the const overload's answer, on a cell that is not const
    SlotContent* chip() { return const_cast<SlotContent*>(std::as_const(*this).chip()); }
    SlotContent* block() { return const_cast<SlotContent*>(std::as_const(*this).block()); }
    // NOLINTEND(cppcoreguidelines-pro-type-const-cast)
    SlotContent* current() { return block() ? block() : chip(); }

    /// Each removes every entry of its kind, then appends the given one.
    void SetChip(std::optional<SlotContent> entry) { Replace(SlotContent::Type::Chip, std::move(entry)); }
    void SetBlock(std::optional<SlotContent> entry) { Replace(SlotContent::Type::Block, std::move(entry)); }

    const SlotContent* GetSlotContent(std::string_view name) const;
    bool HasContent(std::string_view name) const { return GetSlotContent(name) != nullptr; }

    static SlotSettings Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node parent, const char* elementName) const;
    /// Keeps only the first chip and the first blocker, and lists them last.
    SlotSettings Clone() const;

    int2 position;
    std::vector<SlotContent> content;

private:
    const SlotContent* First(SlotContent::Type type) const;
    void Replace(SlotContent::Type type, std::optional<SlotContent> entry);
};

/// A content of the level file that covers several cells.
struct BigObjectSettings {
    BigObjectSettings() = default;
    explicit BigObjectSettings(int2 position) : position(position) {}

    static BigObjectSettings Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node parent, const char* elementName) const;
    BigObjectSettings Clone() const { return *this; }

    SlotContent content;
    int2 position;  ///< The anchor cell.
};
