/*
 * Plays the strikes of colour bombs and deals their hits at the right moments. For one colour,
 * each `Logic` shoots lightning at the targets, puts a copy of the partner bomb into each cell
 * reached if the partner was a bomb, and then has `StrikeAll` hit the cells. For two colour bombs,
 * the hits spread in rings from `Waves`, or follow pairs of bolts column by column. Bolts report
 * back through `onReach`, and counters shared between `Logic` and `Reached` tell when the next
 * phase may start. `isCompleted` is set once the hits are under way, which releases the waiting
 * bomb, and the effect kills itself after that.
 */
#include "bombs/color_bomb_effects.h"

#include <algorithm>

#include "board/bindings/content_animator.h"
#include "board/bindings/content_sound.h"
#include "board/field_assistant.h"
#include "board/tuning.h"
#include "bombs/color_bomb.h"
#include "bombs/homing_bomb.h"
#include "bombs/lightning.h"
#include "bombs/line_bomb.h"
#include "core/content/content.h"
#include "core/random/picks.h"
#include "core/utils/collections.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "rules/host/level_host.h"
#include "rules/session/session_info.h"

namespace {

// Seconds.
constexpr float beamOpening = 0.5f;
constexpr float beamInterval = 0.05f;
constexpr float beamsLinger = 0.4f;
constexpr float beamsWithdraw = 0.2f;
// How long a colour bomb caught in the waves is held back before it is hit; other contents are hit
// at once.
constexpr float colorBombWait = 1;
constexpr float colorBombWaitAfterLightning = 1.8f;
constexpr float dotLinger = 0.5f;
constexpr float lastLightningPause = 0.01f;
// Must stay longer than `colorBombWaitAfterLightning`: those delayed hits run as routines of the
// effect, which kills itself after this wait. As it is, a hit due 1.8 seconds after the last bolt
// comes before the end at about 2.
constexpr float otherColorBombsWait = 2;
constexpr float explosionScale = 0.5f;

bool IsPhysical(ItemColor color) {
    return ItemColorUtils::IsPhysicalColor(color);
}

/// Line and homing bombs go off one after another; the others all at once.
float PauseFor(const Ref<IChip>& bombReference, float pause) {
    return bombReference.Is<CrossBomb>() || bombReference.Is<RocketChip>() ? pause : 0;
}

void KillIfAlive(const Ref<IEffect>& effect) {
    if (effect) effect->Kill();
}

// May return an empty reference, so whoever keeps the result has to test it, as `KillIfAlive`
// does.
Ref<IEffect> ShowAt(const Ref<IEffect>& reference, Vec2 position) {
    const Ref<IEffect> effect = IEffect::Emit(reference, position);
    if (effect) effect->Play();
    return effect;
}

}  // namespace

// ---- A strike of one colour

void CakeMixEffect::Play(Ref<IChip> bombReference, ItemColor targetColor, std::vector<Ref<Slot>> targets,
                         HitContextPtr /*context*/) {
    IEffect::Play();
    StartRoutine(Logic(std::move(bombReference), targetColor, std::move(targets)));
}

// How long a strike lasts depends on the number of targets, so a fixed lifetime must not end it.
// Each `Logic` calls `Kill` itself instead.
void CakeMixEffect::Launch() {
    isCompleted = false;
    killAfterLifetime = false;
}

// Picks the template to put into one cell. It is empty for a plain gem or a colour bomb, and the
// partner's own template for bombs other than line bombs. A line bomb gets a random template of
// its sort: a partner that does not fire a cross yields "hB" or "vB", drawn anew for each cell, so
// one strike can mix the two. If no template fits, the partner's own is used.
Ref<IChip> CakeMixEffect::BombFor(const Ref<IChip>& bombReference) {
    if (!bombReference.Is<IBomb>() || bombReference.Is<NodeBomb>()) return {};
    const Ref<CrossBomb> line = bombReference.As<CrossBomb>();
    if (!line) return bombReference;

    const bool cross = line->Directions().FiresCross();
    const auto sameSort = [cross](CrossBomb& candidate) {
        return cross ? candidate.shortName == "XB" : candidate.shortName == "hB" || candidate.shortName == "vB";
    };
    const Ref<CrossBomb> chosen = Utils::GetRandom(Content::GetTemplateList<CrossBomb>(sameSort));
    return chosen ? Ref<IChip>(chosen) : bombReference;
}

void CakeMixEffect::AddBomb(const Ref<Slot>& slot, const Ref<IChip>& bombReference, ItemColor color) {
    // The old content is detached and hidden, not hit, so the bomb finds the slot free and the
    // gem's removal does not count as a strike.
    if (const Ref<ISlotContent> replaced = slot->GetCurrentContent()) {
        slot->DetachContent(replaced);
        replaced->Hide();
    }
    if (const Ref<ISlotContent> bomb = FieldAssistant::main->Add(bombReference, slot, color)) --bomb->birthDate;
}

// Does nothing for a partner that is no bomb, which lets the callers use it for plain strikes too.
void CakeMixEffect::PlaceBomb(const Ref<Slot>& cell, const Ref<IChip>& bombReference, ItemColor color) {
    if (const Ref<IChip> bomb = BombFor(bombReference); bomb && cell) AddBomb(cell, bomb, color);
}

// `targets` is the same list that had its slots switched off before the effect began, and this is
// where they are switched on again.
Routine CakeMixEffect::StrikeAll(Ref<IChip> bombReference, std::vector<Ref<Slot>> targets, float pause) {
    const HitReason reason = bombReference.Is<IBomb>() ? HitReason::BombExplosion : HitReason::PointExplosion;
    const float wait = PauseFor(bombReference, pause);
    for (const Ref<Slot>& cell : targets) {
        if (cell) {
            // Comes before the hit, because an inactive slot takes none. A slot that has meanwhile
            // dropped out of `allActive`, or been replaced there, stays inactive.
            cell->isActiveSlot = Slot::allActive->Get(cell->position) == cell;
            cell->HitAndScore(HitContext::Make(cell, reason, 0));
        }
        // The pause also follows the last cell: five line bombs at 0.1 seconds take 0.5 in all,
        // and the caller goes on after that.
        if (wait > 0) co_await Seconds(wait);
    }
}

// Returns the bolt without playing it, so that the caller can set `onReach` first. With a colour
// that is not physical the bolt keeps the look of its template.
Ref<LightingEffect> CakeMixEffect::ShootAt(const Ref<IEffect>& lightning, Vec2 from, Vec2 to, ItemColor color) {
    const Ref<IEffect> emitted = IEffect::Emit(lightning, from);
    Ref<LightingEffect> beam = emitted ? emitted->GetComponent<LightingEffect>() : nullptr;
    if (!beam) return {};
    if (IsPhysical(color)) beam->Repaint(color);
    beam->SetTarget(to);
    return beam;
}

// False means that no bolt was made and `reached` will not be called. Callers must not count such
// a cell, or their wait for the counter would never end.
bool CakeMixEffect::ShootBolt(const Ref<IEffect>& lightning, const Ref<Slot>& cell, ItemColor color,
                              std::function<Routine(Pin<LightingEffect>)> reached) {
    const Ref<LightingEffect> bolt = ShootAt(lightning, Owner().Position(), cell->Position(), color);
    if (!bolt) return false;
    // The bolt may arrive after this effect is gone, hence the test of `self`. `reached` then runs
    // as a routine of this effect, not of the bolt.
    bolt->onReach = [self = Ref(this), bolt, reached = std::move(reached)] {
        if (self) self->StartRoutine(reached(bolt));
    };
    bolt->Play();
    return true;
}

void CakeMixEffectV1::Fields(FieldList& fields) {
    CakeMixEffect::Fields(fields);
    fields("iconAnim", iconAnim)("lightBeamEffect", lightBeamEffect)("awakePS", awakePS)(
        "destoryEffect", destoryEffect)("lineBombDelayForHit", lineBombDelayForHit);
}

// The cells are struck together after the last beam, not as each beam lands. With 12 targets the
// first hit comes after 0.5 + 12 × 0.05 + 0.4 + 0.2 = 1.7 seconds.
Routine CakeMixEffectV1::Logic(Ref<IChip> bombReference, ItemColor targetColor, std::vector<Ref<Slot>> targets) {
    if (sound) sound->Play("ReadyMix");
    if (iconAnim) {
        iconAnim->Play("CakeMix_Awake");
        iconAnim->Queue("CakeMix_Idle");
    }
    if (awakePS) awakePS->Play();
    for (const Ref<IEffect>& part : Owner().GetComponentsInChildren<IEffect>()) part->Play();
    co_await Seconds(beamOpening);

    std::vector<Ref<LightingEffect>> beams;
    for (const Ref<Slot>& cell : targets) {
        if (!cell) continue;
        const Ref<LightingEffect> beam = ShootAt(lightBeamEffect, Owner().Position(), cell->Position(), targetColor);
        if (!beam) continue;
        beam->onReach = [self = Ref(this), cell, bombReference, targetColor] {
            if (self) self->PlaceBomb(cell, bombReference, targetColor);
        };
        // Replaces the beam's explosion callback with one that does nothing; the hits come from
        // `StrikeAll` below.
        beam->onExplode = [] {};
        beam->Play();
        beams.push_back(beam);
        co_await Seconds(beamInterval);
    }
    co_await Seconds(beamsLinger);
    if (iconAnim) iconAnim->Play("CakeMix_Destroy");
    // Each beam withdraws in a routine of its own, so they go side by side and one short wait
    // covers them all.
    for (const Ref<LightingEffect>& beam : beams)
        if (beam) beam->StartRoutine(beam->Destroying());
    co_await Seconds(beamsWithdraw);

    // Takes the whole list, so a cell for which no beam could be made is struck as well.
    co_await StrikeAll(bombReference, targets, lineBombDelayForHit);
    // Set before the closing animation, so the bomb that waits for this effect can finish while
    // the icon still plays.
    isCompleted = true;
    if (awakePS) awakePS->Stop();
    ShowAt(destoryEffect, Owner().Position());
    while (iconAnim && iconAnim->IsPlaying()) co_await NextFrame();
    Kill();
}

void CakeMixEffectV2::Fields(FieldList& fields) {
    CakeMixEffect::Fields(fields);
    fields("lightningTemplate", lightningTemplate)("dotTemplate", dotTemplate)(
        "delayToEmitLightning", delayToEmitLightning)("intervalEmitLightning", intervalEmitLightning)(
        "keepLightningTime", keepLightningTime)("delayAfterLightningsDead", delayAfterLightningsDead)(
        "killAfterTargetsExplode", killAfterTargetsExplode)("delayToExplodeBomb", delayToExplodeBomb);
}

// Bolts leave one by one, and each holds and withdraws on its own clock. The strike waits until
// the last has withdrawn and its cell has received its bomb.
Routine CakeMixEffectV2::Logic(Ref<IChip> bombReference, ItemColor targetColor, std::vector<Ref<Slot>> targets) {
    lightningCount = 0;
    readyToExplode = false;
    if (sound) sound->Play("ReadyMix");
    co_await Seconds(delayToEmitLightning);

    for (const Ref<Slot>& cell : targets) {
        // May hold a bare `this`, since `ShootBolt` calls it only after testing that the effect
        // still exists.
        const auto reached = [this, cell, bombReference, targetColor](Pin<LightingEffect> bolt) {
            return Reached(std::move(bolt), cell, bombReference, targetColor);
        };
        if (!cell || !ShootBolt(lightningTemplate, cell, targetColor, reached)) continue;
        ++lightningCount;
        co_await Seconds(intervalEmitLightning);
    }
    // Read only after the loop: early bolts may already be gone while later ones are still to be
    // shot, so a count of 0 inside the loop would not mean the end.
    co_await Until([this] { return lightningCount <= 0; });
    co_await Seconds(delayAfterLightningsDead);
    // Releases the `Reached` routines that still hold their dots, so the dots vanish as the strike
    // begins.
    readyToExplode = true;

    co_await StrikeAll(bombReference, targets, delayToExplodeBomb);
    co_await Seconds(killAfterTargetsExplode);
    isCompleted = true;
    Kill();
}

Routine CakeMixEffectV2::Reached(Pin<LightingEffect> lightning, Ref<Slot> cell, Ref<IChip> bombReference,
                                 ItemColor color) {
    const Ref<IEffect> dot = ShowAt(dotTemplate, cell->Position());
    co_await Seconds(keepLightningTime);
    // The bolt may have ended by itself during the wait above.
    if (lightning->IsAlive()) co_await lightning->Destroying();
    PlaceBomb(cell, bombReference, color);
    // Has to follow `PlaceBomb`. `Logic` strikes once the count is 0, and each cell must hold its
    // bomb by then.
    --lightningCount;
    co_await Until([this] { return readyToExplode; });
    KillIfAlive(dot);
}

void CakeMixEffectV3::Fields(FieldList& fields) {
    CakeMixEffect::Fields(fields);
    fields("lightningTemplate", lightningTemplate)("dotTemplate", dotTemplate)(
        "delayToEmitLightning", delayToEmitLightning)("keepLightningTime", keepLightningTime)(
        "delayToExplodeBomb", delayToExplodeBomb)("killAfterTargetsExplode", killAfterTargetsExplode);
}

// All bolts leave at once, and two counters split the wait. With three bolts both start at 3;
// `lightningReachCount` falls to 0 as they arrive, then all are held for `keepLightningTime`,
// counted from the last arrival. After `readyToExplode` they withdraw together, and
// `lightningCount` falls to 0 before the strike.
Routine CakeMixEffectV3::Logic(Ref<IChip> bombReference, ItemColor targetColor, std::vector<Ref<Slot>> targets) {
    readyToExplode = false;
    lightningReachCount = 0;
    lightningCount = 0;
    co_await Seconds(delayToEmitLightning);

    for (const Ref<Slot>& cell : targets) {
        const auto reached = [this, cell, bombReference, targetColor](Pin<LightingEffect> bolt) {
            return Reached(std::move(bolt), cell, bombReference, targetColor);
        };
        if (!cell || !ShootBolt(lightningTemplate, cell, targetColor, reached)) continue;
        ++lightningReachCount;
        ++lightningCount;
    }
    co_await Until([this] { return lightningReachCount <= 0; });
    co_await Seconds(keepLightningTime);
    readyToExplode = true;
    co_await Until([this] { return lightningCount <= 0; });

    co_await StrikeAll(bombReference, targets, delayToExplodeBomb);
    co_await Seconds(killAfterTargetsExplode);
    isCompleted = true;
    Kill();
}

Routine CakeMixEffectV3::Reached(Pin<LightingEffect> lightning, Ref<Slot> cell, Ref<IChip> bombReference,
                                 ItemColor color) {
    // Counted on arrival, before any wait: `Logic` sets `readyToExplode` only once this count is
    // 0, and this routine waits for that flag further down.
    --lightningReachCount;
    const Ref<IEffect> dot = ShowAt(dotTemplate, cell->Position());
    PlaceBomb(cell, bombReference, color);
    co_await Until([this] { return readyToExplode; });
    if (lightning->IsAlive()) co_await lightning->Destroying();
    --lightningCount;
    KillIfAlive(dot);
}

// ---- Two colour bombs

void CakeSuperMixEffect::Play(int2 firstChip, int2 secondChip) {
    IEffect::Play();
    StartRoutine(Logic(firstChip, secondChip));
}

void CakeSuperMixEffect::Launch() {
    isCompleted = false;
    killAfterLifetime = false;
}

Routine CakeSuperMixEffect::HitTarget(Ref<Slot> cell) {
    return HitTarget(std::move(cell), colorBombWait);
}

// Only a colour bomb is delayed, which lets the wave move on before that bomb starts a strike of
// its own. What the cell holds is judged before the wait, but the hit goes to whatever is there
// after it.
Routine CakeSuperMixEffect::HitTarget(Ref<Slot> cell, float colorBombDelay) {
    if (!cell) co_return;
    const Ref<ISlotContent> content = cell->GetCurrentContent();
    if (!content) co_return;
    if (content.Is<NodeBomb>()) co_await Seconds(colorBombDelay);
    // Asked again, since the slot may have gone during the wait.
    if (cell) cell->Hit(HitContext::Make(HitReason::BombExplosion, 0));
}

// Without a centre every active cell is hit at once. With one, the hits go out in square rings,
// counted by `EightSideDistanceTo`. The first ring is at distance 1, so the centre cell itself is
// left to the caller.
Routine CakeSuperMixEffect::Waves(std::optional<int2> centre) {
    const float interval = Match3GoalVariableAsset::Current().cakeSuperMixHitChipInterval;
    if (!centre) {
        for (const Ref<Slot>& cell : *Slot::allActive) cell->StartRoutine(HitTarget(cell));
        co_await Seconds(interval);
        co_return;
    }
    // Out to the far end of the board, also on one that is taller than it is wide.
    const LevelDesign& design = SessionInfo::current->design;
    // On a board 9 wide and 11 high this gives 11 rings. Two cells there are at most 10 apart, so
    // any centre reaches all corners.
    const int reach = std::max(design.width(), design.height());
    for (int distance = 1; distance <= reach; ++distance) {
        // Started on the cell and not awaited, so a delayed colour bomb does not hold up the next
        // ring.
        for (const Ref<Slot>& cell : *Slot::allActive)
            if (cell->position.EightSideDistanceTo(*centre) == distance) cell->StartRoutine(HitTarget(cell));
        co_await Seconds(interval);
    }
}

void CakeSuperMixEffectV1::Fields(FieldList& fields) {
    CakeSuperMixEffect::Fields(fields);
    fields("iconRenderer", iconRenderer)("awakeEffect", awakeEffect)("destroyEffect", destroyEffect);
}

void CakeSuperMixEffectV1::Burst() {
    if (const Ref<IEffect> burst = IEffect::Emit(destroyEffect, Owner().Position())) {
        // Made a sibling of this effect, not a child, so that the burst does not depend on how
        // long this effect lives.
        burst->Owner().SetParent(Owner().Parent());
        burst->Play();
    }
}

Routine CakeSuperMixEffectV1::Logic(int2 /*firstChip*/, int2 secondChip) {
    PlayBound("Awake");
    if (awakeEffect) {
        awakeEffect->Owner().SetActive(true);
        awakeEffect->Play();
    }
    co_await Seconds(Match3GoalVariableAsset::Current().cakeSuperMixAwakeDuration);
    Burst();
    // The rings spread from the second chip's cell; the first chip's position plays no part.
    co_await Waves(secondChip);
    isCompleted = true;
    while (animator && animator->IsPlaying()) co_await NextFrame();
    LevelHost::Get().praise->Play("Mix");
    Kill();
}

Routine CakeSuperMixEffectV1::PlayBooster(std::optional<int2> center) {
    PlayBound("BoosterCakeMix");
    Burst();
    if (center) {
        // `Waves` skips its centre, so that cell is hit here. If it holds a colour bomb, the rings
        // wait for its delay too.
        if (const Ref<Slot>& cell = Slot::allActive->Get(*center)) co_await HitTarget(cell);
    }
    co_await Waves(center);
    isCompleted = true;
    while (animator && animator->IsPlaying()) co_await NextFrame();
    Kill();
}

void CakeSuperMixEffectV1::SetIcon(const std::string& picture) const {
    if (iconRenderer) iconRenderer->picture = Picture::Named(picture);
}

void CakeSuperMixEffectV2::Fields(FieldList& fields) {
    CakeSuperMixEffect::Fields(fields);
    fields("explosionEffect", explosionEffect)("delayToExplode", delayToExplode);
}

Routine CakeSuperMixEffectV2::Logic(int2 /*firstChip*/, int2 secondChip) {
    co_await Seconds(delayToExplode);
    if (const Ref<IEffect> explosion = IEffect::Emit(explosionEffect, Owner().Position())) {
        explosion->Owner().SetLocalScale(explosionScale);
        explosion->Play();
    }
    co_await Waves(secondChip);
    isCompleted = true;
    Kill();
}

void CakeSuperMixEffectV3::Fields(FieldList& fields) {
    CakeSuperMixEffect::Fields(fields);
    fields("cakeDestroyTemplate", cakeDestroyTemplate)("lightningTemplate", lightningTemplate)(
        "dotTemplate", dotTemplate)("first", first)("second", second)("firstAnimator", firstAnimator)(
        "secondAnimator", secondAnimator)("swapSpeed", swapSpeed)("delayToEmitLightning", delayToEmitLightning);
}

Routine CakeSuperMixEffectV3::HitTarget(Ref<Slot> cell) {
    return CakeSuperMixEffect::HitTarget(std::move(cell), colorBombWaitAfterLightning);
}

// Moves the second picture from the first cell to the second. `t` runs from 0 to 1 at `swapSpeed`
// per second, so a speed of 4 takes a quarter of a second; the speed must be above 0 for the loop
// to end. If a cell or the picture is absent, the slide is skipped and `Logic` goes straight on.
Routine CakeSuperMixEffectV3::SlideTogether(int2 firstChip, int2 secondChip) const {
    const Ref<Slot> from = Slot::allActive->Get(firstChip);
    const Ref<Slot> to = Slot::allActive->Get(secondChip);
    if (!from || !to || !second) co_return;
    for (float t = 0; t < 1; co_await NextFrame()) {
        t += Time::Delta() * swapSpeed;
        // The last step usually carries `t` past 1, and the limit keeps the picture from
        // overshooting the cell.
        second->SetPosition(Lerp(from->Position(), to->Position(), std::min(t, 1.0f)));
    }
    second->SetPosition(to->Position());
}

// Each cell gets two bolts, one from each picture, or from the effect's own position where a
// picture is absent. Only the first picture's bolt strikes, so the cell is not hit twice.
void CakeSuperMixEffectV3::ShootBoltsAt(const Ref<Slot>& cell) {
    for (const Ref<SceneObject>& visual : {first, second}) {
        const Vec2 origin = visual ? visual->Position() : Owner().Position();
        const Ref<LightingEffect> lightning = CakeMixEffect::ShootAt(lightningTemplate, origin, cell->Position());
        if (!lightning) continue;
        const bool strikes = visual == first;
        lightning->onReach = [self = Ref(this), lightning, cell, strikes] {
            if (self) self->StartRoutine(self->Reached(lightning, cell, strikes));
        };
        lightning->Play();
        ++lightningCount;
    }
}

Routine CakeSuperMixEffectV3::Logic(int2 firstChip, int2 secondChip) {
    co_await SlideTogether(firstChip, secondChip);
    if (firstAnimator) firstAnimator->Play();
    if (secondAnimator) secondAnimator->Play();
    co_await Seconds(delayToEmitLightning);

    lightningCount = 0;
    // Looked up before the first bolt, because the bombs found here may be gone once the bolts
    // have struck. The two swapped cells do not count.
    const bool otherColorBombs = Utils::Contains(*Slot::allActive, [&](const Ref<Slot>& cell) {
        return cell->position != firstChip && cell->position != secondChip && cell->GetCurrentContent().Is<NodeBomb>();
    });
    // Over the rows in play: on a deep level, those of its window.
    const area window = SessionInfo::current->activeArea;
    const float interval = Match3GoalVariableAsset::Current().cakeSuperMixHitChipInterval;
    for (int x = window.left(); x <= window.right(); ++x) {
        for (int y = window.up(); y >= window.down(); --y) {
            if (const Ref<Slot>& cell = Slot::all->Get({x, y})) ShootBoltsAt(cell);
            // One frame passes for each position, also where there is no slot, so the sweep keeps
            // an even pace over holes. A window of 9 by 9 takes 81 frames plus 9 intervals.
            co_await NextFrame();
        }
        co_await Seconds(interval);
    }
    // Counts both bolts of each cell, and reaches 0 when the last has withdrawn.
    co_await Until([this] { return lightningCount <= 0; });
    co_await Seconds(lastLightningPause);

    for (const Ref<SceneObject>& visual : {first, second}) {
        if (!visual) continue;
        if (const Ref<ClipPlayer> player = visual->GetComponent<ClipPlayer>()) player->Play();
        ShowAt(cakeDestroyTemplate, visual->Position());
    }
    // The waiting bomb is released here, while the effect itself may live on for the hits that are
    // still delayed.
    isCompleted = true;
    if (otherColorBombs) co_await Seconds(otherColorBombsWait);
    Kill();
}

Routine CakeSuperMixEffectV3::Reached(Pin<LightingEffect> lightning, Ref<Slot> cell, bool strikes) {
    const Ref<IEffect> dot = ShowAt(dotTemplate, cell->Position());
    co_await Seconds(dotLinger);
    if (lightning->IsAlive()) co_await lightning->Destroying();
    KillIfAlive(dot);
    // Started before the count goes down but not awaited: a colour bomb's hit is held back 1.8
    // seconds, and `Logic` should not have to wait for it in `lightningCount`.
    if (strikes) StartRoutine(HitTarget(cell));
    --lightningCount;
}
