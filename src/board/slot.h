#pragma once

#include <array>
#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

#include "board/bindings/named_events.h"
#include "board/hit_context.h"
#include "board/item_color.h"
#include "board/slot_map.h"
#include "core/content/live_content.h"
#include "core/grid/side.h"
#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"

namespace pugi {
class xml_node;
}
class ContentAnimator;
class IBlock;
class IChip;
class ISlotContent;
class ISlotModifier;
class SetSpriteColor;

/// One cell of the board. It holds at most one chip, at most one blocker and any number of modifiers, knows its
/// neighbours and where its chip may fall, and is the only way for a hit to reach a content.
class Slot final : public ILiveContent, public IAnimated {
public:
    using ModifierTest = std::function<bool(ISlotModifier&)>;

    /// A value for each side; `Side::Null` leads nowhere.
    struct Neighbours {
        Ref<Slot>& operator[](Side side) { return slots.at(static_cast<int>(side) + 1); }
        const Ref<Slot>& operator[](Side side) const { return slots.at(static_cast<int>(side) + 1); }

        std::array<Ref<Slot>, 9> slots;
    };

    // ---- The board

    static inline PerRun<SlotMap> all;
    /// Those inside the active area. Unlike `isActiveSlot`, it does not change while chips fly into a bomb.
    static inline PerRun<SlotMap> allActive;
    /// The cells that take taps; without a value, all of them. Before the first board, none.
    static inline PerRun<std::optional<std::vector<int2>>, std::in_place> interactive;

    static const Ref<Slot>& HasSlot(int2 position) { return all->Get(position); }
    static const Ref<Slot>& HasSlot(int x, int y) { return all->Get({x, y}); }
    static bool IsInteractive(const Ref<Slot>& slot);

    /// Once the board is built: links it, prepares the falling rule and opens every cell to taps.
    static void InitializeAll();
    /// Links neighbours and falling targets anew, as when the board has grown. Cut links stay cut.
    static void LinkAll();
    static void CalculateActiveSlots();

    // ---- Place and links

    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetAnimationNames() const override { return {"Highlight", "Unlight"}; }

    int x() const { return position.x; }
    int y() const { return position.y; }
    Vec2 Position() const { return Owner().Position(); }

    const Ref<Slot>& operator[](Side side) const { return nearSlot[side]; }
    const Ref<Slot>& Near(Side side) const { return nearSlot[side]; }
    /// Cuts the link on that side, in this direction only, as a fence does.
    void CutLink(Side side);
    /// Cuts it for good: a wall stands there, which nothing takes down.
    void WallOff(Side side);
    /// Opens a side that `CutLink` cut, as when a fence falls, unless a wall stands there too.
    void RestoreLink(Side side);
    /// Finds the target of each side in `falling`. Chips fall across holes, but not through a cut link.
    void CulculateFallingSlot();

    // ---- Contents

    const Ref<IChip>& chip() const { return _chip; }
    /// Moves a chip here from its old cell, where it stays on screen. The chip that was here loses its cell.
    void SetChip(Ref<IChip> next);

    /// These only set or clear the cell's own link: nothing is moved, and a replaced content is not told.
    void AttachContent(const Ref<ISlotContent>& content);
    void DetachContent(const Ref<ISlotContent>& content);

    /// The blocker, the chip, then the modifiers.
    std::vector<Ref<ISlotContent>> Content() const;
    /// What the player deals with here: the blocker, unless it is reached through its chip; else the chip.
    Ref<ISlotContent> GetCurrentContent() const;
    /// Of the blocker, else of the chip; null without either.
    const std::type_info* GetCurrentType() const;
    /// Of the blocker, else of the chip; `Unknown` when that has none.
    ItemColor color() const;

    bool CheckModifier(const ModifierTest& test) const { return static_cast<bool>(GetModifier(test)); }
    Ref<ISlotModifier> GetModifier(const ModifierTest& test) const;

    /// The first modifier of that kind or capability.
    template <class T>
    Ref<T> GetModifier() const {
        for (const auto& modifier : modifiers)
            if (auto found = modifier.template As<T>()) return found;
        return {};
    }

    bool IsEmpty() const { return !_chip && !block; }
    bool HasGenerator() const;
    /// Empty, with a generator at work that is going to fill it.
    bool IsWaitingForChip() const;

    // ---- Play

    void OnPress();
    void OnUnpress();
    void Highlight() const;
    void Unlight() const;
    /// Recolours the blocker, else the chip.
    void Repaint(ItemColor next);

    /// Reaches the modifiers that shield the chip; else the blocker; else the other modifiers and the chip.
    /// Answers their rewards, which are not score.
    int Hit(const HitContextPtr& context);
    /// A hit whose points float up from the cell. Answers them as `Hit` does, and leaves the score to the caller.
    int HitAndScore(const HitContextPtr& context = {});

    /// Hands the chip on to the next cell when it may fall now, and tells whether it did.
    bool GravityReaction();

    /// The cell's part of the saved session. Big objects are left to the session.
    void Serialize(pugi::xml_node element) const;

    int2 position;
    Neighbours nearSlot;
    /// The sides towards which a chip leaves, each with the cell that it goes to, if any.
    OrderedMap<Side, Ref<Slot>> falling{{Side::Bottom, {}}};
    Ref<IBlock> block;
    std::vector<Ref<ISlotModifier>> modifiers;

    bool gravity = true;  ///< Chips may fall out of it.
    bool isActiveSlot = false;
    bool isPressed = false;
    bool marked = false;  ///< The flow hint is showing here.

    Ref<SetSpriteColor> highlight;
    Ref<ContentAnimator> animator;

private:
    void OnDestroy() override;
    ISlotContent* TopContent() const;
    Ref<Slot> FindFallingSlot(Side side) const;

    Ref<IChip> _chip;
    std::vector<Side> cutSides;
    std::vector<Side> walledSides;  ///< of `cutSides`, those that stay cut
};
