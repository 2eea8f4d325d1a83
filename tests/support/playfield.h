#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board/contents/chip.h"
#include "board/level/level_design.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"
#include "support/test_app.h"

/// A level in the scene "Playfield", from a few lines of level text (docs/levels.md). The cell (0, 0) is at the
/// bottom left. Moves and hits only begin something: `Settle` lets it play out.
///
///     Playfield field(R"(
///         generators: none
///         b r g
///         r g r)");
///     field.Swap({1, 1}, {1, 0});
///     field.Settle();
///
/// Unlike in the game, a board with no move is left as it is, so that a test's board can be as small as its point.
class Playfield : public TestApp {
public:
    /// With no level yet, for a test that first defines templates or replaces a part of the `LevelHost`.
    explicit Playfield(HeadlessPlatform headless = {});
    /// Starts the level and lets it settle.
    explicit Playfield(std::string_view levelText, HeadlessPlatform headless = {});

    /// Adds templates as `Define` does, and lists them in the registry so that a level can name them.
    void Register(const std::string& templates);

    /// Leaves the running level, if any, starts that one and lets it settle.
    void Play(std::string_view levelText);
    void Play(const LevelDesign& design);

    /// Runs until the level waits for a move or is over; throws when it does neither.
    void Settle();

    // Through the pointer, as the player does.
    void Swap(int2 from, int2 to) { Drag({from, to}); }
    void Tap(int2 cell) { Drag({cell}); }
    void Drag(const std::vector<int2>& cells);

    /// Strikes one cell, by default as the hammer does, and wakes the level. It costs no move.
    void Hit(int2 cell, HitReason reason = HitReason::PointExplosion);
    /// Spends a move without touching the board, so that the reactions to a move run.
    void Pass();

    /// Saves the session, loads it and starts it; fails unless saving again gives the same text. The test goes on
    /// with the loaded level.
    [[nodiscard]] testing::AssertionResult SurvivesSaving();

    /// The board as level text, with single blanks and a line for each row.
    std::string Board() const;
    /// Compares the board with a grid of any spacing, in which "." stands for any plain gem and "?" for anything.
    [[nodiscard]] testing::AssertionResult Shows(std::string_view grid) const;

    /// These throw when there is no such thing.
    Slot& Cell(int2 cell) const { return *Slot::all->Get(cell); }
    template <class T = IChip>
    T& Chip(int2 cell) const {
        return *Cell(cell).chip().As<T>();
    }
    template <class T = IBlock>
    T& Block(int2 cell) const {
        return *Cell(cell).block.As<T>();
    }
    template <class T>
    T& Modifier(int2 cell) const {
        return *Cell(cell).GetModifier<T>();
    }
    template <class T>
    T& Goal() const {
        return *Session().GetGoal<T>();
    }
    template <class T = LevelRule>
    T& Rule() const {
        return *LevelRule::Current().As<T>();
    }

    SessionInfo& Session() const { return *SessionInfo::current; }
    int Moves() const { return Session().GetMovesCount(); }
    bool IsWon() const { return Session().outcome == PlayOutcome::Won; }
    bool IsLost() const { return Session().outcome == PlayOutcome::Failed; }

    /// Set it before `Play` to have a board with no move shuffled, or lost.
    bool shuffles = false;

private:
    void Begin(std::shared_ptr<SessionInfo> session);
};
