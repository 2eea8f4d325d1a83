/*
 * Works out the cells on the lines of a bomb and strikes them step by step outward.
 * `LineDirections` does the geometry: `Lines` collects a whole group at once, `Step` advances all
 * directions by one distance. `CrossBomb` builds the group and one shared hit context, then leaves
 * the strikes to a `LineExplosionEffect`, which flies its rockets in separate routines.
 * `CrossGrayBomb` strikes its cells itself. In both, the context holds the full group before the
 * first cell is hit, and a list of struck positions keeps a blast from hitting a cell twice.
 */
#include "bombs/line_bomb.h"

#include <algorithm>

#include "board/bindings/content_animator.h"
#include "board/bindings/set_sprite_color.h"
#include "board/field_assistant.h"
#include "board/tuning.h"
#include "core/content/content.h"
#include "core/content/pool_manager.h"
#include "core/utils/collections.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/data/parse.h"
#include "engine/draw/drawable.h"
#include "engine/draw/particles.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "rules/tap/match_click_rule.h"

namespace {

/// Seconds between the steps of the tap rule's line bomb.
constexpr float grayStepInterval = 0.06f;
/// Seconds a rocket lingers at the end of its flight, while its sparks fade.
constexpr float rocketFadeTime = 0.5f;

bool InPlay(int2 position) {
    return SessionInfo::current->activeArea.IsItInclude(position);
}

// Positions without a cell are left out, so a group holds no null entries from here.
void AddCell(std::vector<Ref<Slot>>& cells, int2 position) {
    if (const Ref<Slot>& cell = Slot::all->Get(position)) cells.push_back(cell);
}

void AddLanes(std::vector<Ref<Slot>>& cells, int2 position, Side direction, int offset) {
    for (const int2 lane : LineDirections::Lanes(position, direction, offset)) AddCell(cells, lane);
}

// Keeps the first occurrence of each cell and with it the order, which matters because the bomb's
// own cell is expected at index 0.
std::vector<Ref<Slot>> Distinct(const std::vector<Ref<Slot>>& cells) {
    std::vector<Ref<Slot>> distinct;
    for (const Ref<Slot>& cell : cells)
        if (cell && !Utils::Has(distinct, cell)) distinct.push_back(cell);
    return distinct;
}

bool IsBombProof(const Ref<Slot>& cell) {
    return cell->GetCurrentContent().Is<ICannotDestroyByBomb>();
}

/// A big object takes one hit per blast, so it is listed once, through its own cell, at the end.
std::vector<Ref<Slot>> OncePerBigObject(std::vector<Ref<Slot>> group) {
    std::vector<Ref<ISlotContent>> bigOnes;
    // Runs over a copy, since the loop body erases from `group`.
    for (const Ref<Slot>& cell : std::vector(group)) {
        const Ref<ISlotContent> content = cell->GetCurrentContent();
        if (!content.Is<ILimitedExpolde>()) continue;
        if (const auto own = std::ranges::find(group, content->slot); own != group.end()) group.erase(own);
        if (!Utils::Has(bigOnes, content)) bigOnes.push_back(content);
    }
    // The object's own cell is added even when the lines crossed only another part of it.
    for (const Ref<ISlotContent>& big : bigOnes) group.push_back(big->slot);
    return group;
}

const std::vector<Ref<Slot>>* GroupOf(const LineGroups& groups, int key) {
    return groups.find(key);
}

}  // namespace

void LineDirections::Fields(FieldList& fields) {
    fields("top", top)("topRight", topRight)("right", right)("bottomRight", bottomRight)("bottom", bottom)(
        "bottomLeft", bottomLeft)("left", left)("topLeft", topLeft);
}

std::vector<Side> LineDirections::Sides() const {
    const std::pair<bool, Side> flags[] = {
        {top, Side::Top},       {topRight, Side::TopRight},     {right, Side::Right}, {bottomRight, Side::BottomRight},
        {bottom, Side::Bottom}, {bottomLeft, Side::BottomLeft}, {left, Side::Left},   {topLeft, Side::TopLeft}};
    std::vector<Side> sides;
    for (const auto& [set, side] : flags)
        if (set) sides.push_back(side);
    return sides;
}

// The starting cell is not included. A gap in the board does not end a line; only the edge of the
// active area does, or, with `intercept`, content that stops the blast. That content's cell and
// the lanes beside it are still added, and nothing behind them. Content in a side lane stops
// nothing.
std::vector<Ref<Slot>> LineDirections::Lines(int2 from, const std::vector<Side>& sides, int offset, bool intercept) {
    std::vector<Ref<Slot>> cells;
    for (const Side direction : sides) {
        for (int2 position = from + direction; InPlay(position); position = position + direction) {
            AddLanes(cells, position, direction, offset);
            const Ref<Slot>& cell = Slot::all->Get(position);
            if (intercept && cell && cell->GetCurrentContent().Is<IAllowInterceptCrossBomb>()) break;
        }
    }
    return cells;
}

// Visits the cell at `distance` in each remaining direction and drops a direction for good once it
// leaves the active area. Callers raise the distance by one until `sides` is empty. In an area
// that starts at x = 0, a bomb at x = 2 visits the left side at distances 1 and 2, and loses it at
// 3.
void LineDirections::Step(int2 from, int distance, std::vector<Side>& sides,
                          const std::function<void(int2 at, Side direction)>& visit) {
    // Goes through the fixed list of sides and not through `sides`, which is erased from inside
    // the loop.
    for (const Side direction : Utils::allSides) {
        if (!Utils::Has(sides, direction)) continue;
        const int2 at = from + Utils::ToInt2(direction) * distance;
        if (InPlay(at))
            visit(at, direction);
        else
            std::erase(sides, direction);
    }
}

// Gives the cell itself and then pairs of cells square to the direction: two turns among the eight
// sides make a right angle. At (3, 2), heading right with `lanes` 1, these are (3, 2) and its
// neighbours (3, 1) and (3, 3).
std::vector<int2> LineDirections::Lanes(int2 at, Side direction, int lanes) {
    std::vector<int2> cells{at};
    for (int j = 1; j <= lanes; ++j) {
        cells.push_back(at + Utils::ToInt2(Utils::RotateSide(direction, -2)) * j);
        cells.push_back(at + Utils::ToInt2(Utils::RotateSide(direction, +2)) * j);
    }
    return cells;
}

// ---- The line bomb

void CrossBomb::Fields(FieldList& fields) {
    Colored::Fields(fields);
    fields("awakeEffect", awakeEffect)("offset", offset);
    directions.Fields(fields);
    fields("rocketEffect", rocketEffect)("animating", animating);
}

void CrossBomb::Explode() {
    if (slot) slot->HitAndScore();
}

// Has to run before the effect is played, because `Launch` starts the rockets that `SetSides` has
// listed.
void CrossBomb::OnCreateDestroyingEffect(IEffect& effect) {
    if (auto* blast = dynamic_cast<LineExplosionEffect*>(&effect)) blast->SetSides(Sides(), color());
}

Routine CrossBomb::Destroying() {
    Play("Destroying");
    const Match3GoalVariableAsset& tuning = Match3GoalVariableAsset::Current();
    const Ref<Slot> own = slot;
    const int2 coord = own->position;

    std::vector<Ref<Slot>> group{own};
    // The lines are worked out once, at the start. Content that stops a line keeps shielding the
    // cells behind it, even if the blast destroys it on the way.
    for (const Ref<Slot>& cell : LineDirections::Lines(coord, Sides(), offset, true)) group.push_back(cell);
    group = Utils::Where(Distinct(OncePerBigObject(group)), [](const Ref<Slot>& cell) { return !IsBombProof(cell); });
    const HitContextPtr context = HitContext::Make(group, HitReason::BombExplosion, 0);

    // A blocker over the bomb feels its own blast.
    if (Utils::Has(group, own) && own->GetCurrentContent().Is<ILayered>()) own->Hit(context);

    const Ref<IEffect> emitted = IEffect::Emit(rocketEffect, Position());
    const Pin<LineExplosionEffect> blast = emitted ? emitted->GetComponent<LineExplosionEffect>() : nullptr;
    if (!blast) {
        co_await Seconds(tuning.rocketDelayForFalling);
        co_return;
    }
    emitted->Repaint(color());
    OnCreateDestroyingEffect(*emitted);
    emitted->Play();
    // Comes after `Play`, because `Launch` clears `allDestroyed`. Cleared after the strike had
    // ended, the flag would stay false and the wait below would last until the effect is gone.
    blast->Hit(coord, offset, group, context);

    co_await Seconds(tuning.rocketAwakeDuration);
    // The second condition ends the wait if the effect is removed early, as the flag may then
    // never be set.
    co_await Until([blast] { return blast->AllDestroyed() || !blast->IsAlive(); });
    co_await Seconds(tuning.rocketDelayForFalling);
}

// Strikes the cell `offset` steps to `offsetSide` of `coord`: (3, 2) with offset 1 and
// `Side::Right` means (4, 2). Callers that have the final position pass 0 and `Side::Null`. The
// position is noted before the test for bomb-proof content, so a protected cell counts as dealt
// with.
void CrossBomb::Hit(int2 coord, int offset, Side offsetSide, std::vector<int2>& hitted, const HitContextPtr& context) {
    if (offset > 0) coord = coord + Utils::ToInt2(offsetSide) * offset;
    const Ref<Slot>& cell = Slot::all->Get(coord);
    if (!cell || Utils::Has(hitted, coord)) return;
    hitted.push_back(coord);
    if (HasReason(context, HitReason::BombExplosion) && IsBombProof(cell)) return;
    cell->HitAndScore(context);
}

// Builds a context for each cell from the groups of its row and column: the cell (3, 5) takes
// group 5 of `horizontal` and group 3 of `vertical`, as far as they exist.
void CrossBomb::Hit(int2 coord, int offset, Side offsetSide, std::vector<int2>& hitted, HitReason reason,
                    const LineGroups& horizontal, const LineGroups& vertical) {
    if (offset > 0) coord = coord + Utils::ToInt2(offsetSide) * offset;
    const Ref<Slot>& cell = Slot::all->Get(coord);
    if (!cell || Utils::Has(hitted, coord)) return;
    hitted.push_back(coord);
    if (reason == HitReason::BombExplosion && IsBombProof(cell)) return;

    std::vector<Ref<Slot>> group;
    for (const auto* lines : {GroupOf(horizontal, coord.y), GroupOf(vertical, coord.x)})
        if (lines) group.insert(group.end(), lines->begin(), lines->end());
    const auto index = std::ranges::find(group, cell);
    // The position of the cell in the joined group, or -1 if it is in neither. A cell in both is
    // listed twice, and the first place counts. This has to be worked out before the group is
    // moved away below.
    const int at = index != group.end() ? static_cast<int>(index - group.begin()) : -1;
    cell->HitAndScore(HitContext::Make(std::move(group), reason, at));
}

// ---- The tap rule's line bomb

void CrossGrayBomb::Fields(FieldList& fields) {
    IChip::Fields(fields);
    fields("offset", offset);
    directions.Fields(fields);
    fields("animating", animating);
}

void CrossGrayBomb::Explode() {
    if (slot) slot->HitAndScore();
}

bool CrossGrayBomb::IsCompatibleWith(const Ref<LevelRule>& rule) const {
    return IsTapRule(rule);
}

// Walks the lines twice. The first pass only collects the group, as the context needs all cells
// before the first hit; the second strikes them with a pause after each step. `Step` empties the
// list of sides, so each pass has its own copy. Nothing intercepts these lines.
Routine CrossGrayBomb::Destroying() {
    const int2 coord = slot->position;
    Play("Destroying");
    co_await While([this] { return animating; });

    std::vector<Ref<Slot>> group{slot};
    std::vector<Side> reaching = Sides();
    for (int step = 1; !reaching.empty(); ++step)
        LineDirections::Step(coord, step, reaching,
                             [&](int2 at, Side direction) { AddLanes(group, at, direction, offset); });
    const HitContextPtr context = HitContext::Make(Distinct(group), HitReason::BombExplosion, 0);

    // Lanes of different sides can overlap: with `offset` 1 the right and the top side share the
    // cell diagonal to the bomb, which is hit once thanks to this list.
    std::vector<int2> hitted;
    std::vector<Side> left = Sides();
    for (int step = 1; !left.empty(); ++step) {
        LineDirections::Step(coord, step, left, [&](int2 at, Side direction) {
            for (const int2 lane : LineDirections::Lanes(at, direction, offset))
                Hit(lane, 0, Side::Null, hitted, context);
        });
        co_await Seconds(grayStepInterval);
    }
    while (animator && animator->IsPlaying("Destroying")) co_await NextFrame();
}

void CrossGrayBomb::Hit(int2 coord, int offset, Side offsetSide, std::vector<int2>& hitted,
                        const HitContextPtr& context) {
    if (offset > 0) coord = coord + Utils::ToInt2(offsetSide) * offset;
    if (Utils::Has(hitted, coord)) return;
    // Noted even if there is no cell at this position.
    hitted.push_back(coord);
    if (const Ref<Slot>& cell = Slot::all->Get(coord)) cell->HitAndScore(context);
}

bool IsTapRule(const Ref<LevelRule>& rule) {
    return rule.Is<MatchClickRule>();
}

// ---- The rockets and the steps of the blast

void LineExplosionEffect::Fields(FieldList& fields) {
    IEffect::Fields(fields);
    fields("effector", effector)("offset", offset)("animationCurve", animationCurve)("duration", duration)(
        "useGoalVariable", useGoalVariable);
}

// Strike and rockets run in separate routines and either may end last, so both have to be over.
bool LineExplosionEffect::IsComplete() const {
    return effector && effects.empty() && !striking;
}

// Degrees counted from the right, where the rocket's picture points at angle 0; upward is
// positive. `Side::Right` falls under the default.
float LineExplosionEffect::CalculateAngle(Side side) {
    switch (side) {
        case Side::TopRight:
            return 45;
        case Side::Top:
            return 90;
        case Side::TopLeft:
            return 135;
        case Side::Left:
            return -180;
        case Side::BottomLeft:
            return -135;
        case Side::Bottom:
            return -90;
        case Side::BottomRight:
            return -45;
        default:
            return 0;
    }
}

void LineExplosionEffect::SetSides(const std::vector<Side>& next, ItemColor color) {
    effects.clear();
    sides = next;
    if (!effector) return;
    for (const Side direction : sides) {
        const Ref<IEffect> rocket = GetRokect();
        if (!rocket) continue;
        rocket->Repaint(color);
        SceneObject& object = rocket->Owner();
        object.SetParent(Owner(), false);
        // A rocket from the pool may still have the scale, place and turn of its last flight, so
        // they are set anew.
        object.SetLocalScale(1);
        object.SetLocalPosition(Vec2(0));
        const float angle = CalculateAngle(direction);
        object.SetLocalRotation(angle);
        // Sparks that carry a picture of the colour are turned with the rocket.
        for (const auto& binding : object.GetComponentsInChildren<SetParticleTextureFrameColor>(Search::WithInactive))
            if (const Ref<Particles> particles = binding->GetComponent<Particles>())
                particles->rotation = Spread(angle);
        // The name carries the direction to `DoRokectMovement`, which parses it back. Renaming a
        // rocket before that would change where it flies.
        object.name = EnumName(direction);
        if (const Ref<SortingGroup> sorting = rocket->GetComponent<SortingGroup>()) sorting->sorting.order = 1;
        effects.push_back(rocket);
    }
}

void LineExplosionEffect::Launch() {
    allDestroyed = false;
    InitialParameters();
    // By index: a rocket's routine runs at once, and may add to the list.
    for (std::size_t i = 0; i < effects.size(); ++i) {  // NOLINT(modernize-loop-convert): as said above
        const Ref<IEffect> rocket = effects[i];
        rocket->Play();
        for (const Ref<IEffect>& part : rocket->Owner().GetComponentsInChildren<IEffect>()) part->Play();
        StartRoutine(DoRokectMovement(rocket));
    }
}

// The shared tuning replaces the effect's own values. `offset` is the length of a rocket's flight
// here, not a number of lanes as in the bombs.
void LineExplosionEffect::InitialParameters() {
    if (!useGoalVariable) return;
    const Match3GoalVariableAsset& tuning = Match3GoalVariableAsset::Current();
    offset = tuning.rocketMovementOffset;
    animationCurve = tuning.rocketMovementCurve;
    duration = tuning.rocketMovementDuration;
}

Routine LineExplosionEffect::DoRokectMovement(Ref<IEffect> rocket) {
    co_await Seconds(Match3GoalVariableAsset::Current().rocketAwakeDuration);
    const auto direction = ParseEnum<Side>(rocket->Owner().name);
    const Vec2 start = rocket->Owner().Position();
    const Vec2 end = start + Vec2(Utils::X(direction), Utils::Y(direction)) * offset;
    for (float t = 0; t < duration; co_await NextFrame()) {
        t += Time::Delta();
        // The last frame can overshoot the duration, so progress is capped at 1. A duration of 0
        // skips the loop and with it the division.
        const float progress = std::min(1.0f, t / duration);
        rocket->Owner().SetPosition(Lerp(start, end, Clamp01(animationCurve.Evaluate(progress))));
    }
    // Puts the rocket on the end point whatever value the curve finishes with.
    rocket->Owner().SetPosition(end);
    co_await Seconds(rocketFadeTime);
    // Leaving the list is what lets `IsComplete` become true, so it happens only after the sparks
    // have faded.
    std::erase(effects, rocket);
    OnRokectDestroyed(rocket);
}

Ref<IEffect> LineExplosionEffect::GetRokect() {
    return TakeRocket(PoolManager::Instance ? PoolManager::Instance->rokectEffect : nullptr);
}

void LineExplosionEffect::OnRokectDestroyed(const Ref<IEffect>& rocket) {
    ReturnRocket(PoolManager::Instance ? PoolManager::Instance->rokectEffect : nullptr, rocket);
}

// `TakeRocket` and `ReturnRocket` belong together: a rocket from a pool goes back to it, and one
// made from `effector` is destroyed. A subclass that changes the pool has to override both
// `GetRokect` and `OnRokectDestroyed`.
Ref<IEffect> LineExplosionEffect::TakeRocket(const Ref<ObjectPool>& pool) {
    return pool ? pool->GetObject<IEffect>() : Instantiate(*effector, Owner());
}

void LineExplosionEffect::ReturnRocket(const Ref<ObjectPool>& pool, const Ref<IEffect>& rocket) {
    if (pool)
        pool->MoveIntoPool(rocket->Owner());
    else
        rocket->Owner().Destroy();
}

void LineExplosionEffect::Hit(int2 slot, int lanes, std::vector<Ref<Slot>> hitGroup, HitContextPtr context) {
    // Set before the routine starts, so that the effect does not count as complete while a strike
    // is due.
    striking = true;
    StartRoutine(Strike(slot, lanes, std::move(hitGroup), std::move(context)));
}

// Uses up the member `sides`: each direction is dropped at the edge of the active area, and the
// strike ends with the last one. Rockets already have their direction by then and fly on.
Routine LineExplosionEffect::Strike(int2 coord, int lanes, std::vector<Ref<Slot>> hitGroup, HitContextPtr context) {
    const float stepInterval = Match3GoalVariableAsset::Current().rocketHitChipInterval;
    float interval = stepInterval;
    std::vector<int2> hitted;
    for (int step = 1; !sides.empty(); ++step) {
        LineDirections::Step(coord, step, sides, [&](int2 at, Side direction) {
            // A direction goes on to the edge, but only steps whose middle cell is in the group
            // strike. If content three cells away stopped the line, steps 1 to 3 hit and the later
            // ones pass without effect.
            if (!Utils::Has(hitGroup, Slot::all->Get(at))) return;
            for (const int2 lane : LineDirections::Lanes(at, direction, lanes))
                CrossBomb::Hit(lane, 0, Side::Null, hitted, context);
        });
        // Each pause is slightly shorter than the one before: with an interval of 0.05 and a frame
        // of 0.02 seconds it loses 0.001 a step. The lower bound of 0 below keeps it from turning
        // negative.
        interval -= stepInterval * Time::Delta();
        if (!sides.empty()) co_await Seconds(std::max(0.0f, interval));
    }
    // Releases the waiting bomb, although rockets may still be in the air.
    allDestroyed = true;
    striking = false;
}

// Differs from the base only in the pool its rockets come from and return to; without that pool
// they are made from `effector` as well.
Ref<IEffect> BigLineExplosionEffect::GetRokect() {
    return TakeRocket(PoolManager::Instance ? PoolManager::Instance->rokectX3Effect : nullptr);
}

void BigLineExplosionEffect::OnRokectDestroyed(const Ref<IEffect>& rocket) {
    ReturnRocket(PoolManager::Instance ? PoolManager::Instance->rokectX3Effect : nullptr, rocket);
}
