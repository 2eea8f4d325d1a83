/*
 * Spends the moves left at the end of a level in one of three ways: bombs, rockets or swaps played
 * by the game. Each bonus does its work in Logic, a routine that burns moves as it goes, while
 * IsComplete judges from the session whether anything is left to do. One run need not use up the
 * moves: an airstrike is capped by bombsCount, and auto-play makes a single swap. Flying effects
 * report back through onReach, so Logic waits for them before it ends.
 */
#include "rules/bonuses/completion_bonuses.h"

#include <algorithm>

#include "board/effects/strike_effect.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/tuning.h"
#include "core/content/object_tag.h"
#include "core/random/picks.h"
#include "core/utils/collections.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "rules/swap/match_three_swap_rule.h"

namespace {

constexpr float scoreDelay = 0.032f;         // seconds after a flight lands
constexpr float settleBeforeBlasts = 0.05f;  // seconds
constexpr float rocketInterval = 0.1f;
constexpr float rocketPoll = 0.3f;
const Vec2 rocketStart{4, 12};  // in cells from the target
constexpr int autoPlaySpeed = 10;
constexpr int stuckMovePoints = 10;
constexpr float stuckMoveInterval = 0.1f;

SessionInfo& Session() {
    return *SessionInfo::current;
}

bool IsRowOrColumnBomb(const Ref<IChip>& bomb) {
    return bomb.Is<ILineBomb>() && (bomb->shortName == "hB" || bomb->shortName == "vB");
}

/// The scene object that the level screen knows by that name, if it shows one.
Ref<SceneObject> SceneObjectNamed(const std::string& name) {
    Ref<SceneObject> found = ObjectTag::GetFirst<SceneObject>(name);
    // A listener may put another object in place of the tagged one. The callback writes to a local
    // variable, so it must be called before the listener returns and not be kept.
    if (Project::onSceneObjectAccess)
        Project::onSceneObjectAccess(name, [&found](Ref<SceneObject> object) { found = object; });
    return found;
}

/// Leaves `count` of them, chosen at random.
template <class T>
void ThinOut(std::vector<T>& list, int count) {
    // Ten entries and a count of 3 mean seven random removals. The rest keep their order, and a
    // negative count empties the list.
    while (std::ssize(list) > std::max(0, count))
        list.erase(list.begin() + RandomExtensions::GetRandomIndex(std::ssize(list)));
}

}  // namespace

// ---- Bombs

void BombsBonus::Fields(FieldList& fields) {
    CompleteBonus::Fields(fields);
    fields("bombTypes", bombTypes)("nodeEffect", nodeEffect);
}

bool BombsBonus::IsComplete() const {
    // The first test also covers a bonus whose templates were all filtered out by Logic, which
    // could otherwise place nothing.
    return bombTypes.empty() || (Session().OutOfLimit() && isCompleted);
}

Routine BombsBonus::AddBonusScorePoint(int point, float delay) {
    co_await Seconds(delay);
    Session().AddScorePoint(point);
}

Routine BombsBonus::Logic() {
    isCompleted = false;
    const int moves = Session().GetMovesCount();
    const Ref<SceneObject> emitter = SceneObjectNamed("MovesCounter");

    std::vector<Ref<Slot>> targets = Utils::Where(
        *Slot::allActive, [](const Ref<Slot>& cell) { return !cell->block && cell->chip().Is<IDefaultSlotContent>(); });
    // At most one cell for each move: 5 moves and 3 suitable cells give three bombs in this run.
    ThinOut(targets, moves);
    // Thinning keeps the board's order, so the cells are shuffled to make the bombs land in random
    // order.
    targets = Utils::Unsort(targets);
    bombTypes = Utils::Where(bombTypes, IsRowOrColumnBomb);

    if (targets.empty()) {
        // Nothing left to turn into a bomb: the moves go up with the bombs that are there.
        while (Session().BurnMove()) {
        }
    }

    // Filled before the first flight, since each landing takes its cell out and the wait below
    // ends when none is left.
    waiting = targets;
    const float interval = Match3GoalVariableAsset::Current().bonusBombEmitInterval;
    for (const Ref<Slot>& cell : targets) {
        // Without a template or a moves counter on the screen there is no flight, and the bomb is
        // placed at once, unrewarded.
        const Ref<IEffect> flight = nodeEffect && emitter ? IEffect::Emit(nodeEffect, emitter->Position()) : nullptr;
        if (const Ref<StrikeEffect> strike = flight.As<StrikeEffect>()) {
            strike->SetTarget(cell->Position());
            // The effect's earlier handlers are dropped, so that reaching the target runs just the
            // one added here.
            strike->onReach.Clear();
            strike->onReach.Add(*this, [this, cell] { PlaceBomb(cell, true); });
            strike->Play();
        } else {
            PlaceBomb(cell, false);
        }
        Session().BurnMove();
        co_await Seconds(interval);
    }
    co_await Until([this] { return waiting.empty(); });

    if (const Ref<LevelRule>& rule = Session().rule) ++rule->matchDate;
    co_await Seconds(settleBeforeBlasts);
    co_await StartRoutine(Explosions());
}

void BombsBonus::PlaceBomb(const Ref<Slot>& cell, bool rewarded) {
    // Comes before the early returns: a cell left in the list would keep Logic waiting for ever.
    std::erase(waiting, cell);
    const Ref<IChip> kind = Utils::GetRandom(bombTypes);
    if (!kind || !cell) return;
    const Ref<ISlotContent> bomb = FieldAssistant::main->Add(Ref<ISlotContent>(kind), cell, ItemColor::Unknown);
    if (!rewarded || !bomb) return;
    // Runs as a routine of its own, so the landing does not wait for the points. Only bombs that
    // flew in earn them and are announced.
    StartRoutine(AddBonusScorePoint(pointsPerBomb, scoreDelay));
    Project::onBombGenerated.Invoke(*kind, *bomb);
}

Routine BombsBonus::Explosions() {
    // The list is taken once, so bombs that appear during the blasts are not set off here.
    const std::vector<Ref<ISlotContent>> bombs = ILiveContent::GetAll<ISlotContent>(
        [](ISlotContent& content) { return dynamic_cast<IBomb*>(&content) && content.isActiveContent(); });
    const float interval = Match3GoalVariableAsset::Current().bonusBombExplodeInterval;
    int done = 0;
    // From the top of the rows in play down: on a deep level, those of its window.
    const area window = Session().activeArea;
    for (int y = window.up(); y >= window.down(); --y) {
        for (const Ref<ISlotContent>& bomb : bombs) {
            // Checked anew at each visit, because a blast during the pauses can remove a bomb or
            // its slot.
            if (!bomb || !bomb->slot || bomb->slot->position.y != y) continue;
            // Counts bombs that are already going off too, so that the comparison with the full
            // list can still recognise the last one.
            ++done;
            // An earlier blast may have set this one off already.
            if (bomb->destroying) continue;
            bomb.As<IBomb>()->Explode();
            // No pause after the last one: the win comes as it goes.
            if (done < std::ssize(bombs)) co_await Seconds(interval);
        }
    }
    isCompleted = true;
}

// ---- Airstrike

void AirstrikeBonus::Fields(FieldList& fields) {
    CompleteBonus::Fields(fields);
    fields("bombsCount", bombsCount)("rocketEffect", rocketEffect);
}

bool AirstrikeBonus::IsComplete() const {
    return Session().GetMovesCount() < 1;
}

Routine AirstrikeBonus::Logic() {
    std::vector<Ref<Slot>> cells = Slot::allActive->values();
    // With 12 moves and bombsCount 8, eight rockets fly and four moves remain for a further run.
    ThinOut(cells, std::min(Session().GetMovesCount(), bombsCount));
    // The largest x + y goes first: a cell at (7, 8) is hit before one at (0, 8), so the strike
    // sweeps away from the top right.
    std::ranges::sort(cells, std::greater{}, [](const Ref<Slot>& cell) { return cell->x() + cell->y(); });

    std::vector<Ref<IEffect>> rockets;
    for (const Ref<Slot>& cell : cells) {
        const Vec2 from = cell->Position() + rocketStart * Project::main->slot_offset;
        const Ref<StrikeEffect> rocket = IEffect::Emit(rocketEffect, from).As<StrikeEffect>();
        if (!rocket) {
            // Without a rocket to wait for, the hit comes at once and with no pause, but still
            // costs its move.
            Hit(cell);
            continue;
        }
        rocket->SetTarget(cell->Position());
        rocket->onReach.Add(*this, [this, cell] { Hit(cell); });
        rocket->Play();
        rockets.emplace_back(rocket);
        co_await Seconds(rocketInterval);
    }
    if (const Ref<LevelRule>& rule = Session().rule) ++rule->matchDate;
    // Relies on a Ref testing false once its effect is gone. The landings burn the moves, so
    // ending earlier would leave the count too high for IsComplete.
    while (Utils::Contains(rockets, [](const Ref<IEffect>& rocket) { return static_cast<bool>(rocket); }))
        co_await Seconds(rocketPoll);
}

void AirstrikeBonus::Hit(const Ref<Slot>& cell) {
    // Burnt before the null check, so that a rocket whose cell has vanished still uses up its
    // move.
    Session().BurnMove();
    if (!cell) return;
    cell->Hit({});
    const HitContextPtr context = HitContext::Make(HitReason::BombExplosion, 0);
    // The neighbours share one context as parts of the same blast. Places without an active slot,
    // such as those beyond the edge, are skipped.
    for (const Side side : Utils::allSides)
        if (const Ref<Slot>& near = Slot::allActive->Get(cell->position + side)) near->Hit(context);
}

// ---- Auto-play

bool AutoPlayBonus::IsComplete() const {
    return Session().GetMovesCount() < 1;
}

bool AutoPlayBonus::IsCompatibleWith(const Ref<LevelRule>& rule) const {
    return rule.Is<MatchThreeSwapRule>();
}

Routine AutoPlayBonus::Logic() {
    Time::SetScale(autoPlaySpeed);
    // Moves are looked for only when nothing holds gravity back any more.
    co_await While([] { return !ISlotContent::gravityLockers.empty(); });

    const Ref<MatchThreeSwapRule> rule = Session().rule.As<MatchThreeSwapRule>();
    if (!rule) co_return;
    std::vector<MatchThreeSwapRule::Move> moves = rule->FindMoves();
    // One shuffle is tried on a board without moves. If that does not help, the moves are cashed
    // in below: 4 of them give 40 points, one every 0.1 seconds of game time.
    if (moves.empty() && rule->Shuffle(false)) moves = rule->FindMoves();
    if (moves.empty()) {
        while (Session().BurnMove()) {
            Session().AddScorePoint(stuckMovePoints);
            co_await Seconds(stuckMoveInterval);
        }
        co_return;
    }

    // Ranked by potencial alone; the open goals do not count here, unlike in the AI player's
    // choice.
    const MatchThreeSwapRule::Move best =
        Utils::GetMax(moves, [](const MatchThreeSwapRule::Move& move) { return move.potencial; });
    Session().BurnMove();
    // Awaited, so that this run ends only after its swap. Each run burns one move, and the next
    // searches the changed board afresh.
    co_await StartRoutine(rule->SwapByPlayerRoutine(Slot::all->Get(best.from), Slot::all->Get(best.to)));
}
