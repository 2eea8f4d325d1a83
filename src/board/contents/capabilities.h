#pragma once

#include <vector>

#include "board/item_color.h"
#include "core/grid/int2.h"
#include "core/grid/side.h"
#include "engine/routines/routine.h"

// What a content can do beyond being a chip, a blocker or a modifier. The game asks with `content.As<IColored>()` or
// `content.Is<ICannotSwap>()`. Each comes with the behaviour that most contents want.

class IChip;
class ILevelGoal;
class ISlotContent;
class LevelRule;
class Slot;
struct LevelDesign;
struct SlotContent;
struct SlotSettings;

struct Capability {
    virtual ~Capability() = default;
};

/// To change the pictures too, use `ISlotContent::Repaint`.
struct IColored : Capability {
    virtual ItemColor color() const { return _color; }
    virtual void SetColor(ItemColor next) { _color = next; }

    ItemColor _color = ItemColor::Unknown;
};

/// Loses one layer to each hit. `Layered` adds all that usually goes with it.
struct ILayered : Capability {
    virtual int GetLayerCount() const = 0;
    /// After a hit that leaves that many layers, never for the last one.
    virtual void OnChangeLayer(int remaining) = 0;
    virtual int destroyLayerReward() const { return 1; }

    int layer = 1;
};

struct IDestroyable : Capability {
    /// The content's own part of its destroy sequence; the board is held meanwhile. By default it plays the sound
    /// "Destroying", unless a bomb drowns it, and the clip "Destroying" to its end.
    virtual Routine Destroying();
    virtual int destroyReward() const { return 3; }
};

/// A chip that bonuses and boosters can set off directly.
struct IBomb : IDestroyable {
    virtual void Explode() = 0;
};

/// A special chip with its own idea of what happens when it is swapped onto another.
struct IMixable : Capability {
    /// Of two such chips, the higher leads the mix.
    virtual int GetMixingLogicPriority() const = 0;
    /// Runs on the mix, after both chips were hidden.
    virtual Routine Mixing(Pin<IChip> second) = 0;
};

/// Covers several cells. `slot` is its anchor.
struct IBigObject : Capability {
    virtual const std::vector<Ref<Slot>>& GetSlots() const = 0;
    virtual void BigSetup(const Ref<Slot>& anchor) = 0;
    /// Offsets from the anchor, (0, 0) among them.
    virtual std::vector<int2> Shape() const = 0;
    virtual Color GetEditorColor() const = 0;
};

struct INeedToBeSetup : Capability {
    /// For a content of the level file, once every content of the board exists.
    virtual void OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& /*info*/) {}
    /// For a content that is made during play.
    virtual void OnSetup(Slot& /*cell*/) {}
};

/// The plain chip and the generator. A cell that holds only such a chip counts as free for new contents.
struct IDefaultSlotContent : Capability {
    /// Whether a level tool puts one into a new cell there.
    virtual bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& cell) const = 0;
};

/// A chip that generators may spawn.
struct IGenerated : Capability {};
/// As often as the generator's parameter "probability_<template>" says.
struct IGeneratedWithProbability : virtual IGenerated {};
/// Where the generator's parameter "condition_<template>" is set, whenever the template's own condition holds.
struct IGeneratedWithCondition : virtual IGenerated {
    virtual bool GenerationCondition() const = 0;
};

struct IGoalExclusive : Capability {
    virtual bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const = 0;
};

struct ILevelRuleExclusive : Capability {
    virtual bool IsCompatibleWith(const Ref<LevelRule>& rule) const = 0;
};

/// Can lie hidden under another content.
struct IHiddenObject : Capability {
    virtual void SetVisible(bool visible) = 0;
};

struct IConnected : Capability {
    virtual bool IsCompatibeWith(const Ref<ISlotContent>& other) const = 0;
};

/// A part of a mix effect that wants to see the two chips.
struct INeedSetup : Capability {
    virtual void Prepare(IChip& first, IChip& second) = 0;
};

struct IDefault : Capability {};                  ///< The usual choice among its family.
struct IShuffled : Capability {};                 ///< The shuffle moves this chip.
struct ICannotSwap : Capability {};               ///< Neither the player nor a colour bomb's mix can move it.
struct ICannotMatch : Capability {};              ///< Never part of a match, and no harm to its neighbours.
struct IColorBomb : Capability {};                ///< Has no colour, yet harms its neighbours as a gem does.
struct ICannotDestroyByBomb : Capability {};      ///< Line, area and homing bombs skip it.
struct ICannotDestroyByJam : Capability {};       ///< The homing bomb never aims at it.
struct IAllowInterceptCrossBomb : Capability {};  ///< A line bomb's line ends on it.
struct IModifierBlockChip : Capability {};        ///< A modifier that holds the cell's chip and takes its hits.
struct ILimitedExpolde : Capability {};           ///< A line bomb tells it which of its cells was struck.
struct IDestroyByInsideChip : Capability {};      ///< A blocker whose chip still takes part in matches.
struct IDirt : Capability {};                     ///< Earth that keeps a gummy bear under it from being hit.
struct IMonkeyCage : Capability {};               ///< Holds a monkey, which its goal waits for.
struct IWall : Capability {};                     ///< A block that nothing breaks, nor a carried chip passes.
struct IBeyondColorBomb : Capability {};          ///< A colour bomb passes over it and over what it holds.
struct IHeavy : Capability {};                    ///< Too heavy to wash honey away when a match breaks it.
struct IKeyBag : Capability {};                   ///< A bag that never breaks; a homing line bomb seeks it out.

/// Takes nothing from a hit once spent, so that no bomb is aimed at it then.
struct ISpendable : Capability {
    virtual bool IsSpent() const = 0;
};

/// Acts once the board comes to rest after a move, as a charged heart walks. A level that has run out of moves lets
/// it act before the loss, for the last move may yet win.
struct IActsAtRest : Capability {
    /// Whether the next rest would set it going.
    virtual bool HasStepsDue() const = 0;
    /// Sets it going, as the next rest would.
    virtual void TakeStepsDue() = 0;
};

/// A modifier where carried chips leave the board.
struct IChipExit : Capability {
    /// Where the way out points.
    virtual Side GetDirection() const { return Side::Bottom; }
};
