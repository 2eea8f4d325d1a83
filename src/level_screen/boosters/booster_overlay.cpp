/*
 * Shows what the player sees of a booster, and passes taps and impacts back to the game. The popup
 * finds the chosen booster, shows the panel for it and, on a tap at a fitting cell, reports the
 * item as consumed; for the glove it also swings the hammer, whose landing signal makes the
 * waiting booster strike. The firework's rings and the extra moves are more than show: they hit
 * cells and add moves to the session. Overlay and effects are reached through static `main`
 * references, which may be empty, so callers test them first.
 */
#include "level_screen/boosters/booster_overlay.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/contents/capabilities.h"
#include "board/contents/chip.h"
#include "board/effects/strike_effect.h"
#include "board/field_assistant.h"
#include "board/hit_context.h"
#include "board/slot.h"
#include "board/tuning.h"
#include "bombs/color_bomb.h"
#include "core/audio/sound_manager.h"
#include "core/content/object_tag.h"
#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"
#include "engine/draw/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level_screen/boosters/booster.h"
#include "level_screen/boosters/booster_kinds.h"
#include "rules/control_assistant.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "shell/localization/localization_assistant.h"
#include "shell/pages/ui_assistant.h"

namespace {

// Seconds.
constexpr float hammerFalls = 0.3f;
// Counted from the blow, not from the start: a whole swing takes 0.3 + 0.45 = 0.75 seconds.
constexpr float hammerLingers = 0.45f;
constexpr float bombLingers = 3;
constexpr float beforeBurst = 2.5f;
constexpr float burstLasts = 1;
constexpr float colourBombDelay = 1;
constexpr float beforeMovesFly = 0.1f;
constexpr float betweenMoves = 0.2f;
// Long enough for a full batch to set off: the fifth move starts about 0.9 seconds in.
constexpr float movesShown = 2;

// The answer is coin when there is no booster, or when the content is not one.
ItemID ItemOf(const Ref<ILiveContent>& booster) {
    const auto as = booster.As<IBooster>();
    return as ? as->itemID : ItemID::coin;
}

}  // namespace

// ---- The overlay

void BoosterUI::Fields(FieldList& fields) {
    fields("cancel", cancel)("anim", anim);
}

// Set on construction, so the overlay can be found even though OnCreate switches it off.
void BoosterUI::OnConstruct() {
    main = this;
}

void BoosterUI::OnCreate() {
    if (cancel) cancel->onClick.Add(*this, &BoosterUI::Cancel);
    // Closed until a booster runs.
    Owner().SetActive(false);
}

// Another overlay may have taken over `main` since; only its current holder clears it.
void BoosterUI::OnDestroy() {
    if (main == this) main = {};
}

// Switched on before the clip, because Play does nothing on an object that is not active in the
// tree. Hide keeps the opposite order, or its clip would never be seen.
Routine BoosterUI::Show() {
    Owner().SetActive(true);
    co_await Play("ScoreBonusShow");
}

Routine BoosterUI::Hide() {
    co_await Play("ScoreBonusHide");
    Owner().SetActive(false);
}

// Shuts at once, without the closing clip that Hide waits for.
void BoosterUI::Close() {
    Owner().SetActive(false);
}

void BoosterUI::Cancel() {
    if (BoosterAssistant::main) BoosterAssistant::main->Cancel();
}

// The name is taken by value because the routine may outlast the caller's string. With no animator
// or no such clip it ends at once, so Show and Hide still complete.
Routine BoosterUI::Play(std::string name) {
    if (!anim || !Owner().ActiveInTree()) co_return;
    // The clip keeps its pace even when game time is slowed or stopped.
    anim->unscaledTime = true;
    if (anim->Find(name)) co_await anim->PlayAndWait(name);
}

void BoosterInfoPopup::Fields(FieldList& fields) {
    BoosterUI::Fields(fields);
    fields("infoHammer", infoHammer)("infoBomb", infoBomb)("infoCrossbomb", infoCrossbomb);
    fields("infoOther", infoOther)("hammerEffect", hammerEffect);
}

// A booster already running comes before the one held in the session; with neither the answer is
// coin. ChosenBooster must keep the same order, or the panel and the item would belong to
// different boosters.
ItemID BoosterInfoPopup::ChosenItem() const {
    if (BoosterAssistant::main && BoosterAssistant::main->currentLogic)
        return BoosterAssistant::main->currentLogic->itemID;
    return SessionInfo::current ? ItemOf(SessionInfo::current->mBooster) : ItemID::coin;
}

Ref<IBooster> BoosterInfoPopup::ChosenBooster() const {
    if (BoosterAssistant::main && BoosterAssistant::main->currentLogic) return BoosterAssistant::main->currentLogic;
    return SessionInfo::current ? SessionInfo::current->mBooster.As<IBooster>() : Ref<IBooster>();
}

// Fills whichever of the parts Icon, Title and Text the panel has and skips the others. A
// localized booster takes its words by key, any other its own title and description.
void BoosterInfoPopup::Describe(SceneObject& panel, const IBooster& booster) {
    if (const auto icon = panel.Find("Icon"))
        if (const auto image = icon->GetComponent<Image>()) image->picture = booster.icon;
    const std::string title = booster.localized ? Phrase(booster.TitleKey()) : booster.title;
    const std::string text = booster.localized ? Phrase(booster.FirstMessageLocalizedKey()) : booster.description;
    for (const auto& [name, shown] : {std::pair{"Title", &title}, std::pair{"Text", &text}})
        if (const auto part = panel.Find(name))
            if (const auto label = part->GetComponent<Label>()) label->text = *shown;
}

void BoosterInfoPopup::OnEnable() {
    if (ControlAssistant::main) ControlAssistant::main->onClick.Add(*this, &BoosterInfoPopup::OnSlotClicked);
    // Taps are heard whenever the popup is enabled, but the show event goes out only when a
    // booster is held or selected.
    if (SessionInfo::current && (SessionInfo::current->mBooster || SessionInfo::current->boosterSelected)) {
        OnShowPopup->Invoke();
        *Showing = true;
    }
}

void BoosterInfoPopup::OnDisable() {
    if (ControlAssistant::main) ControlAssistant::main->onClick.Remove(*this);
    // The exchange pairs the two events: hiding is announced once, and only if showing was.
    if (std::exchange(*Showing, false)) OnHidePopup->Invoke();
}

// Shows one panel at most, by scale: all go to 0 first, then the chosen one to 1.
Routine BoosterInfoPopup::Show() {
    for (const auto& panel : {infoHammer, infoBomb, infoCrossbomb, infoOther})
        if (panel) panel->SetLocalScale(0);
    const ItemID item = ChosenItem();
    // Extra moves want no cell, so the item is consumed here and the popup itself is never
    // switched on.
    if (item == ItemID::extramoves) {
        OnConsumeItem->Invoke(item);
        if (ExtraMovesEffect::main) ExtraMovesEffect::main->Show();
        co_return;
    }
    const Ref<IBooster> chosen = ChosenBooster();
    // The cross bomb's words would send the player tapping for a booster that wants no tap, or wants another.
    const bool ownWords =
        infoOther && chosen && item != ItemID::crossbomb && item != ItemID::glove && item != ItemID::firework;
    // The glove has the hammer panel and the firework the bomb panel. A tornado gets infoOther
    // with its own words if that panel exists, else infoCrossbomb, which also serves when no
    // booster is found.
    const Ref<SceneObject>& shown = item == ItemID::glove      ? infoHammer
                                    : item == ItemID::firework ? infoBomb
                                    : ownWords                 ? infoOther
                                                               : infoCrossbomb;
    if (ownWords) Describe(*infoOther, *chosen);
    if (shown) shown->SetLocalScale(1);
    // Only a booster that waits for its tap can be called off.
    if (cancel) cancel->Owner().SetActive(!chosen.As<ISingleUseBooster>());
    Owner().SetActive(true);
    SetSceneFolderSorting(true);
    co_await Play("BoosterInfoShow");
}

// The board stays in the popup layer until the clip has ended, and only then drops back.
Routine BoosterInfoPopup::Hide() {
    co_await Play("BoosterInfoHide");
    SetSceneFolderSorting(false);
    Owner().SetActive(false);
}

void BoosterInfoPopup::Close() {
    SetSceneFolderSorting(false);
    Owner().SetActive(false);
}

// While visible, the board's folder is sorted in the popup layer; a group already there is reused,
// so a second call adds no other. Without a board it does nothing.
void BoosterInfoPopup::SetSceneFolderSorting(bool visible) {
    const Ref<SceneObject> folder = FieldAssistant::main ? FieldAssistant::main->sceneFolder : Ref<SceneObject>();
    if (!folder) return;
    Ref<SortingGroup> group = folder->GetComponent<SortingGroup>();
    if (visible) {
        if (!group) group = folder->AddComponent<SortingGroup>();
        group->sorting = {SortingLayer::Popup, 0};
    } else if (group) {
        group->RemoveFromOwner();
    }
}

void BoosterInfoPopup::OnSlotClicked(Ref<Slot> cell) {
    const Ref<ISlotContent> content = cell ? cell->GetCurrentContent() : Ref<ISlotContent>();
    if (RefusesBooster(content)) return;
    const ItemID item = ChosenItem();
    // The hammer may strike any content that does not refuse boosters; the rest need a coloured
    // chip, so a tap on a colourless one consumes nothing.
    if (item != ItemID::glove && !(content.As<IChip>() && content.As<IColored>())) return;
    OnConsumeItem->Invoke(item);
    if (item != ItemID::glove) return;
    // Created under the board's folder only when there is no hammer yet; later strikes reuse the
    // one in HammerEffect::main.
    if (!HammerEffect::main && hammerEffect && FieldAssistant::main && FieldAssistant::main->sceneFolder)
        Instantiate(*hammerEffect, FieldAssistant::main->sceneFolder);
    if (HammerEffect::main) HammerEffect::main->Show(cell);
}

// ---- The hammer

void HammerEffect::Fields(FieldList& fields) {
    fields("anim", anim)("impact", impact);
}

void HammerEffect::Show(Ref<Slot> target) {
    isPlaying = true;
    Owner().SetActive(true);
    StartRoutine(Swing(std::move(target)));
}

Routine HammerEffect::Swing(Ref<Slot> target) {
    if (anim && target) {
        anim->SetPosition(target->Owner().Position());
        // Switching it off and on lets a second swing start afresh even if the last is still
        // showing.
        anim->SetActive(false);
        anim->SetActive(true);
        if (const auto player = anim->GetComponent<ClipPlayer>()) player->Play("Swing");
    }
    ostrel::SoundManager::Shot("boosters/hammer_swing");
    co_await Seconds(hammerFalls);
    // The target is tested again, as it may have gone while the hammer fell; the sound and the
    // signals below come regardless.
    if (impact && target) {
        impact->Owner().SetPosition(target->Owner().Position());
        impact->Play();
    }
    ostrel::SoundManager::Shot("boosters/hammer_hit");
    // This is the moment the glove booster waits for: GloveBooster::OnCanceled listens here and
    // hits the cell, so the damage falls together with the blow.
    Project::onBoosterCanceled();
    Project::onCameraShakeEffect();
    co_await Seconds(hammerLingers);
    if (anim) anim->SetActive(false);
    isPlaying = false;
}

// ---- A burst of its own

void BombEffect::Fields(FieldList& fields) {
    fields("burst", burst);
}

void BombEffect::Show(Ref<Slot> target) {
    isPlaying = true;
    Owner().SetActive(true);
    if (burst && target) {
        burst->Owner().SetPosition(target->Owner().Position());
        burst->Play();
    }
    StartRoutine(Linger());
}

// Closes through the UI assistant when that knows the panel, else by switching off its own object.
// The three seconds are fixed and do not depend on the burst.
Routine BombEffect::Linger() {
    co_await Seconds(bombLingers);
    isPlaying = false;
    if (UIAssistant::main && UIAssistant::main->FindPanel("BombEffect"))
        UIAssistant::main->SetPanelVisible("BombEffect", false);
    else
        Owner().SetActive(false);
}

// ---- The firework's rings

void BoosterEffect_Rainbow::Fields(FieldList& fields) {
    fields("explodePS", explodePS)("rings", rings)("destroyOnComplete", destroyOnComplete);
}

void BoosterEffect_Rainbow::Play() {
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    StartRoutine(Logic());
}

// The fuse burns for 2.5 seconds, then burst, sound, shake and the first ring come together; a
// second later the effect goes. The rings run beside it in a routine of their own.
Routine BoosterEffect_Rainbow::Logic() {
    if (slot) Owner().SetPosition(slot->Owner().Position());
    ostrel::SoundManager::Shot("boosters/firework_fuse");
    co_await Seconds(beforeBurst);
    if (explodePS) explodePS->Play();
    if (rings) rings->Play("Rings");
    ostrel::SoundManager::Shot("boosters/firework_burst");
    Project::onCameraShakeEffect();
    StartRoutine(HitTargets({}, slot));
    co_await Seconds(burstLasts);
    if (destroyOnComplete)
        Owner().Destroy();
    else
        Owner().SetActive(false);
}

// Without a centre, every active cell is hit at once. With one, cells at distance 1 are hit
// immediately and those at distance 3 two intervals later.
Routine BoosterEffect_Rainbow::HitTargets(Ref<Slot>, Ref<Slot> second) {
    const float interval = Match3GoalVariableAsset::Current().cakeSuperMixHitChipInterval;
    if (!second) {
        for (const auto& cell : *Slot::allActive)
            if (cell) cell->StartRoutine(HitTarget(cell));
        co_await Seconds(interval);
        co_return;
    }
    // The centre is copied as coordinates, so the rings no longer depend on that cell while they
    // spread.
    const int2 centre = second->position;
    // Out to the far end of the board, also on one that is taller than it is wide.
    const int reach = SessionInfo::current
                          ? std::max(SessionInfo::current->design.width(), SessionInfo::current->design.height())
                          : 0;
    // A board 7 wide and 9 high gives nine rings, enough from any corner; without a session the
    // reach is 0 and no ring is sent.
    for (int distance = 1; distance <= reach; ++distance) {
        for (const auto& cell : *Slot::allActive)
            if (cell && cell->position.EightSideDistanceTo(centre) == distance) cell->StartRoutine(HitTarget(cell));
        co_await Seconds(interval);
    }
}

// Runs on the cell rather than on the effect, so a delayed hit is not tied to the effect's life.
Routine BoosterEffect_Rainbow::HitTarget(Ref<Slot> cell) {
    if (!cell || !cell->GetCurrentContent()) co_return;
    // A NodeBomb goes off a second after its ring has passed; the cell may vanish during that wait
    // and is checked again.
    if (cell->GetCurrentContent().As<NodeBomb>()) co_await Seconds(colourBombDelay);
    if (!cell) co_return;
    if (const Ref<LevelRule> rule = LevelRule::Current()) ++rule->matchDate;
    cell->Hit(HitContext::Make(HitReason::BombExplosion));
}

// ---- Extra moves

void ExtraMovesEffect::Fields(FieldList& fields) {
    fields("audioClips", audioClips)("anim", anim)("bottomDeep", bottomDeep)("moveCounter", moveCounter);
    fields("extraMoveEffect", extraMoveEffect);
}

void ExtraMovesEffect::OnDestroy() {
    if (main == this) main = {};
}

void ExtraMovesEffect::Show() {
    isPlaying = true;
    StartRoutine(Animation());
}

// `pending` is set here as well as in Moves, which sets it only after its first delay; until then
// it would still read as nothing to wait for.
void ExtraMovesEffect::ShowWithExtraMoveEffect(int movesCount) {
    isPlaying = true;
    pending = std::min(movesCount, 5);
    StartRoutine(Animation());
    StartRoutine(Moves(movesCount));
}

// The panel is made visible first, because the test that follows asks whether the effect is active
// in the tree.
void ExtraMovesEffect::Bring(int movesCount) {
    if (UIAssistant::main && UIAssistant::main->FindPanel("ExtraMovesEffect"))
        UIAssistant::main->SetPanelVisible("ExtraMovesEffect", true);
    if (main && main->Owner().ActiveInTree()) {
        main->ShowWithExtraMoveEffect(movesCount);
        return;
    }
    // Without the level screen the moves still come, all at once.
    for (int added = 0; added < movesCount && SessionInfo::current; ++added) SessionInfo::current->AddMove();
}

// Runs on its own clock beside Moves: after two seconds the picture is put away and isPlaying
// cleared, whatever the flights are doing.
Routine ExtraMovesEffect::Animation() {
    if (anim) {
        anim->Owner().SetActive(true);
        anim->Play("move");
    }
    co_await Seconds(movesShown);
    if (anim) anim->Owner().SetActive(false);
    isPlaying = false;
    if (UIAssistant::main && UIAssistant::main->FindPanel("ExtraMovesEffect"))
        UIAssistant::main->SetPanelVisible("ExtraMovesEffect", false);
}

// Looked up on first need and then kept; the moves counter, by contrast, is looked up anew for
// each batch.
Ref<SceneObject> ExtraMovesEffect::BottomDeep() {
    if (!bottomDeep) bottomDeep = ObjectTag::GetFirst("BottomDeep");
    return bottomDeep;
}

void ExtraMovesEffect::MoveStep() {
    AddExtraMove(audioClips, pending--);
}

Routine ExtraMovesEffect::Moves(int movesCount) {
    int count = std::min(movesCount, 5);
    moveCounter = ObjectTag::GetFirst("MovesCounter");
    BottomDeep();
    co_await Seconds(beforeMovesFly);
    // Must precede the first launch, since a move without a flight lands inside the loop.
    pending = count;
    while (count-- > 0) {
        const Ref<IEffect> flight = extraMoveEffect && bottomDeep
                                        ? IEffect::Emit(extraMoveEffect.As<IEffect>(), bottomDeep->Position())
                                        : Ref<IEffect>();
        // Only a StrikeEffect with a counter to fly to can report its landing. In any other case
        // the move is added right away, so none is lost for want of an effect.
        if (const auto strike = flight.As<StrikeEffect>(); strike && moveCounter) {
            strike->SetTarget(moveCounter);
            strike->gravityLocker = false;
            strike->onReach.Add(*this, &ExtraMovesEffect::MoveStep);
            strike->Play();
        } else {
            MoveStep();
        }
        co_await Seconds(betweenMoves);
    }
    // Keeps the routine going until the last flight has landed and its move is counted.
    co_await Until([this] { return pending <= 0; });
}
