#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "board/contents/capabilities.h"
#include "board/contents/chip_mix.h"
#include "rules/level_rule.h"
#include "rules/per_level.h"

class IEffect;
class ISlotContent;
class Slot;

/// A bomb that clears a row or a column, and that a match earns only by being long enough in one direction.
struct ILineBomb : Capability {};

/// The classic rule: drag a chip onto its neighbour. The swap stands when it lines up three of a colour or makes a
/// square, or when the two are bombs that mix. Larger matches leave a bomb behind.
class MatchThreeSwapRule final : public LevelRule, public IDefault, public ISounded {
public:
    /// The match that passes through one cell.
    struct Solution {
        using Condition = std::function<bool(const Ref<ISlotContent>&)>;

        /// Where the match's bomb belongs: a cell just swapped, else the heart of the shape. Only cells whose content
        /// meets the condition, if one is given, come into question.
        Ref<Slot> GetCenteredSlot(const Condition& condition) const;

        /// The analysed cell's first, then right, left, up and down, then the squares.
        std::vector<Ref<ISlotContent>> contents;
        int count = 0;
        int potential = 0;  ///< orders solutions; starts as `count`
        ItemColor color = ItemColor::Unknown;
        int x = 0;  ///< the analysed cell
        int y = 0;
        bool vertical = false;
        bool horizontal = false;
        bool square = false;

        Ref<IChip> bomb;  ///< template
        Ref<Slot> bombSlot;
    };

    /// A row of the table that turns shapes into bombs. The first row that fits a match wins.
    struct Combination {
        enum class Type { Horizontal = 0, Vertical = 1, Cross = 2, Square = 3, Lined = 4, Any = 5 };
        friend constexpr std::string_view EnumNames(Type) { return "Horizontal Vertical Cross Square Lined Any"; }

        void Fields(FieldList& fields);

        bool square() const { return type == Type::Square; }
        bool horizontal() const { return type == Type::Horizontal || type == Type::Cross; }
        bool vertical() const { return type == Type::Vertical || type == Type::Cross; }

        Ref<IChip> bomb;  ///< template; a row without one means that the shape earns nothing
        Type type = Type::Horizontal;
        int minCount = 4;
    };

    /// A swap that would stand.
    struct Move {
        int2 from;
        int2 to;  ///< to the right of `from`, or above it
        /// The larger of its matches; for bombs that mix, just the two. The contents are still in their old cells.
        Solution solution;
        int potencial = 0;
    };

    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override { return {"SwapBegin", "SwapFailed"}; }

    // Swapping. A swap that is not allowed is refused without a sound.
    void Control(bool isBegan, bool isPress, bool IsOverUI, Vec2 point) override;
    void SwapByPlayer(Ref<Slot> slot, Side side);
    Routine SwapByPlayerRoutine(Ref<Slot> a, Ref<Slot> b);
    bool IsMoveUnderWay() const override { return swaping; }

    // Finding matches.
    std::optional<Solution> MatchAnaliz(const Ref<Slot>& slot) const;
    /// One for each cell of every match, so they overlap.
    std::vector<Solution> FindSolutions() const;
    bool IsThereAnySolutions() override;
    /// Whether a match may start from this content, and whether it may run on through it.
    static bool IsInteractableChip(const Ref<ISlotContent>& content);
    static bool IsInteractableContent(const Ref<ISlotContent>& content);

    /// Clears the largest solutions that do not overlap, and makes their bombs.
    Routine MatchSolutions(std::vector<Solution> solutions);

    // Finding moves.
    std::vector<Move> FindMoves();
    bool IsThereAnyMoves() override;
    /// Exchanges the move's chips without moving their pictures; a second call undoes it.
    void AnalizSwap(const Move& move) const;

    std::optional<Colors> ColorGeneration(const Colors& colors, const NearColors& nears, GenerationType type) override;

    std::vector<Combination> combinations;
    std::vector<BombMix> bombMixes;
    Ref<IEffect> bombAwakeEffect;     ///< template, played on each new bomb
    bool oneChipsSwaps = false;       ///< a chip may be moved into an empty cell
    bool squares = true;              ///< 2 x 2 is a match
    bool swapOnlyInWaitMode = false;  ///< otherwise the player may swap while other chips are still falling
    float swap_duration = 0.2f;       ///< seconds, at a `chipSwapVelocity` of 1
    float hint_delay = 10;            ///< seconds; 0 for no hints

    /// The two cells of the last swap that stood, less those that have received a bomb since.
    static PerLevel<std::vector<Ref<Slot>>> lastSwaped;

protected:
    Routine SessionModes(PlayingMode mode) override;

private:
    struct Swap;
    struct Match;

    bool HoldsSwappableChips(Slot& a, Slot& b) const;
    bool MaySwap(const Ref<Slot>& a, const Ref<Slot>& b) const;
    const BombMix* FindMix(const Ref<IChip>& first, const Ref<IChip>& second) const;
    Routine Slide(Swap& swap, bool forward, bool both) const;
    Routine PlainSwap(Swap& swap);
    Routine MixSwap(Swap& swap, BombMix mix);
    void CountSwap(Swap& swap);

    std::optional<Solution> Analyse(Slot& slot, const Ref<ISlotContent>& content, ItemColor color) const;
    std::optional<Move> TryMove(const Ref<Slot>& slot, Side side);

    void ChooseBomb(Solution& solution) const;
    bool Fits(const Combination& row, const Solution& solution) const;
    Routine GatherChips(std::vector<Match> matches);
    void AddBomb(const Solution& solution, int birthDate) const;

    Routine ComeToRest();
    Routine ShowHint();

    int matchTrick = 0;     ///< matches and mixes since the board last rested
    bool mixTrick = false;  ///< a mix has been made
    int cascade = 0;        ///< matching passes since the board last rested
    bool swaping = false;
    Vec2 startPoint{0};
    Ref<Slot> pressedSlot;
};
