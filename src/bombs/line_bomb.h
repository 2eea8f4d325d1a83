#pragma once

#include <functional>
#include <vector>

#include "board/contents/colored.h"
#include "board/effects/effect.h"
#include "core/grid/side.h"
#include "engine/base/curve.h"
#include "engine/base/ordered_map.h"
#include "rules/swap/match_three_swap_rule.h"

/// The eight direction flags of a line bomb or a line mix, and the lines they strike.
struct LineDirections {
    void Fields(FieldList& fields);

    /// The flagged directions, clockwise from the top.
    std::vector<Side> Sides() const;
    /// All four straight sides and nothing else: the cross.
    bool FiresCross() const { return top && right && bottom && left; }

    /// The cells of those lines to the edge of the active area, each line with `offset` lanes on either side. With
    /// `intercept`, a line ends on a content that catches it. Missing cells are left out.
    static std::vector<Ref<Slot>> Lines(int2 from, const std::vector<Side>& sides, int offset, bool intercept);
    /// One step of a blast outwards: visits, in the board's order of directions, each of `sides` that still reaches
    /// the active area at this distance, and drops those that have left it.
    static void Step(int2 from, int distance, std::vector<Side>& sides,
                     const std::function<void(int2 at, Side direction)>& visit);
    /// A line's cell and the `lanes` cells on either side of it, nearest first.
    static std::vector<int2> Lanes(int2 at, Side direction, int lanes);

    bool top = false;
    bool topRight = false;
    bool right = false;
    bool bottomRight = false;
    bool bottom = false;
    bool bottomLeft = false;
    bool left = false;
    bool topLeft = false;
};

/// Cells grouped by row or by column, which a line mix hands to each hit as its context.
using LineGroups = OrderedMap<int, std::vector<Ref<Slot>>>;

/// The line bomb: once destroyed it fires rockets along its directions, and they strike every cell of those lines to
/// the edge of the board, one step further each short while.
class CrossBomb : public Colored<IChip>, public IBomb, public ILineBomb {
public:
    void Fields(FieldList& fields) override;

    std::vector<Side> Sides() const { return directions.Sides(); }
    const LineDirections& Directions() const { return directions; }

    void Explode() override;
    Routine Destroying() override;
    int destroyReward() const override { return 3; }

    /// One cell of a line, shifted by `offset` lanes towards `offsetSide`. Each cell is struck once per blast, and
    /// bomb-proof contents not at all.
    static void Hit(int2 coord, int offset, Side offsetSide, std::vector<int2>& hitted, const HitContextPtr& context);
    /// The same for a line mix, whose hit tells each cell the row and the column it lies in.
    static void Hit(int2 coord, int offset, Side offsetSide, std::vector<int2>& hitted, HitReason reason,
                    const LineGroups& horizontal, const LineGroups& vertical);

    Ref<IEffect> awakeEffect;   ///< A template.
    int offset = 0;             ///< Lanes on either side of each line.
    Ref<IEffect> rocketEffect;  ///< A template with a `LineExplosionEffect`.
    bool animating = false;

protected:
    void OnCreateDestroyingEffect(IEffect& effect) override;

private:
    LineDirections directions;
};

/// The line bomb of the tap rule: no colour and no rockets. It strikes its lines itself, catchers and bomb-proof
/// contents included.
class CrossGrayBomb final : public IChip, public IBomb, public ILevelRuleExclusive {
public:
    void Fields(FieldList& fields) override;

    std::vector<Side> Sides() const { return directions.Sides(); }
    const LineDirections& Directions() const { return directions; }
    void Explode() override;
    Routine Destroying() override;
    int destroyReward() const override { return 3; }
    bool IsCompatibleWith(const Ref<LevelRule>& rule) const override;

    static void Hit(int2 coord, int offset, Side offsetSide, std::vector<int2>& hitted, const HitContextPtr& context);

    int offset = 0;
    bool animating = false;  ///< Holds the blast back while it is set.

private:
    LineDirections directions;
};

/// The rockets of a line bomb and the steps of its blast. Given the bomb's directions it flies one rocket along each;
/// `Hit` then strikes the lines outwards, one ring of cells at a time, until every direction has left the board.
class LineExplosionEffect : public IEffect {
public:
    void Fields(FieldList& fields) override;

    /// Not before every rocket is back, and not before the blast has struck its last cell.
    bool IsComplete() const override;
    bool AllDestroyed() const { return allDestroyed; }

    void SetSides(const std::vector<Side>& next, ItemColor color);
    /// Strikes the lines from the bomb's cell `slot`, `lanes` wide on either side, sharing `context`; only the cells of
    /// `hitGroup` are struck.
    void Hit(int2 slot, int lanes, std::vector<Ref<Slot>> hitGroup, HitContextPtr context);

    static float CalculateAngle(Side side);

    Ref<IEffect> effector;  ///< A template of one rocket; the pool's rockets fly in its stead.
    float offset = 10;      ///< World units each rocket flies.
    Curve animationCurve;
    float duration = 0.5f;  ///< Seconds.
    bool useGoalVariable = true;

protected:
    void Launch() override;
    virtual Ref<IEffect> GetRokect();
    virtual void OnRokectDestroyed(const Ref<IEffect>& rocket);
    /// From the pool, or without one a copy of `effector`; and back.
    Ref<IEffect> TakeRocket(const Ref<ObjectPool>& pool);
    static void ReturnRocket(const Ref<ObjectPool>& pool, const Ref<IEffect>& rocket);

private:
    void InitialParameters();
    Routine DoRokectMovement(Ref<IEffect> rocket);
    Routine Strike(int2 coord, int lanes, std::vector<Ref<Slot>> hitGroup, HitContextPtr context);

    std::vector<Ref<IEffect>> effects;
    std::vector<Side> sides{Utils::allSides.begin(), Utils::allSides.end()};
    bool allDestroyed = false;
    bool striking = false;
};

/// The same with the wide rockets of a line mix.
class BigLineExplosionEffect final : public LineExplosionEffect {
protected:
    Ref<IEffect> GetRokect() override;
    void OnRokectDestroyed(const Ref<IEffect>& rocket) override;
};

/// Only the tap rule takes the grey bombs.
bool IsTapRule(const Ref<LevelRule>& rule);
