#pragma once

#include <vector>

#include "board/contents/capabilities.h"
#include "rules/complete_bonus.h"

class IChip;
class IEffect;
class Slot;

/// The usual bonus: each move left flies in as a line bomb onto a gem, and then every bomb on the board goes off,
/// from the top row down.
class BombsBonus final : public CompleteBonus, public IDefault {
public:
    static constexpr int pointsPerBomb = 1000;

    void Fields(FieldList& fields) override;

    Routine Logic() override;
    /// With nothing to place, or once the last moves have gone up.
    bool IsComplete() const override;
    Routine AddBonusScorePoint(int point, float delay);

    std::vector<Ref<IChip>> bombTypes;  ///< Templates; only the row and column bombs are used.
    Ref<IEffect> nodeEffect;            ///< A template of the flight from the moves counter.

private:
    Routine Explosions();
    void PlaceBomb(const Ref<Slot>& cell, bool rewarded);

    bool isCompleted = false;
    std::vector<Ref<Slot>> waiting;  ///< the cells whose bomb is still in the air
};

/// Rockets rain from the top right onto the board, one for each move left.
class AirstrikeBonus final : public CompleteBonus {
public:
    void Fields(FieldList& fields) override;

    Routine Logic() override;
    bool IsComplete() const override;
    /// One rocket's landing: the cell and its eight neighbours, for one move.
    void Hit(const Ref<Slot>& cell);

    int bombsCount = 8;  ///< Rockets in one run at most.
    Ref<IEffect> rocketEffect;
};

/// The game plays the moves that are left itself, at ten times the speed.
class AutoPlayBonus final : public CompleteBonus, public ILevelRuleExclusive {
public:
    Routine Logic() override;
    bool IsComplete() const override;
    bool IsCompatibleWith(const Ref<LevelRule>& rule) const override;
};
