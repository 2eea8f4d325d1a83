/*
 * Plays the mixes of two bombs, from the look of their joining to the blows on the board.
 * `Prepare` has to run first, since it stores the position, the colour and the two chips that the
 * later routines read. `Combining` then shows the joining look at the first chip, while
 * `Destroying` collects its cells around the second chip's position before it strikes any. The
 * effect classes at the end dress that look with the chips' own icons.
 */
#include "bombs/bomb_mixes.h"

#include "board/bindings/content_sound.h"
#include "board/field_assistant.h"
#include "board/tuning.h"
#include "bombs/area_bomb.h"
#include "core/utils/collections.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite.h"
#include "rules/host/level_host.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

constexpr float combineTime = 1;        // seconds the line mix waits for its combining look
constexpr float spinTime = 1.75f;       // seconds of the area-and-line look
constexpr int bigBlastReach = 4;        // cells, diagonals included
constexpr float bigBlastLinger = 0.5f;  // seconds
constexpr float bigBlastScoreScale = 2;

// `Unknown` stands both for a chip without colour and for a colour that is not physical, so
// callers have one value to test.
ItemColor PhysicalColorOf(const IChip& chip) {
    const auto* colored = dynamic_cast<const IColored*>(&chip);
    return colored && ItemColorUtils::IsPhysicalColor(colored->color()) ? colored->color() : ItemColor::Unknown;
}

/// The picture of a chip, from its "Icon" or, for a chip with a frame around its icon, "Icon/Icon".
Picture IconOf(const IChip& chip, bool nested) {
    const Ref<SceneObject> icon = chip.Owner().Find(nested ? "Icon/Icon" : "Icon");
    // A chip that lacks the nested icon still shows its plain one. Without any sprite the result
    // is an empty picture.
    const Ref<SceneObject> found = icon ? icon : chip.Owner().Find("Icon");
    const Ref<Sprite> sprite = found ? found->GetComponent<Sprite>() : nullptr;
    return sprite ? sprite->picture : Picture();
}

void ShowPicture(SceneObject& effect, std::string_view child, const Picture& picture) {
    const Ref<SceneObject> object = effect.Find(child);
    if (const Ref<Sprite> sprite = object ? object->GetComponent<Sprite>() : nullptr) sprite->picture = picture;
}

/// The combining look, at the first chip.
Ref<IEffect> Combine(const Ref<IEffect>& reference, IChip& first, IChip& second) {
    Ref<IEffect> effect = IEffect::Emit(reference, first.Position());
    if (!effect) return {};
    effect->Owner().SetLocalScale(1);
    // The setup comes before `Play`, so the look has its pictures when it starts.
    if (const auto needy = effect.As<INeedSetup>()) needy->Prepare(first, second);
    effect->Play();
    return effect;
}

/// The row or the column of each cell, as far as a line mix keeps them.
LineGroups Group(const std::vector<Ref<Slot>>& cells, bool byRow, int centre, int offset) {
    LineGroups groups;
    for (const Ref<Slot>& cell : cells) {
        const int key = byRow ? cell->position.y : cell->position.x;
        // An `offset` of 0 or 1 keeps only the lanes near the centre: with centre 4 and offset 1,
        // keys 3, 4 and 5 stay and 6 is dropped. From 2 upwards every cell is kept.
        if (offset < 2 && std::abs(key - centre) > offset) continue;
        groups[key].push_back(cell);
    }
    return groups;
}

}  // namespace

// ---- Big lines

void CrossExplosionMix::Fields(FieldList& fields) {
    IChipMix::Fields(fields);
    fields("offset", offset);
    directions.Fields(fields);
    fields("combineEffect", combineEffect);
}

void CrossExplosionMix::Prepare(IChip& firstChip, IChip& secondChip) {
    // The mix sits at the second chip's cell, so that chip must still have one.
    position = secondChip.slot->position;
    color = PhysicalColorOf(firstChip);
    if (color == ItemColor::Unknown) color = PhysicalColorOf(secondChip);
    _firstChip = firstChip;
    _secondChip = secondChip;
}

Routine CrossExplosionMix::Combining() {
    // Without a look there is nothing to wait for, and the second of `combineTime` is skipped as
    // well.
    if (!combineEffect) co_return;
    Combine(combineEffect, *_firstChip, *_secondChip);
    co_await Seconds(combineTime);
}

void CrossExplosionMix::OnCreateDestroyingEffect(IEffect& effect) {
    if (auto* blast = dynamic_cast<LineExplosionEffect*>(&effect)) blast->SetSides(Sides(), color);
}

// Runs over the lines twice. The first pass only collects cells for the groups, the second strikes
// lane by lane.
Routine CrossExplosionMix::Destroying() {
    const Match3GoalVariableAsset& tuning = Match3GoalVariableAsset::Current();
    if (sound) sound->Play("Destroy");
    co_await Seconds(tuning.bigRocketAwakeDuration);

    std::vector<Ref<Slot>> cells;
    std::vector<Side> sides = Sides();
    for (int step = 1; !sides.empty(); ++step) {
        LineDirections::Step(position, step, sides, [&](int2 at, Side direction) {
            // Lanes of different directions can cross, so a cell is added only if it is not yet in
            // the list.
            for (const int2 lane : LineDirections::Lanes(at, direction, offset))
                if (const Ref<Slot>& cell = Slot::all->Get(lane); cell && !Utils::Has(cells, cell))
                    cells.push_back(cell);
        });
    }
    // Both groupings are fixed before the first blow, so each hit is given the same rows and
    // columns however the board changes meanwhile.
    const LineGroups horizontal = Group(cells, true, position.y, offset);
    const LineGroups vertical = Group(cells, false, position.x, offset);

    // The first pass ended by running this list empty, so it is filled again for the second.
    sides = Sides();
    // One list for the whole mix, handed to each hit in turn.
    std::vector<int2> hitted;
    float interval = tuning.bigRocketHitChipInterval;
    for (int step = 0; !sides.empty();) {
        LineDirections::Step(position, step, sides, [&](int2 at, Side direction) {
            for (const int2 lane : LineDirections::Lanes(at, direction, offset))
                CrossBomb::Hit(lane, 0, Side::Null, hitted, HitReason::BombExplosion, horizontal, vertical);
        });
        ++step;
        // The pause shrinks from step to step. With an interval of 0.1 and frames of 0.02 seconds
        // it goes 0.098, 0.094, 0.088. The `max` below keeps a late step from asking for a
        // negative wait.
        interval -= tuning.bigRocketHitChipInterval * static_cast<float>(step) * Time::Delta();
        co_await Seconds(std::max(0.0f, interval));
    }
    co_await Seconds(tuning.rocketDelayForFalling);
    LevelHost::Get().praise->Play("Mix");
}

// ---- The big blast

void BigExplosionMix::Fields(FieldList& fields) {
    IChipMix::Fields(fields);
    fields("combineEffect", combineEffect)("score", score);
}

void BigExplosionMix::Prepare(IChip& firstChip, IChip& secondChip) {
    position = secondChip.slot->position;
    const auto reward = [](IChip& chip) { return chip.destroyable() ? chip.destroyable()->destroyReward() : 0; };
    // Adds to the score set in the fields instead of replacing it: two area bombs, worth 3 each,
    // raise it by 6. A chip that is not destroyable adds nothing.
    score += reward(firstChip) + reward(secondChip);
    // Only the first chip is asked. If it has no colour, `color` keeps the value it had.
    if (const auto* colored = dynamic_cast<IColored*>(&firstChip)) color = colored->color();
    _firstChip = firstChip;
    _secondChip = secondChip;
}

Routine BigExplosionMix::Combining() {
    const Pin<IEffect> effect = combineEffect ? Combine(combineEffect, *_firstChip, *_secondChip) : nullptr;
    // The wait also ends when the look is gone before it completes; otherwise the mix would hang
    // on it for ever.
    if (effect) co_await Until([effect] { return effect->IsComplete() || !effect->IsAlive(); });
}

void BigExplosionMix::OnCreateDestroyingEffect(IEffect& effect) {
    effect.Repaint(color);
}

Routine BigExplosionMix::Destroying() {
    co_await Seconds(Match3GoalVariableAsset::Current().simpleBombX2AwakeDuration);
    Project::onCameraShakeEffect();
    IChip::Explode(Owner().Position(), Project::main->slot_offset * 6, 3);

    // Rings 1 to 4 cover a square of 9 by 9 without its middle, at most 80 cells, nearest first.
    // Unlike `SimpleBomb::Blast`, this takes active cells only and lists every one in reach,
    // whatever it holds.
    std::vector<Ref<Slot>> group;
    for (int ring = 1; ring <= bigBlastReach; ++ring)
        for (const Ref<Slot>& cell : *Slot::allActive)
            if (cell->position.EightSideDistanceTo(position) == ring) group.push_back(cell);
    HitContext::Make(group, HitReason::BombExplosion, 0);
    for (int i = 0; i < std::ssize(group); ++i)
        group[i]->HitAndScore(HitContext::Make(group, HitReason::BombExplosion, i));
    // The mix's own points float up apart from those of the cells, at double scale.
    LevelHost::Get().scores->ShowScore(Owner().Position(), score, color, bigBlastScoreScale);

    co_await Seconds(bigBlastLinger);
    LevelHost::Get().praise->Play("Mix");
}

// ---- The combining looks

void SimpleBombWithCrossBombMixEffect::Fields(FieldList& fields) {
    IEffect::Fields(fields);
    fields("horizontalEffect", horizontalEffect)("verticalEffect", verticalEffect);
}

void SimpleBombWithCrossBombMixEffect::Prepare(IChip& first, IChip& second) {
    // The tap rule's grey bombs combine in the same way.
    const bool firstIsArea =
        (dynamic_cast<SimpleBomb*>(&first) != nullptr) || (dynamic_cast<GrayBomb*>(&first) != nullptr);
    // If the first chip is no area bomb, the second is taken for it without a test, so one of the
    // two has to be one.
    const IChip& area = firstIsArea ? first : second;
    IChip& line = firstIsArea ? second : first;
    const LineDirections* lineBomb = nullptr;
    if (const auto* colored = dynamic_cast<CrossBomb*>(&line)) lineBomb = &colored->Directions();
    if (const auto* gray = dynamic_cast<CrossGrayBomb*>(&line)) lineBomb = &gray->Directions();

    // Chips side by side in a row get the horizontal look. Any other pair, also one in which a
    // chip has lost its cell, gets the vertical one.
    const bool sameRow = first.slot && second.slot && first.slot->position.y == second.slot->position.y;
    const Ref<IEffect>& reference = sameRow ? horizontalEffect : verticalEffect;
    if (!reference) return;
    _effect = Instantiate(*reference, Owner());
    SceneObject& look = _effect->Owner();
    look.SetLocalPosition(Vec2(0));
    look.SetLocalScale(1);
    ShowPicture(look, "SimpleBomb", IconOf(area, false));
    ShowPicture(look, "LineBomb", IconOf(line, true));

    // Only a purely vertical line is turned. A bomb that strikes up and down gets 90 degrees,
    // while one that strikes all four ways stays at 0, as does a chip that is neither kind of line
    // bomb.
    const bool upright =
        (lineBomb != nullptr) && lineBomb->top && lineBomb->bottom && !(lineBomb->left && lineBomb->right);
    if (const Ref<SceneObject> lineIcon = look.Find("LineBomb")) lineIcon->SetLocalRotation(upright ? 90 : 0);
}

void SimpleBombWithCrossBombMixEffect::Launch() {
    // Cleared at each launch, so that a look used again does not count as finished from the last
    // time.
    _complete = false;
    StartRoutine(Spin());
}

Routine SimpleBombWithCrossBombMixEffect::Spin() {
    // `Prepare` may have found no reference and made no effect. The time still runs, so
    // `_complete` becomes true after 1.75 seconds either way.
    if (_effect) _effect->Play();
    co_await Seconds(spinTime);
    _complete = true;
}

// The pictures go straight into this effect's own children; nothing is instantiated, and a missing
// child is passed over.
void SimpleBombWithSimpleBombMixEffect::Prepare(IChip& first, IChip& second) {
    ShowPicture(Owner(), "BombObject1", IconOf(first, false));
    ShowPicture(Owner(), "BombObject2", IconOf(second, false));
}
