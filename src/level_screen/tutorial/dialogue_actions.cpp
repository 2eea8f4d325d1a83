#include "level_screen/tutorial/dialogue_actions.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "board/contents/chip.h"
#include "board/contents/simple_chip.h"
#include "board/contents/slot_generator.h"
#include "board/field_assistant.h"
#include "board/meshes/slot_highlight.h"
#include "board/slot.h"
#include "core/content/content.h"
#include "core/utils/collections.h"
#include "engine/data/parse.h"
#include "engine/ui/rect.h"
#include "level_screen/tutorial/dialogue_pieces.h"
#include "rules/level_rule.h"
#include "rules/playing_mode.h"
#include "rules/session/session_info.h"
#include "rules/swap/match_three_swap_rule.h"
#include "shell/localization/localization_assistant.h"

namespace {

// ---- Reading and writing a step's attributes

/// True exactly for "1"; an absent attribute keeps the default.
bool Flag(pugi::xml_node element, const char* name, bool otherwise) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? std::string_view(attribute.value()) == "1" : otherwise;
}

int Number(pugi::xml_node element, const char* name, int otherwise) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? ParseInt(attribute.value()) : otherwise;
}

std::string Word(pugi::xml_node element, const char* name, std::string otherwise) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? attribute.value() : std::move(otherwise);
}

/// "(1, 0);(2, 0)"; a piece that is no cell throws.
std::vector<int2> Cells(pugi::xml_node element, const char* name) {
    std::vector<int2> cells;
    for (const std::string_view piece : Split(element.attribute(name).value(), ";"))
        if (!Trimmed(piece).empty()) cells.push_back(int2::Parse(piece));
    return cells;
}

template <class T>
Ref<T> TemplateOf(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? Content::GetTemplate<T>(attribute.value()) : Ref<T>();
}

void SetFlag(pugi::xml_node element, const char* name, bool value) {
    element.append_attribute(name) = value ? "1" : "0";
}

void SetCells(pugi::xml_node element, const char* name, const std::vector<int2>& cells) {
    if (cells.empty()) return;
    std::string list;
    for (const int2 cell : cells) list += (list.empty() ? "" : ";") + cell.ToString();
    element.append_attribute(name) = list.c_str();
}

void SetTemplate(pugi::xml_node element, const char* name, const Ref<Component>& template_) {
    if (template_) element.append_attribute(name) = template_->Owner().name.c_str();
}

int CornerIndex(ActionCharacter::Corner corner) {
    return corner == ActionCharacter::Corner::Right ? 1 : 0;
}

ActionCharacter::Corner CornerOf(int value) {
    return value == 1 ? ActionCharacter::Corner::Right : ActionCharacter::Corner::Left;
}

SessionInfo::Settings* Switches() {
    return SessionInfo::current ? &SessionInfo::current->settings : nullptr;
}

int MovesLeft() {
    return SessionInfo::current ? SessionInfo::current->GetMovesCount() : 0;
}

/// Whether the cells that a tutorial leaves open hold no swap, on a board that waits for a move.
bool LimitAllowsNoSwap() {
    if (!Slot::interactive->has_value() || !LevelRule::Current()) return false;
    const Ref<MatchThreeSwapRule> rule = LevelRule::Current().As<MatchThreeSwapRule>();
    if (!rule || rule->GetMode() != PlayingMode::Wait || !rule->IsFalling()) return false;
    return !Utils::Contains(rule->FindMoves(), [](const MatchThreeSwapRule::Move& move) {
        return Slot::IsInteractive(Slot::all->Get(move.from)) && Slot::IsInteractive(Slot::all->Get(move.to));
    });
}

/// Whether the board stands still, waiting for the player: no gem falls and none is still to come. A level that is
/// over or has met its goal waits for nothing more.
bool BoardAtRest() {
    const Ref<LevelRule> rule = LevelRule::Current();
    if (!rule || rule->TargetIsReached()) return true;
    return rule->GetMode() == PlayingMode::Wait && rule->IsFalling();
}

bool BoosterPicked() {
    const Ref<LevelRule> rule = LevelRule::Current();
    return rule && rule->GetMode() == PlayingMode::Booster;
}

/// The cells that the lesson shows the player: what its bubble and characters must leave in sight.
std::vector<int2> CellsInSight() {
    std::vector<int2> cells;
    if (ActionHighlightSlots::highlight && ActionHighlightSlots::highlight->IsShown())
        cells = ActionHighlightSlots::highlight->slots;
    for (const Ref<DialogueHelper>& hand : ILiveContent::GetAll<DialogueHelper>())
        cells.insert(cells.end(), hand->slots.begin(), hand->slots.end());
    return cells;
}

/// Without cells of its own to show, a lesson speaks of what stands on the board besides the plain gems: its blockers,
/// goals and bombs, which its bubble and characters leave in sight as far as they can.
std::vector<int2> CellsOfNote() {
    std::vector<int2> cells;
    for (const Ref<Slot>& slot : *Slot::allActive) {
        // The spring that new gems come from is no sight of its own.
        const auto shown = std::ranges::count_if(
            slot->Content(), [](const Ref<ISlotContent>& content) { return !content.Is<ChipGenerator>(); });
        const bool plain = shown == 1 && slot->chip() && slot->chip().Is<SimpleChip>();
        if (!plain) cells.push_back(slot->position);
    }
    return cells;
}

/// Puts a new piece of the dialogue below the board's root, where its cells are.
void OnBoard(SceneObject& piece) {
    if (!FieldAssistant::main || !FieldAssistant::main->sceneFolder) return;
    piece.SetParent(FieldAssistant::main->sceneFolder, false);
    piece.SetLocalPosition(Vec2(0));
    piece.SetLocalRotation(0);
    piece.SetLocalScale(1);
}

}  // namespace

// ---- ActionSettings

void ActionSettings::Serialize(pugi::xml_node element) const {
    SetFlag(element, "mBooster", mBooster);
    SetFlag(element, "sBooster", sBooster);
    SetFlag(element, "hints", hints);
    SetFlag(element, "rollback", rollback);
    element.append_attribute("keyPath") = keyPath.c_str();
}

void ActionSettings::Deserialize(pugi::xml_node element) {
    mBooster = Flag(element, "mBooster", mBooster);
    sBooster = Flag(element, "sBooster", sBooster);
    hints = Flag(element, "hints", hints);
    rollback = Flag(element, "rollback", rollback);
    keyPath = Word(element, "keyPath", keyPath);
}

void ActionSettings::Apply() const {
    if (SessionInfo::Settings* switches = Switches()) {
        switches->mBoostersEnable = mBooster;
        switches->sBoostersEnable = sBooster;
        switches->showHints = hints;
    }
    *KeyPath = keyPath;
}

Routine ActionSettings::Logic() {
    Apply();
    co_return;
}

void ActionSettings::OnDialogueComplete() {
    if (SessionInfo::Settings* switches = Switches(); switches && rollback) {
        switches->mBoostersEnable = true;
        switches->sBoostersEnable = true;
        switches->showHints = true;
    }
    KeyPath->reset();
}

// ---- ActionCharacter

Ref<Character> ActionCharacter::Current(Corner corner) {
    return current->has_value() ? (**current)[CornerIndex(corner)] : Ref<Character>();
}

void ActionCharacter::Serialize(pugi::xml_node element) const {
    SetTemplate(element, "prefab", prefab);
    element.append_attribute("corner") = CornerIndex(corner);
    element.append_attribute("type") = static_cast<int>(type);
    if (!pose.empty()) element.append_attribute("pose") = pose.c_str();
}

void ActionCharacter::Deserialize(pugi::xml_node element) {
    prefab = TemplateOf<Character>(element, "prefab");
    corner = CornerOf(Number(element, "corner", CornerIndex(corner)));
    type = Number(element, "type", static_cast<int>(type)) == 1 ? ActionType::Hide : ActionType::Show;
    pose = Word(element, "pose", pose);
}

void ActionCharacter::OnDialogueStart() {
    if (!current->has_value()) *current = std::array<Ref<Character>, 2>{};
    if (!characters->has_value()) *characters = PerCorner{};
    // A script that names no character, or one that the game lacks, gets none: its speeches come without an arrow.
    if (!prefab || !dialogue) return;
    Ref<Character>& made = (**characters)[CornerIndex(corner)][prefab->Owner().name];
    if (made) return;
    made = Content::Emit(prefab);
    SceneObject& figure = made->Owner();
    figure.SetParent(dialogue->Root(), false);
    const float side = corner == Corner::Left ? 0.0f : 1.0f;
    Rect::Of(figure).SetAnchors(Anchors::At({side, 0}));
    figure.SetLocalPosition(Vec2(0));
    figure.SetLocalScale({corner == Corner::Left ? 1.0f : -1.0f, 1.0f});
    figure.SetActive(false);
}

void ActionCharacter::OnDialogueComplete() {
    if (characters->has_value())
        for (auto& byName : **characters)
            for (auto& [name, character] : byName)
                if (character) character->Kill();
    characters->reset();
    current->reset();
}

Routine ActionCharacter::Logic() {
    const int at = CornerIndex(corner);
    if (!current->has_value()) co_return;
    co_await While([at] { return (**current)[at] && (**current)[at]->IsAnimating(); });

    const Ref<Character> shown = (**current)[at];
    if (type == ActionType::Hide) {
        if (shown) co_await shown->Hide();
        (**current)[at] = {};
        co_return;
    }

    if (!prefab || !characters->has_value()) co_return;
    const Ref<Character> wanted = (**characters)[at][prefab->Owner().name];
    if (!wanted) co_return;
    if (shown && shown != wanted) {
        co_await shown->Hide();
        (**current)[at] = {};
    }
    wanted->SetPose(pose);
    if ((**current)[at] == wanted) co_return;
    (**current)[at] = wanted;
    co_await wanted->Show();
}

ActionInfo::State ActionCharacter::GetState() const {
    return {{fmt::format("{} Character", corner == Corner::Left ? "Left" : "Right"), GetDetails()}};
}

std::string ActionCharacter::GetDetails() const {
    return fmt::format("{} {}", prefab ? prefab->Owner().name : "N/A", pose);
}

// ---- ActionSay

void ActionSay::Serialize(pugi::xml_node element) const {
    element.append_attribute("corner") = CornerIndex(corner);
    SetFlag(element, "localized", localized);
    if (localized)
        element.append_attribute("key") = key.c_str();
    else
        element.append_attribute("text") = text.c_str();
}

void ActionSay::Deserialize(pugi::xml_node element) {
    corner = CornerOf(Number(element, "corner", CornerIndex(corner)));
    localized = Flag(element, "localized", localized);
    if (localized)
        key = Word(element, "key", key);
    else
        text = Word(element, "text", text);
}

std::string ActionSay::Text() const {
    if (!localized) return text;
    return Phrase(fmt::format("dialogue/{}/{}", ActionSettings::KeyPath->value_or(""), key));
}

void ActionSay::OnDialogueStart() {
    if (bubble || !dialogue) return;
    bubble = Content::Emit<SpeechBubble>();
    if (!bubble) return;
    SceneObject& shown = bubble->Owner();
    shown.SetParent(dialogue->Root(), false);
    Rect::Of(shown).FillParent();
    shown.SetLocalScale(1);
    shown.SetActive(false);
}

void ActionSay::OnDialogueComplete() {
    if (bubble) bubble->Kill();
    bubble = {};
}

bool ActionSay::AsksForAMove() const {
    return dialogue && dynamic_cast<const ActionWaitNextMove*>(dialogue->StepAfter(*this)) != nullptr;
}

Routine ActionSay::Logic() {
    const Ref<SpeechBubble> speaking = bubble;
    if (!speaking) co_return;
    // Words about the board wait until its gems have landed.
    co_await Until(BoardAtRest);
    const Ref<Character> speaker = ActionCharacter::Current(corner);
    std::vector<int2> inSight = CellsInSight();
    if (inSight.empty()) inSight = CellsOfNote();
    if (dialogue) dialogue->PlaceStage(inSight, !speaker ? 0 : corner == ActionCharacter::Corner::Left ? -1 : 1);
    // A speech that asks for a move takes that move as well as a tap: the player's first try, made as the words say,
    // counts, and the wait that follows has its move. The bubble takes taps from the moment it speaks.
    const int moves = MovesLeft();
    const bool asks = AsksForAMove();
    speaking->Say(Text(), speaker);
    if (!speaking->Owner().ActiveSelf()) co_await speaking->Show();
    // A booster picked while it speaks (as the words about a new booster ask) ends it too: its strip and the lifted
    // board take the screen, and the next speech waits until the booster is done.
    co_await Until([speaking, moves, asks] {
        return !speaking || speaking->clicked || (asks && MovesLeft() != moves) || BoosterPicked();
    });
    if (speaking) co_await speaking->Hide();
}

ActionInfo::State ActionSay::GetState() const {
    return {{"Last Speach", fmt::format("{}: {}", corner == ActionCharacter::Corner::Left ? "Left" : "Right",
                                        localized ? "@" + key : text)}};
}

// ---- ActionHelper

void ActionHelper::Serialize(pugi::xml_node element) const {
    SetCells(element, "slots", slots);
    element.append_attribute("looping") = looping;
    SetFlag(element, "autohide", autohide);
}

void ActionHelper::Deserialize(pugi::xml_node element) {
    slots = Cells(element, "slots");
    looping = Number(element, "looping", looping);
    autohide = Flag(element, "autohide", autohide);
}

Routine ActionHelper::Logic() {
    const auto hands = ILiveContent::GetAll<DialogueHelper>();
    Ref<DialogueHelper> hand = hands.empty() ? Ref<DialogueHelper>() : hands.front();
    if (slots.empty()) {
        if (hand) hand->Hide();
        co_return;
    }
    if (hand) hand->Hide();

    hand = Content::Emit<DialogueHelper>();
    if (!hand) co_return;
    OnBoard(hand->Owner());
    hand->loopingMode = static_cast<DialogueHelper::LoopingMode>(std::clamp(looping, 0, 2));
    hand->autohide = autohide;
    hand->Show(slots);
}

// ---- ActionHighlightSlots

void ActionHighlightSlots::Serialize(pugi::xml_node element) const {
    SetCells(element, "slots", slots);
    SetFlag(element, "autohide", autohide);
}

void ActionHighlightSlots::Deserialize(pugi::xml_node element) {
    slots = Cells(element, "slots");
    autohide = Flag(element, "autohide", autohide);
}

void ActionHighlightSlots::OnDialogueStart() {
    if (highlight) return;
    highlight = Content::Emit<SlotHighlight>();
    if (highlight) OnBoard(highlight->Owner());
}

void ActionHighlightSlots::OnDialogueComplete() {
    // One that has already gone dark stays for the next dialogue.
    if (!highlight || !highlight->IsShown()) return;
    // As the game quits, the board has gone dark before the dialogue: there is nothing left to fade out.
    if (highlight->Owner().ActiveInTree())
        highlight->HideAndKill();
    else
        highlight->Kill();
    highlight = {};
}

Routine ActionHighlightSlots::Logic() {
    const Ref<SlotHighlight> frame = highlight;
    if (!frame) co_return;
    if (frame->IsShown()) co_await frame->Hide(false);
    if (slots.empty()) co_return;
    frame->autohide = autohide;
    frame->StartRoutine(frame->Show(slots));
}

// ---- ActionLimitInteraction

void ActionLimitInteraction::Serialize(pugi::xml_node element) const {
    SetCells(element, "slots", slots);
    SetFlag(element, "disable", disable);
}

void ActionLimitInteraction::Deserialize(pugi::xml_node element) {
    slots = Cells(element, "slots");
    disable = Flag(element, "disable", disable);
}

void ActionLimitInteraction::OnDialogueStart() {
    *Slot::interactive = std::vector<int2>{};
}

void ActionLimitInteraction::OnDialogueComplete() {
    Slot::interactive->reset();
}

Routine ActionLimitInteraction::Logic() {
    if (disable)
        Slot::interactive->reset();
    else
        *Slot::interactive = slots;
    co_return;
}

// ---- ActionAddBomb

void ActionAddBomb::Serialize(pugi::xml_node element) const {
    SetTemplate(element, "prefab", prefab);
    SetCells(element, "slots", slots);
}

void ActionAddBomb::Deserialize(pugi::xml_node element) {
    prefab = TemplateOf<IChip>(element, "prefab");
    slots = Cells(element, "slots");
}

Routine ActionAddBomb::Logic() {
    if (!prefab || !FieldAssistant::main) co_return;
    for (const int2 cell : slots) {
        if (!Slot::HasSlot(cell)) continue;
        FieldAssistant::main->Add(Ref<ISlotContent>(prefab), cell, ItemColor::Unknown);
        co_await Seconds(betweenBombs);
    }
}

std::string ActionAddBomb::GetDetails() const {
    return fmt::format("{} x{}", prefab ? prefab->Owner().name : "N/A", slots.size());
}

// ---- ActionDelay

void ActionDelay::Serialize(pugi::xml_node element) const {
    element.text() = fmt::format("{}", seconds).c_str();
}

void ActionDelay::Deserialize(pugi::xml_node element) {
    const std::string_view written = Trimmed(element.text().get());
    if (!written.empty()) seconds = ParseFloat(written);
}

Routine ActionDelay::Logic() {
    co_await Seconds(seconds);
}

std::string ActionDelay::GetDetails() const {
    return fmt::format("{:.2f} sec.", seconds);
}

// ---- ActionWaitNextMove

void ActionWaitNextMove::Serialize(pugi::xml_node element) const {
    SetFlag(element, "skip", skip);
}

void ActionWaitNextMove::Deserialize(pugi::xml_node element) {
    skip = Flag(element, "skip", skip);
}

void ActionWaitNextMove::OnActionStart(ActionInfo& action) {
    // The speech just before this wait asks for its move, and lets it through while it shows.
    if (dialogue && dialogue->StepAfter(action) == this && dynamic_cast<ActionSay*>(&action))
        movesWhenAsked = MovesLeft();
}

Routine ActionWaitNextMove::Logic() {
    const int moves = movesWhenAsked.value_or(MovesLeft());
    movesWhenAsked.reset();
    co_await While([moves] {
        // The gems that fell after the last move may have taken those that the lesson's cells needed: rather than
        // hold the player there for ever, any move goes on with it.
        if (LimitAllowsNoSwap()) Slot::interactive->reset();
        return MovesLeft() == moves;
    });
    co_await Seconds(0.1f);
    co_await Until(BoardAtRest);
}
