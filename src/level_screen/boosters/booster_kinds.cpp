/*
 * Runs the boosters of the level screen, each as a routine whose steps wait on time, on flying
 * effects or on the player's tap. The single-use ones act as soon as their logic starts; the
 * others first wait in PickTarget for a cell, which arrives in `slot`, unless `canceled` is set. A
 * tap booster then changes the board or tells its listeners, and clears `slot` and the assistant's
 * boosterMode, so that the next use starts clean. Boosters that send effects across the screen
 * count the landings and end only when the count is down to zero.
 */
#include "level_screen/boosters/booster_kinds.h"

#include <algorithm>

#include "board/chips_provider.h"
#include "board/contents/chip.h"
#include "board/contents/goal_chips.h"
#include "board/effects/strike_effect.h"
#include "board/field_assistant.h"
#include "board/hit_context.h"
#include "board/slot.h"
#include "bombs/line_bomb.h"
#include "core/audio/audio_assistant.h"
#include "core/audio/sound_manager.h"
#include "core/content/content.h"
#include "core/content/object_tag.h"
#include "core/random/picks.h"
#include "core/utils/hierarchy.h"
#include "engine/data/fields.h"
#include "level_screen/boosters/booster_buttons.h"
#include "rules/chain/match_chain_rule.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "rules/tap/match_click_rule.h"
#include "shell/localization/localization_assistant.h"

namespace {

// Seconds.
constexpr float betweenMoves = 0.2f;
constexpr float beforeMoves = 0.1f;
constexpr float betweenPaints = 0.1f;
// Handed to PickTarget by the cross bomb, the firework and the tornado; the hammer passes 0
// instead.
constexpr float targetPoll = 0.1f;
constexpr float tornadoStep = 0.1f;
constexpr float whirlSeconds = 1.2f;

constexpr int firstPearls = 8;

void ClearBoosterMode() {
    if (BoosterAssistant::main) BoosterAssistant::main->boosterMode.reset();
}

// Moves the rule's matchDate on by one after a booster has touched the board from outside the
// rule; without a current rule it does nothing.
void WakeTheRule() {
    if (const Ref<LevelRule> rule = LevelRule::Current()) ++rule->matchDate;
}

bool TapOrChainRule(const LevelRule& rule) {
    return (dynamic_cast<const MatchClickRule*>(&rule) != nullptr) ||
           (dynamic_cast<const MatchChainRule*>(&rule) != nullptr);
}

/// Asks the level screen for one of its objects; absent where there is none.
Ref<SceneObject> SceneObjectNamed(const std::string& name) {
    // The callback writes into this local by reference, so a listener has to answer before
    // onSceneObjectAccess returns.
    Ref<SceneObject> found;
    if (Project::onSceneObjectAccess)
        Project::onSceneObjectAccess(name, [&found](Ref<SceneObject> object) { found = std::move(object); });
    return found;
}

}  // namespace

// ---- Extra moves

void ExtraMovesBooster::Fields(FieldList& fields) {
    ISingleUseBooster::Fields(fields);
    fields("audioClips", audioClips)("movesCount", movesCount)("effect", effect);
}

std::string ExtraMovesBooster::FirstMessage() const {
    return Phrase(FirstMessageLocalizedKey());
}

// `pending` still includes the move being added: 5 picks clip 0 and 1 picks clip 4. A batch of
// three therefore plays clips 2, 3 and 4.
void AddExtraMove(const std::vector<AudioClip>& clips, int pending) {
    // Counted from the end of a batch of five, so that the last move of a batch always has the highest clip.
    const int clip = 5 - pending;
    // A batch with too few clips stays silent for the missing ones, but the move below is added
    // all the same.
    if (clip >= 0 && clip < std::ssize(clips)) ostrel::SoundManager::Shot(clips[static_cast<std::size_t>(clip)]);
    if (SessionInfo::current) SessionInfo::current->AddMove();
}

// Runs when a flight lands, or directly when there is no flight. The old value picks the clip, and
// the lowered one is what Logic waits for.
void ExtraMovesBooster::MoveStep() {
    AddExtraMove(audioClips, pending--);
}

Routine ExtraMovesBooster::Logic() {
    co_await EndOfFrame();
    // A larger movesCount is cut to five: 7 gives 5 moves. `count` is the moves still to be sent,
    // while `pending` is those not yet landed.
    int count = std::min(movesCount, 5);
    const Ref<SceneObject> source = SceneObjectNamed("BottomDeep");
    const Ref<SceneObject> target = SceneObjectNamed("MovesCounter");
    co_await Seconds(beforeMoves);
    // Set before the first launch, because without an effect MoveStep runs inside the loop and
    // lowers it at once.
    pending = count;
    // Five moves set off about 0.1, 0.3, 0.5, 0.7 and 0.9 seconds after the first frame, whether
    // or not the earlier ones have landed.
    while (count > 0) {
        --count;
        if (effect && source && target) {
            const Ref<IEffect> flight = IEffect::Emit(Ref<IEffect>(effect), source->Position());
            if (const auto node = flight.As<StrikeEffect>()) {
                node->SetTarget(target);
                node->gravityLocker = false;
                node->onReach.Add(*this, &ExtraMovesBooster::MoveStep);
                node->Play();
            } else {
                MoveStep();
            }
        } else {
            MoveStep();
        }
        co_await Seconds(betweenMoves);
    }
    // The last flights may still be in the air when the loop ends; the booster must outlive them,
    // since their onReach calls back into it.
    co_await Until([this] { return pending <= 0; });
}

// ---- Paint

void PaintBooster::Fields(FieldList& fields) {
    ISingleUseBooster::Fields(fields);
    fields("chipsCount", chipsCount)("rocektEffect", rocektEffect);
}

std::string PaintBooster::FirstMessage() const {
    return Phrase(FirstMessageLocalizedKey());
}

// No rule counts as unsuitable; otherwise only the tap and chain rules pass.
bool PaintBooster::IsCompatibleWith(const Ref<LevelRule>& rule) const {
    return rule && TapOrChainRule(*rule);
}

// A random walk over the cells of a physical colour: each step goes to a random free neighbour of
// the last cell taken. In a dead end it jumps to a random remaining candidate and walks on from
// there. Asked for 12 cells on a board with 7 coloured ones, it returns 7.
std::vector<Ref<Slot>> PaintBooster::ChooseCells(int count) {
    std::vector<Ref<Slot>> candidates;
    for (const auto& cell : *Slot::allActive)
        if (cell && ItemColorUtils::IsPhysicalColor(cell->color())) candidates.push_back(cell);
    std::vector<Ref<Slot>> chosen;
    // Taking a cell also strikes it from the candidates, so none is chosen twice and the loop
    // below is bound to end.
    const auto take = [&](const Ref<Slot>& cell) {
        chosen.push_back(cell);
        std::erase(candidates, cell);
    };
    if (candidates.empty() || count <= 0) return chosen;
    take(Utils::GetRandom(candidates));
    while (std::ssize(chosen) < count && !candidates.empty()) {
        std::vector<Ref<Slot>> near;
        for (const auto& neighbour : chosen.back()->nearSlot.slots)
            if (neighbour && std::ranges::find(candidates, neighbour) != candidates.end()) near.push_back(neighbour);
        take(Utils::GetRandom(near.empty() ? candidates : near));
    }
    return chosen;
}

Routine PaintBooster::Logic() {
    std::vector<Ref<Slot>> const chosen = ChooseCells(chipsCount);
    // Nothing to paint: the booster ends at once, and the runner takes nothing for it.
    if (chosen.empty() || !SessionInfo::current || SessionInfo::current->colorMask.empty()) {
        nothingToDo = true;
        co_return;
    }
    // A colour that several mask entries lead to is listed once for each, and so is drawn more
    // often. Red serves only when the mask leads to no physical colour.
    std::vector<ItemColor> colours;
    for (const auto& [from, to] : SessionInfo::current->colorMask)
        if (ItemColorUtils::IsPhysicalColor(to)) colours.push_back(to);
    const ItemColor colour = colours.empty() ? ItemColor::Red : Utils::GetRandom(colours);
    co_await Seconds(betweenPaints);

    // Has to be set before the loop, as a cell without a rocket is painted, and counted off,
    // within it.
    paintsLeft = static_cast<int>(chosen.size());
    const Ref<SceneObject> from = ObjectTag::GetFirst("BottomDeep");
    for (const auto& cell : chosen) {
        // Cell and colour are copied, because a rocket lands after its turn of the loop is over. A
        // cell that has lost its content by then is not repainted but still counted; otherwise the
        // wait at the end would never finish.
        const auto arrive = [self = Ref(this), cell, colour] {
            if (cell && cell->GetCurrentContent()) cell->Repaint(colour);
            AudioAssistant::Shot("WeedCrush");
            if (self) --self->paintsLeft;
        };
        const Ref<IEffect> rocket =
            rocektEffect && from ? IEffect::Emit(Ref<IEffect>(rocektEffect), from->Position()) : Ref<IEffect>();
        if (const auto flight = rocket.As<StrikeEffect>()) {
            flight->Repaint(colour);
            flight->SetTarget(cell->Owner());
            flight->gravityLocker = false;
            flight->onReach.Add(*this, arrive);
            flight->Play();
        } else {
            arrive();
        }
        co_await Seconds(betweenPaints);
    }
    co_await Until([this] { return paintsLeft <= 0; });
}

// ---- Pearls

std::string PearlBooster::FirstMessage() const {
    return Phrase(FirstMessageLocalizedKey());
}

bool PearlBooster::IsCompatibleWith(const Ref<LevelRule>& rule) const {
    return rule && TapOrChainRule(*rule);
}

Routine PearlBooster::Logic() {
    const Ref<Pearl> pearl = Content::GetTemplate<Pearl>();
    if (!pearl || !SessionInfo::current) co_return;
    auto provider = Pin<ChipsProvider>::Make(IntRange{5, 5}, IntRange{2, 3}, std::vector<Ref<IChip>>{pearl});
    // The first pearls are awaited before the same provider is registered with the session, so its
    // later drops begin only after this one is done.
    co_await provider->AddChips(firstPearls);
    SessionInfo::current->AddReaction(provider);
}

// ---- Surprise

void SurpriseBooster::Fields(FieldList& fields) {
    ISingleUseBooster::Fields(fields);
    fields("boostersInside", boostersInside);
}

// Draws the real booster here rather than in Logic, so that FirstMessage can already speak for it.
// Another surprise inside is passed over, as it could go on drawing surprises without end.
void SurpriseBooster::Initialize() {
    ISingleUseBooster::Initialize();
    std::vector<Ref<ISingleUseBooster>> valid;
    for (const auto& inside : boostersInside)
        if (inside && !inside.As<SurpriseBooster>() && BoosterPanel::Validate(Ref<IBooster>(inside)))
            valid.push_back(inside);
    // With nothing that suits the level there is no surprise: the logic ends at once and costs nothing.
    if (valid.empty()) return;
    logic = Content::Emit<IBooster>(Ref<IBooster>(Utils::GetRandom(valid)));
    if (!logic) return;
    // The drawn booster hangs under this one, with its transform reset.
    logic->Owner().SetParent(Owner(), false);
    Utils::Reset(logic->Owner());
}

// The drawn booster is killed first, unless it is gone already, so it does not outlast the
// surprise.
void SurpriseBooster::OnKill() {
    if (logic && !logic->IsKilled()) logic->Kill();
    ISingleUseBooster::OnKill();
}

// Not a coroutine itself: it hands the drawn booster's routine to the caller, or an empty one when
// nothing was drawn.
Routine SurpriseBooster::Logic() {
    if (!logic) {
        nothingToDo = true;
        return {};
    }
    return logic->Logic();
}

std::string SurpriseBooster::FirstMessage() const {
    return logic ? logic->FirstMessage() : Phrase(FirstMessageLocalizedKey());
}

// ---- Hammer

void GloveBooster::Fields(FieldList& fields) {
    IMultipleUseBooster::Fields(fields);
    fields("immediatelyCancel", immediatelyCancel);
}

std::string GloveBooster::FirstMessage() const {
    return Phrase(FirstMessageLocalizedKey());
}

void GloveBooster::OnClick(Ref<Slot> cell) {
    // An empty cell would leave the hammer waiting for a strike that never comes.
    if (!cell || RefusesBooster(cell->GetCurrentContent())) return;
    slot = std::move(cell);
}

// Without immediatelyCancel the strike waits for onBoosterCanceled, which the hammer's animation
// sends as it lands, so the listener must be in place before the tap. With it, the strike follows
// directly on the pick.
Routine GloveBooster::Logic() {
    if (!immediatelyCancel) Project::onBoosterCanceled.Add(*this, &GloveBooster::OnCanceled);
    co_await PickTarget(false, 0);
    if (immediatelyCancel && !canceled) OnCanceled();
    // A cancelled hammer has nothing more to wait for.
    if (canceled) Project::onBoosterCanceled.Remove(*this, &GloveBooster::OnCanceled);
}

// Stops listening first, so one use gives one strike however often the signal comes. When the
// booster was cancelled it only tidies up.
void GloveBooster::OnCanceled() {
    Project::onBoosterCanceled.Remove(*this, &GloveBooster::OnCanceled);
    if (!canceled && slot) {
        WakeTheRule();
        const Ref<Slot> cell = slot;
        cell->HitAndScore(HitContext::Make(cell, HitReason::PointExplosion));
    }
    slot = {};
    ClearBoosterMode();
}

// ---- Cross bomb

void CrossBombBooster::Fields(FieldList& fields) {
    IMultipleUseBooster::Fields(fields);
    fields("clickAudio", clickAudio);
}

std::string CrossBombBooster::FirstMessage() const {
    return Phrase(FirstMessageLocalizedKey());
}

// Takes any cell, even an empty one; Logic checks the cell and EmitBomb its content.
void CrossBombBooster::OnClick(Ref<Slot> cell) {
    slot = std::move(cell);
    if (clickAudio) ostrel::SoundManager::Shot(clickAudio);
}

Routine CrossBombBooster::Logic() {
    co_await PickTarget(false, targetPoll);
    if (!canceled && slot) {
        const Ref<CrossBomb> bomb = Content::GetTemplate<CrossBomb>();
        // A coloured blocker may hold no chip; the cell's own colour is the one the player sees.
        const ItemColor colour = slot->color();
        // Started but not awaited: the booster mode ends while the bomb is still at work. The cell
        // is passed by value, so clearing `slot` below does not touch it.
        if (bomb) StartRoutine(EmitBomb(slot, Ref<ISlotContent>(bomb), colour));
        WakeTheRule();
    }
    slot = {};
    ClearBoosterMode();
}

// Puts the bomb in the cell, lets a frame pass, sets it off, and a frame later settles what it
// replaced. Content that cannot be destroyed, or an empty cell, ends it with the board unchanged.
Routine CrossBombBooster::EmitBomb(Ref<Slot> cell, Ref<ISlotContent> bombTemplate, ItemColor colour) {
    const Ref<ISlotContent> replaced = cell->GetCurrentContent();
    if (!replaced || !replaced.As<IDestroyable>() || !FieldAssistant::main) co_return;
    const bool layered = replaced.As<IBlock>() && replaced.As<ILayered>();
    // A layered blocker may have a chip inside; it is remembered now because it must go back
    // together with the blocker.
    Ref<IChip> held;
    if (layered && replaced.As<IBlock>()->CanItContainChip()) held = cell->chip();
    // The gem that the bomb replaces stays alive in our hands, still linked to the cell: only a layered blocker is
    // put back; anything else is destroyed once the bomb has gone off.
    const Ref<ISlotContent> bomb = FieldAssistant::main->AddBomb(bombTemplate, cell, colour);
    if (!bomb) co_return;
    // Makes the bomb count as one step older than it is.
    --bomb->birthDate;
    co_await NextFrame();

    // A frame has passed, so the bomb may be gone or already being destroyed; each is checked
    // again before the strike.
    if (bomb && bomb.As<IDestroyable>() && !bomb->destroying && !bomb->IsKilled() && bomb->slot) {
        // The bomb's own slot is used, not `cell`, as the bomb may have moved during the frame.
        const Ref<Slot> at = bomb->slot;
        at->HitAndScore(HitContext::Make(at, HitReason::BombExplosion));
        co_await NextFrame();
        if (!cell) co_return;
        if (layered) {
            // The blocker goes back before the chip it held, each only if it survived the blast.
            if (replaced && !replaced->IsKilled()) cell->AttachContent(replaced);
            if (held && !held->IsKilled()) cell->AttachContent(held);
        } else if (replaced && !replaced->IsKilled() && !replaced->destroying) {
            replaced->Hit({});
        }
    } else if (cell) {
        // The bomb did not last the frame, so the cell gets an ordinary matching hit and the tap
        // is not lost.
        cell->HitAndScore(HitContext::Make(cell, HitReason::Matching));
    }
}

// ---- Firework

void FireworkBooster::Initialize() {
    IMultipleUseBooster::Initialize();
    slot = {};
}

std::string FireworkBooster::FirstMessage() const {
    return Phrase(FirstMessageLocalizedKey());
}

Routine FireworkBooster::Logic() {
    co_await PickTarget(false, targetPoll);
    if (canceled) co_return;
    // The booster hits nothing itself; the listeners get the cell, and so must be called before
    // `slot` is cleared.
    onClicked->Invoke(slot);
    WakeTheRule();
    slot = {};
    ClearBoosterMode();
}

// ---- Tornado

void TornadoBooster::Fields(FieldList& fields) {
    IMultipleUseBooster::Fields(fields);
    fields("spin", spin);
}

void TornadoBooster::Initialize() {
    IMultipleUseBooster::Initialize();
    slot = {};
}

std::string TornadoBooster::FirstMessage() const {
    return Phrase(FirstMessageLocalizedKey());
}

// Started once the chips have settled and not awaited, so the booster ends without it. With the
// step after the deal, the whirl is seen for at least 1.3 seconds.
Routine TornadoBooster::BlowOver(Ref<SceneObject> whirl) {
    // Long enough to be seen, even when the deal is quick.
    co_await Seconds(whirlSeconds);
    if (whirl) whirl->Destroy();
}

std::vector<std::string> TornadoBooster::RequriedLocalizationKeys() const {
    std::vector<std::string> keys = IBooster::RequriedLocalizationKeys();
    keys.push_back(MixingLocalizedKey());
    return keys;
}

// The tapped cell serves only as the signal to begin; the whole board is dealt anew.
Routine TornadoBooster::Logic() {
    co_await PickTarget(true, targetPoll);
    if (canceled) {
        ClearBoosterMode();
        co_return;
    }
    // Holds from before the deal until the chips are at rest, and is cleared at the end.
    if (BoosterAssistant::main) BoosterAssistant::main->boosterMode = PlayingMode::Gravity;
    co_await Seconds(tornadoStep);
    PlaySound("Spin");
    // The whirl stands over the middle of the board, below the board's root so that it goes with it.
    Ref<SceneObject> whirl;
    if (spin && FieldAssistant::main && FieldAssistant::main->sceneFolder && !Slot::allActive->empty()) {
        // The average of the cell positions: cells at x 0, 1, 2 and 5 put the whirl at 2. The test
        // above keeps an empty board from dividing by zero.
        Vec2 middle(0);
        for (const auto& cell : *Slot::allActive) middle += cell->Owner().Position();
        whirl = Instantiate(*spin, FieldAssistant::main->sceneFolder);
        whirl->SetPosition(middle / static_cast<float>(Slot::allActive->size()));
    }
    if (const Ref<LevelRule> rule = LevelRule::Current()) rule->Shuffle(false);
    // Gives the chips time to start falling; checked at once, the loop below could find none in
    // the air and end too early.
    co_await Seconds(tornadoStep);
    while (ILiveContent::Contains<IChip>([](IChip& chip) { return chip.falling; })) co_await Seconds(tornadoStep);
    if (whirl) StartRoutine(BlowOver(whirl));
    slot = {};
    ClearBoosterMode();
}
