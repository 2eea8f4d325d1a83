#pragma once

#include <functional>
#include <list>
#include <optional>

#include "board/level/level_parameter.h"
#include "core/content/live_content.h"

/// The parameters of one extension at one cell.
struct SlotExtension : Parameterized {
    SlotExtension() = default;
    explicit SlotExtension(int2 coord) : coord(coord) {}

    static SlotExtension Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node element) const;
    SlotExtension Clone() const { return *this; }

    int2 coord;
};

/// An optional module of a level (walls, changed gravity, a tutorial) that works on the board once it is built.
class ILevelExtension : public ILiveContent {
public:
    /// An extension's entry in a level. The pointers it hands out are null for "none".
    class LevelExtensionInfo {
    public:
        using Match = std::function<bool(const SlotExtension&)>;

        LevelExtensionInfo() = default;
        explicit LevelExtensionInfo(Ref<ILevelExtension> template_) : template_(std::move(template_)) {}

        /// The level file's form. An element without a type gives no entry.
        static std::optional<LevelExtensionInfo> CteateAndDeserialize(pugi::xml_node element);
        void Serialize(pugi::xml_node parent, const char* elementName) const;

        /// The saved session's form, a child "info". Reading appends to the lists.
        void Deserialize(pugi::xml_node element);
        void Serialize(pugi::xml_node element) const;

        /// The first set at that cell.
        const SlotExtension* GetSlot(int2 coord) const;
        /// Likewise, but the first such call drops every later set of the same cell for good.
        SlotExtension* At(int2 coord, bool createIfNeeded = false);
        /// Replaces the cell's set, or removes it. A set for another cell is ignored.
        void Set(int2 coord, std::optional<SlotExtension> value);

        const SlotExtension* FindSlot(const Match& match) const;
        bool ContainsSlot(const Match& match) const { return FindSlot(match) != nullptr; }
        void ClearSlots() { slotParameters.clear(); }
        /// Call it after changing `slotParameters` by hand.
        void Refresh() { distinct = false; }
        LevelExtensionInfo Clone() const;

        auto begin() const { return slotParameters.begin(); }
        auto end() const { return slotParameters.end(); }

        Ref<ILevelExtension> template_;
        LevelParameters levelParameters;
        std::list<SlotExtension> slotParameters;

    private:
        void ReadChildren(pugi::xml_node element);
        void WriteChildren(pugi::xml_node element) const;
        void DropDuplicates();

        bool distinct = false;
    };

    /// Called last in building the board, when all cells are linked and all contents set up.
    virtual void Setup(LevelExtensionInfo& info) = 0;

    /// Runs on the template.
    virtual void Deserialize(pugi::xml_node element, LevelExtensionInfo& entry);
    virtual void Serialize(pugi::xml_node element);

    LevelExtensionInfo info;
};

using LevelExtensionInfo = ILevelExtension::LevelExtensionInfo;
