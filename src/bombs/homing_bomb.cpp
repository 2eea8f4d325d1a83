/*
 * Picks cells by their worth to the open goals and sends flying projectiles that strike them.
 * `FindTargets` scores the cells, `TakeBest` draws from the shuffled list, and `Launch` claims the
 * cell in the shared `stack` before it emits a `JamNodeEffect`. That effect gets its data through
 * `Setup`, which has to come before `Play`, and then runs `Fly`, `Arrive` and `Land` in one
 * routine. `Arrive` gives the claim back through `onTargetKilled`. The bomb does not wait for the
 * flight, so the target, the carried template and the colour are handed over at launch.
 */
#include "bombs/homing_bomb.h"

#include <cmath>

#include "board/bindings/set_sprite_color.h"
#include "board/contents/ingredient_chip.h"
#include "board/field_assistant.h"
#include "bombs/line_bomb.h"
#include "core/content/content.h"
#include "core/random/picks.h"
#include "core/utils/collections.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"
#include "rules/session/session_info.h"

namespace {

constexpr int projectilesOfTwo = 4;
constexpr float nearFlight = 2;             // world units; a flight shorter than this
constexpr float nearFlightDuration = 0.5f;  // takes this many seconds
constexpr float highlightScale = 0.6f;
constexpr float arrivedDistance = 0.01f;  // world units
constexpr int cargoOrder = 11;            // over the moth
const Vec2 cargoHang{0, -0.42f};          // world units below the moth

/// The best cell, taken out of the candidates. Among equals the random order decides.
Ref<Slot> TakeBest(RocketChip::Targets& candidates) {
    if (candidates.empty()) return {};
    // The winner is copied before it is erased. Taking it out makes repeated calls give different
    // cells: from scores 3, 5 and 5 the first two calls return the fives, the third the three, and
    // a fourth an empty reference.
    const auto best = Utils::GetMax(candidates, [](const auto& candidate) { return candidate.second; });
    std::erase(candidates, best);
    return best.first;
}

}  // namespace

// ---- The bomb

void RocketChip::Fields(FieldList& fields) {
    Colored::Fields(fields);
    fields("awakeEffect", awakeEffect)("mixingNodeEffect", mixingNodeEffect)("mixingPriority", mixingPriority);
}

// The bomb strikes its own cell and leaves the rest to that hit. Once it has no cell, the call
// does nothing.
void RocketChip::Explode() {
    if (slot) slot->HitAndScore();
}

// The worth of a cell is the sum of what the open goals assess for it. Cells worth 0 stay in the
// list, so a target is found even when no goal gains from one. With `any` false only chips that
// are not bombs remain; `Destroying` and `Mixing` both pass true.
RocketChip::Targets RocketChip::FindTargets(bool any) const {
    const SessionInfo& session = *SessionInfo::current;
    const std::vector<Ref<ILevelGoal>> open =
        Utils::Where(session.GetGoals(), [](const Ref<ILevelGoal>& goal) { return !goal->IsComplete(); });
    const int now = session.rule ? session.rule->matchDate : 0;

    Targets targets;
    for (const Ref<Slot>& cell : *Slot::allActive) {
        const Ref<ISlotContent> content = cell->GetCurrentContent();
        if (cell == slot || Utils::Has(*stack, cell) || !content) continue;
        // Fruit leaves only through its exit, and nothing breaks a wall block.
        if (content.Is<IngredientChip>() || cell->block.Is<IWall>()) continue;
        if (content.Is<ICannotDestroyByBomb>() || content.Is<ICannotDestroyByJam>()) continue;
        // A lit torch takes nothing more from a hit: a bomb sent there would be wasted.
        if (const Ref<ISpendable> spendable = content.As<ISpendable>(); spendable && spendable->IsSpent()) continue;
        if (!any && (!content.Is<IChip>() || content.Is<IBomb>())) continue;
        // Content born at the current match date is passed over: at date 7, content of date 7 is
        // left out and content of date 6 stays.
        if (content->birthDate == now) continue;
        int score = 0;
        for (const Ref<ILevelGoal>& goal : open) score += goal->GetAssess(*cell);
        targets.emplace_back(cell, score);
    }
    return targets;
}

RocketChip::Targets RocketChip::FilterByBagAndKey(const Targets& targetList, bool horizontal, bool vertical) {
    const auto holdsBag = [](const Ref<Slot>& cell) {
        return Utils::Contains(cell->Content(), [](const Ref<ISlotContent>& content) { return content.Is<IKeyBag>(); });
    };
    Targets kept = Utils::Where(targetList, [&](const auto& candidate) { return holdsBag(candidate.first); });
    // A neighbour counts only if it is a candidate itself, so a bag in a claimed cell adds
    // nothing.
    const auto isKept = [&](const Ref<Slot>& cell) {
        return cell && Utils::Contains(kept, [&](const auto& candidate) { return candidate.first == cell; });
    };
    // Scores are raised in a copy while the neighbours are looked up in `kept`. With three bags of
    // score 2 in a row and `horizontal` set, the middle one rises to 4 and the outer ones to 3.
    Targets raised = kept;
    for (auto& [cell, score] : raised) {
        if (horizontal)
            score +=
                static_cast<int>(isKept(cell->Near(Side::Left))) + static_cast<int>(isKept(cell->Near(Side::Right)));
        if (vertical)
            score +=
                static_cast<int>(isKept(cell->Near(Side::Top))) + static_cast<int>(isKept(cell->Near(Side::Bottom)));
    }
    return raised;
}

// Gives the claim back. If the claims were cleared during the flight, the erase finds nothing and
// changes nothing.
void RocketChip::OnTargetKilled(const Ref<Slot>& cell) {
    std::erase(*stack, cell);
}

void RocketChip::Launch(const Ref<Slot>& target, const Ref<IChip>& carried, Vec2 from) {
    stack->push_back(target);
    const Ref<IEffect> effect = IEffect::Emit(mixingNodeEffect, from);
    const Ref<JamNodeEffect> projectile = effect ? effect->GetComponent<JamNodeEffect>() : nullptr;
    if (!projectile) return;
    projectile->Setup(target, carried, color());
    projectile->onTargetKilled = &RocketChip::OnTargetKilled;
    if (ItemColorUtils::IsPhysicalColor(color())) projectile->Repaint(color());
    projectile->Play();
}

Routine RocketChip::Destroying() {
    Targets candidates = Utils::Unsort(FindTargets(true));
    // Without a target the bomb still plays its end and launches nothing.
    if (const Ref<Slot> target = TakeBest(candidates)) Launch(target, {}, Position());
    Play("Destroying");
    co_return;
}

// Chooses the targets first and launches afterwards. Each pick leaves the candidates, so two
// homing bombs send their projectiles to different cells, and fewer than four when the candidates
// run out. With another partner, or none, one projectile flies.
Routine RocketChip::Mixing(Pin<IChip> secondChip) {
    const Ref<Slot> partnerCell = secondChip ? secondChip->slot : Ref<Slot>{};
    Targets candidates = Utils::Where(FindTargets(true), [&](const auto& candidate) {
        return candidate.first != partnerCell && candidate.first != slot;
    });
    candidates = Utils::Unsort(candidates);

    std::vector<Ref<Slot>> chosen;
    Ref<IChip> carried;
    if (secondChip && dynamic_cast<RocketChip*>(secondChip.Get())) {
        while (std::ssize(chosen) < projectilesOfTwo && !candidates.empty()) chosen.push_back(TakeBest(candidates));
    } else {
        // A line bomb is carried where it opens the most bags: to a bag with bags beside it along its line.
        if (const auto* line = dynamic_cast<CrossBomb*>(secondChip.Get())) {
            const LineDirections& ways = line->Directions();
            // A line counts only when it runs both ways: `left` without `right` does not make it
            // horizontal.
            Targets bags = FilterByBagAndKey(candidates, ways.left && ways.right, ways.top && ways.bottom);
            // With no bag among the candidates the whole list stays, so the line bomb still goes
            // to the best cell.
            if (!bags.empty()) candidates = std::move(bags);
        }
        if (const Ref<Slot> best = TakeBest(candidates)) chosen.push_back(best);
        // The template is carried and not the partner itself, so the flight does not depend on a
        // chip that the mix uses up.
        if (secondChip && secondChip->original) carried = secondChip->original->GetComponent<IChip>();
    }

    Play("Destroying");
    for (const Ref<Slot>& target : chosen) Launch(target, carried, Position());
    co_await NextFrame();
}

Routine RocketChip::RocketChipStackCleaner::React() {
    stack->clear();
    co_return;
}

// ---- The projectile

void JamNodeEffect::Fields(FieldList& fields) {
    IEffect::Fields(fields);
    fields("butterfly", butterfly)("destroyEffect", destroyEffect)("duration", duration)("moveCurve", moveCurve)(
        "scaleCurve", scaleCurve)("delayToFly", delayToFly)("frequency", frequency);
}

void JamNodeEffect::Setup(const Ref<Slot>& target, const Ref<IChip>& carried, ItemColor launchColor) {
    slot = target;
    bombReference = carried;
    color = launchColor;
}

void JamNodeEffect::Launch() {
    startPosition = Owner().Position();
    const Vec2 goal = slot ? slot->Position() : startPosition;
    // Overrides the duration of this projectile: a target 1.5 units away takes 0.5 seconds,
    // whatever `duration` was set to.
    if (Distance(startPosition, goal) < nearFlight) duration = nearFlightDuration;
    // The angle is measured from the right, hence the 90 degrees taken off: a target straight
    // above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
    const Vec2 way = goal - startPosition;
    // The picture points up.
    Owner().SetRotation(std::atan2(way.y, way.x) * 180 / pi - 90);
    time = 0;

    ShowCargo();
    if (const Ref<SceneObject> highlight = Owner().Find("Highlight")) {
        // The glow marks the start, so a copy goes onto the board, where it does not fly along.
        // Its local scale is set after the change of parent because it is relative to that parent.
        const Ref<SceneObject> copy = Instantiate(*highlight);
        copy->SetActive(true);
        FieldAssistant::main->PutOnBoard(*copy);
        copy->SetPosition(startPosition);
        copy->SetLocalScale(highlightScale);
        if (const Ref<JamHighlightEffect> glow = copy->GetComponent<JamHighlightEffect>()) glow->Play();
    }
    playing = true;
    StartRoutine(Fly());
}

void JamNodeEffect::ShowCargo() {
    // The moth holds up the bomb that it carries, in its own colour, so that the player sees what is coming.
    const Ref<SceneObject> cargo = Owner().Find("Cargo");
    if (!cargo) return;
    // A picture left from an earlier launch goes first, also when this flight carries nothing;
    // otherwise the old one would still be shown.
    if (const Ref<SceneObject> earlier = cargo->Find("Carried")) earlier->DestroyNow();
    const Ref<SceneObject> icon = bombReference ? bombReference->Owner().Find("Icon") : nullptr;
    if (!icon) return;
    const Ref<SceneObject> carried = Instantiate(*icon, cargo);
    carried->name = "Carried";
    carried->SetLocalPosition(Vec2(0));
    for (const Ref<Drawable>& drawable : carried->GetComponentsInChildren<Drawable>(Search::WithInactive))
        drawable->sorting = {SortingLayer::Effects, cargoOrder};
    SetSpriteColor::SetAll(*carried, color);
    HoldCargo();
}

// Sets the world rotation and position, which the turn of the projectile would otherwise decide.
// `Fly` therefore calls it after each move.
void JamNodeEffect::HoldCargo() {
    // Upright and hanging below the moth, whichever way it flies.
    if (const Ref<SceneObject> cargo = Owner().Find("Cargo")) {
        cargo->SetRotation(0);
        cargo->SetPosition(Owner().Position() + cargoHang);
    }
}

// Moves the projectile frame by frame until its time is up or it is within `arrivedDistance` of
// the goal, then strikes and lands. Without a target the goal is the start, so it arrives at once.
Routine JamNodeEffect::Fly() {
    while (true) {
        // Read anew in every frame, so the path bends along if the cell moves.
        const Vec2 goal = slot ? slot->Position() : startPosition;
        if (Distance(Owner().Position(), goal) > arrivedDistance) {
            if (time <= duration) {
                const float progress = time / duration;
                const float moved = moveCurve.Evaluate(progress);
                // The position on the straight way is shifted by a full sine wave. With
                // `frequency` 0.3 the projectile is 0.3 below the line at a quarter of the way, on
                // it at half, and 0.3 above it at three quarters.
                const Vec2 along = Lerp(startPosition, goal, Clamp01(moved));
                Owner().SetPosition(along - Vec2(0, std::sin(moved * 2 * pi) * frequency));
                Owner().SetLocalScale(scaleCurve.Evaluate(progress));
            } else {
                Owner().SetPosition(goal);
            }
            HoldCargo();
            time += Time::Delta();
            if (time <= duration) {
                co_await NextFrame();
                continue;
            }
        }
        break;
    }
    // `IsPlaying` turns false before the strike, while `IsComplete` stays false until `Land` is
    // through; the two are not opposites.
    playing = false;
    Arrive();
    co_await Land();
}

void JamNodeEffect::Arrive() {
    const Vec2 goal = slot ? slot->Position() : Owner().Position();
    if (const Ref<IEffect> burst = IEffect::Emit(destroyEffect, goal)) {
        if (ItemColorUtils::IsPhysicalColor(color)) burst->Repaint(color);
        burst->Play();
    }
    // The burst is shown even if the cell has gone during the flight, but there is nothing left to
    // hit.
    if (!slot || !slot->IsAlive()) return;

    // The claim is released before the hit, so a homing bomb that this strike sets off may aim at
    // the cell again.
    if (onTargetKilled) onTargetKilled(slot);
    slot->HitAndScore(HitContext::Make(slot, HitReason::PointExplosion, 0));
    if (!bombReference) return;

    // The carried bomb goes off in the cell without becoming its chip.
    const Ref<ISlotContent> carried = Content::Emit(Ref<ISlotContent>(bombReference));
    carried->Owner().SetParent(slot->Owner(), false);
    // The cell has to be set before the hit below, because a bomb works out what it strikes from
    // its `slot`.
    carried->slot = slot;
    ISlotContent::Repaint(carried, color);
    carried->Owner().SetLocalPosition(Vec2(0));
    carried->Owner().SetLocalScale(1);
    carried->Hit({});
}

Routine JamNodeEffect::Land() {
    // Scale 0 hides the projectile. The object has to live on, as this routine still waits.
    Owner().SetLocalScale(0);
    const auto settled = [] {
        const Ref<LevelRule> rule = LevelRule::Current();
        return !rule || rule->GetMode() == PlayingMode::Wait || SessionInfo::current->GetMovesCount() == 0 ||
               rule->TargetIsReached();
    };
    co_await Until(settled);
    // The rule is looked up again, since the level may have ended during the wait.
    if (const Ref<LevelRule> rule = LevelRule::Current()) rule->SetMode(PlayingMode::Matching);
    isCompleted = true;
}

// ---- The glow at the start

void JamHighlightEffect::Fields(FieldList& fields) {
    fields("clip", clip)("killOnAfter", killOnAfter);
}

void JamHighlightEffect::Play() {
    StartRoutine(Logic());
}

Routine JamHighlightEffect::Logic() {
    // Without a player there is no clip to wait for, and the glow goes at once if `killOnAfter` is
    // set.
    if (const Ref<ClipPlayer> player = GetComponent<ClipPlayer>()) {
        player->Play(clip);
        co_await Seconds(player->Length(clip));
    }
    if (killOnAfter) Owner().Destroy();
}
