#pragma once

#include <optional>
#include <vector>

#include "board/bindings/named_events.h"
#include "board/item_color.h"
#include "rules/level_rule.h"

class CollectionFlight;
class Line;
class Mesh;
class Slot;

/// The rule of drawing chains: the player presses a gem and drags through touching gems of its colour, and a line
/// follows the finger. Letting go clears the chain one gem after another, from its end back to its start. A chain
/// that reaches `maxStackSize` lights every gem of its colour, and its release clears them all at once. A chain of
/// the right size and shape sends a bomb flying to a gem somewhere on the board.
class MatchChainRule final : public LevelRule, public ISounded {
public:
    /// A row of the table of chain shapes. The first row that fits a chain gives its bomb.
    struct Combination {
        void Fields(FieldList& fields);
        /// The extents count rows and columns: a chain that spans two rows has a vertical extent of 2.
        bool IsSuitable(const std::vector<Ref<Slot>>& cells) const;

        Ref<IChip> bomb;  ///< template
        int minCount = 4;
        int minVCount = 1;
        int minHCount = 1;
        bool vert = false;  ///< when the two extents differ: at least as tall as wide, or else wider than tall
    };

    void Fields(FieldList& fields) override;
    void Initialize() override;
    /// A level left in the middle of a chain leaves the sky as it found it.
    void OnKill() override;
    /// "Link1" to "Link7" as the chain grows, "LongChain" once it lights its colour, "Bomb" as a bomb flies.
    Names GetSoundNames() const override;

    void Control(bool isBegan, bool isPress, bool IsOverUI, Vec2 point) override;
    /// Whether a chain may begin: the level waits for a move and is playing.
    bool CanIWait() const;
    bool IsMoveUnderWay() const override { return filling; }

    /// The chain grows by a touching cell of its colour, or shrinks when the finger goes back to the cell before the
    /// last. Anything else is ignored.
    void StartFillingStack();
    void AddSlotToStack(const Ref<Slot>& slot);
    void ReleaseStack();

    ItemColor GetStackColor() const { return stackColor; }
    bool IsFillingStack() const { return filling; }
    const std::vector<Ref<Slot>>& Stack() const { return slot_stack; }
    int LongLineTrick() const { return longLineTrick; }

    bool IsThereAnyMoves() override;
    bool IsThereAnySolutions() override { return false; }
    std::optional<Colors> ColorGeneration(const Colors& colors, const NearColors& nears, GenerationType type) override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;

    std::vector<Combination> combinations;
    Ref<CollectionFlight> bombEmittionEffect;  ///< template of the flight that carries a chain's bomb
    Ref<Line> line;                            ///< drawn through the chain
    int maxStackSize = 7;                      ///< the length of a long chain, which may grow further

protected:
    Routine SessionModes(PlayingMode mode) override;

private:
    Routine ReleaseStackRoutine();
    /// From `start`, unless the level screen marks a place below the board.
    Routine EmitBomb(Combination combo, ItemColor color, Vec2 start);
    void UpdateStackLine();
    void OnStackSizeChanged();
    void OnAllTargetsIsReached() { longLineTrick = 0; }
    /// The background leans towards the chain's colour, the more so the longer it is.
    void TintBackground() const;
    void PlayLink() const;

    int longLineTrick = 0;  ///< long chains released since the last ordinary one
    bool filling = false;
    ItemColor stackColor = ItemColor::Unknown;
    std::vector<Ref<Slot>> slot_stack;
    Ref<Mesh> line_renderer;
};
