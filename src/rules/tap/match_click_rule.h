#pragma once

#include <optional>
#include <vector>

#include "board/bindings/named_events.h"
#include "board/contents/chip_mix.h"
#include "engine/draw/picture.h"
#include "rules/level_rule.h"

class ISlotContent;
class Slot;

/// The rule of tapping: a tap on a gem clears every gem of its colour that touches it, in one connected group, and the
/// group flies into the tapped cell. A group of the right size and shape leaves a bomb there. A tap on a bomb sets it
/// off, or mixes it with a neighbouring bomb that it pairs with. While the board waits, each group that would make a
/// bomb wears the sign of that bomb.
class MatchClickRule final : public LevelRule, public ISounded {
public:
    /// A row of the table of group shapes. The first row that fits a group gives its bomb.
    struct Combination {
        void Fields(FieldList& fields);
        /// The extents are differences of coordinates: a group that spans two rows has a vertical extent of 1.
        bool IsSuitable(const std::vector<Ref<Slot>>& group) const;

        Ref<IChip> bomb;  ///< template
        int minCount = 4;
        int minVCount = 1;
        int minHCount = 1;
        Picture helper;     ///< the sign on the gems of a group that fits
        bool vert = false;  ///< when the two extents differ: taller than wide, or else wider than tall
    };

    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override { return {"Gather"}; }

    void Control(bool isBegan, bool isPress, bool IsOverUI, Vec2 point) override;
    /// The tap on a cell. It refuses without cost outside Wait, on a restricted cell and on a lone gem.
    Routine Match(Ref<Slot> slot);
    bool IsMoveUnderWay() const override { return matching; }

    /// Appends the group of `first` to `all`: the cells around it whose current contents match its colour.
    static std::vector<Ref<Slot>>& Matcher(std::vector<Ref<Slot>>& all, const Ref<Slot>& first);
    /// Every group of two or more that a tap would clear.
    static std::vector<std::vector<Ref<Slot>>> FindMoves();
    /// How far the cells reach, right column less left and top row less bottom.
    static int2 Extent(const std::vector<Ref<Slot>>& cells);
    /// The first row that fits the group, if any.
    const Combination* FindCombination(const std::vector<Ref<Slot>>& group) const;

    void ShowHelpers() const;
    static void HideHelpers();
    /// None takes the sign away.
    static void ShowHelper(const ISlotContent& content, const Picture& picture);

    bool IsThereAnyMoves() override;
    /// Two touching cells in the window whose colours match. The chain rule asks this too.
    static bool HasTouchingPair();
    bool IsThereAnySolutions() override { return false; }
    std::optional<Colors> ColorGeneration(const Colors& colors, const NearColors& nears, GenerationType type) override;
    /// Shared with the chain rule: nothing else lines up by itself under these rules, so one colour serves a cell.
    static std::optional<Colors> GroupColorGeneration(const Colors& colors, const NearColors& nears,
                                                      GenerationType type);

    std::vector<Combination> combinations;
    std::vector<BombMix> bombMixes;

protected:
    Routine SessionModes(PlayingMode mode) override;

private:
    Routine TapGroup(Ref<Slot> slot);
    Routine TapBomb(Ref<Slot> slot);
    /// The first row of `bombMixes` that pairs the bomb with a neighbour, and that neighbour.
    std::optional<std::pair<BombMix, Ref<IChip>>> FindMix(const Slot& slot, const IChip& bomb) const;
    Routine RunMix(BombMix mix, Pin<IChip> first, Pin<IChip> second);

    bool mixTrick = false;  ///< a mix was made since the last fall
    bool matching = false;  ///< a tap is being carried out
};
