/*
 * Runs a chain from press to release. Control feeds the cell under the pointer to AddSlotToStack,
 * which grows or shortens `slot_stack` and settles `stackColor`; the event raised on a change
 * comes back to OnStackSizeChanged, which lights or unlights the cells outside the chain. Letting
 * go starts ReleaseStackRoutine, which burns a move, hits the cells and may send a bomb. The
 * pressed state of the cells is data too, as the release reads from it what to clear.
 * `longLineTrick` lasts from one release to the next and picks the praise.
 */
#include "rules/chain/match_chain_rule.h"

#include <algorithm>
#include <pugixml.hpp>
#include <string>

#include "board/bindings/content_sound.h"
#include "board/contents/chip.h"
#include "board/effects/collection_effect.h"
#include "board/field_assistant.h"
#include "board/hit_context.h"
#include "board/slot.h"
#include "core/content/content.h"
#include "core/content/object_tag.h"
#include "core/random/picks.h"
#include "core/utils/hierarchy.h"
#include "engine/data/fields.h"
#include "engine/draw/mesh.h"
#include "rules/chain/colored_background.h"
#include "rules/chain/line.h"
#include "rules/control_assistant.h"
#include "rules/host/level_host.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "rules/tap/match_click_rule.h"

namespace {

constexpr float stepBetweenHits = 0.05f;  // seconds from one gem of a released chain to the next
constexpr int mostPraisedLongLines = 3;
constexpr int linkNotes = 7;  // the chain's notes climb a scale this long

// A bomb's arrival shoves the gems around it aside.
constexpr float landingRadius = 4;  // world units
constexpr float landingForce = 20;

/// Whether a cell may follow the other in a chain of that colour.
bool AreAlike(ItemColor color, ItemColor chain) {
    return color == chain || ItemColorUtils::IsUniversalColor(color) || ItemColorUtils::IsUniversalColor(chain);
}

bool Touches(const Slot& cell, const Ref<Slot>& other) {
    // Only straight sides count, so a diagonal neighbour cannot extend the chain.
    return Utils::Contains(Utils::straightSides, [&](Side side) { return cell[side] == other; });
}

/// A plain gem in the open, which a bomb may land on.
bool IsLandingPlace(const IChip& chip) {
    return (chip.destroyable() != nullptr) && (dynamic_cast<const IBomb*>(&chip) == nullptr) &&
           (chip.colored() != nullptr) && !chip.destroying && chip.slot && chip.slot->isActiveSlot && !chip.slot->block;
}

}  // namespace

void MatchChainRule::Combination::Fields(FieldList& fields) {
    fields("bomb", bomb)("minCount", minCount)("minVCount", minVCount)("minHCount", minHCount)("vert", vert);
}

bool MatchChainRule::Combination::IsSuitable(const std::vector<Ref<Slot>>& cells) const {
    if (std::ssize(cells) < minCount) return false;
    // Extent is one less than the number of rows or columns spanned, hence the added one.
    const int2 spanned = MatchClickRule::Extent(cells) + int2::one;
    const int height = spanned.y;
    const int width = spanned.x;
    // `vert` matters only when the two minimums differ. With minVCount 1, minHCount 4 and `vert`
    // off, a chain 4 wide and 2 tall passes, as 2 < 4, while one of 4 by 4 fails.
    return minVCount <= height && minHCount <= width && (minVCount == minHCount || (height < width) != vert);
}

void MatchChainRule::Fields(FieldList& fields) {
    LevelRule::Fields(fields);
    fields("combinations", combinations)("bombEmittionEffect", bombEmittionEffect)("line", line);
    fields("maxStackSize", maxStackSize);
}

Names MatchChainRule::GetSoundNames() const {
    Names names;
    for (int note = 1; note <= linkNotes; ++note) names.push_back("Link" + std::to_string(note));
    names.insert(names.end(), {"LongChain", "Bomb"});
    return names;
}

void MatchChainRule::Initialize() {
    LevelRule::Initialize();
    if (line) line_renderer = line->GetComponent<Mesh>();
    Project::onStackCountChanged.Add(*this, &MatchChainRule::OnStackSizeChanged);
    Project::onAllTargetsIsReached.Add(*this, &MatchChainRule::OnAllTargetsIsReached);
}

void MatchChainRule::OnKill() {
    ColoredBackground::SetEmpty();
    LevelRule::OnKill();
}

bool MatchChainRule::CanIWait() const {
    return GetMode() == PlayingMode::Wait && SessionInfo::current->isPlaying;
}

void MatchChainRule::Control(bool isBegan, bool isPress, bool IsOverUI, Vec2 point) {
    if (isBegan && !IsOverUI && ControlAssistant::SlotAt(point)) StartFillingStack();
    if (!filling) return;
    // This stands before the check for the interface, so that letting go over a button still ends
    // the chain.
    if (!isPress) {
        ReleaseStack();
        return;
    }
    if (IsOverUI) return;

    // A quick finger may pass a cell between two frames: look no further than one cell from the last.
    const float reach = Project::main->slot_offset;
    if (!slot_stack.empty()) {
        const Vec2 last = slot_stack.back()->Position();
        // The point is pulled back along its own direction. If the finger rests three cells
        // further along a row of fitting cells, the chain catches up one cell a call.
        if (Distance(last, point) > reach) point = last + Normalized(point - last) * reach;
    }
    if (const Ref<Slot> slot = ControlAssistant::SlotAt(point)) AddSlotToStack(slot);
}

void MatchChainRule::StartFillingStack() {
    if (!CanIWait()) return;
    slot_stack.clear();
    filling = true;
    stackColor = ItemColor::Unknown;
    if (line) line->Clear();
    Project::onStartFillingStack();
}

void MatchChainRule::AddSlotToStack(const Ref<Slot>& slot) {
    const ItemColor color = slot->color();
    if (!filling || !slot->isActiveSlot || !ItemColorUtils::IsMatchableColor(color) || !Slot::IsInteractive(slot))
        return;

    if (slot_stack.empty()) {
        slot_stack.push_back(slot);
        stackColor = color;
        slot->OnPress();
        PlayLink();
        ColoredBackground::SetTargetColor(RealColors::Get(stackColor), 1.0f / static_cast<float>(maxStackSize));
        // Raised after the push, because OnStackSizeChanged reads the stack's new length and
        // colour.
        Project::onStackCountChanged();
        UpdateStackLine();
        return;
    }

    if (AreAlike(color, stackColor) && !Utils::Has(slot_stack, slot) && Touches(*slot, slot_stack.back())) {
        slot_stack.push_back(slot);
        // A chain of universal cells takes the colour of the first coloured cell to join. If it
        // was long, it had lit cells of every colour; these go out here, and the event below
        // lights again only those of the settled colour.
        const bool settlesColor = !ItemColorUtils::IsPhysicalColor(stackColor) && color != stackColor;
        if (settlesColor) {
            stackColor = color;
            for (const Ref<Slot>& cell : *Slot::allActive)
                if (cell->isPressed && !Utils::Has(slot_stack, cell)) cell->OnUnpress();
        }
        slot->OnPress();
        PlayLink();
        Project::onStackCountChanged();
        TintBackground();
    }

    // A cell just added is now the last one, so it cannot also match here and be taken off in the
    // same call. The cell that drops off is unpressed by OnStackSizeChanged once the chain is
    // below `maxStackSize`.
    if (slot_stack.size() >= 2 && slot == slot_stack[slot_stack.size() - 2]) {
        slot_stack.pop_back();
        const auto physical = std::ranges::find_if(
            slot_stack, [](const Ref<Slot>& cell) { return !ItemColorUtils::IsUniversalColor(cell->color()); });
        // The cell taken off may be the one that gave the chain its colour: universal, universal,
        // red goes back to universal, and can then take a blue cell.
        stackColor = physical == slot_stack.end() ? ItemColor::Universal : (*physical)->color();
        Project::onStackCountChanged();
        TintBackground();
    }

    if (line_renderer) line_renderer->color = RealColors::Get(stackColor);
    UpdateStackLine();
}

void MatchChainRule::PlayLink() const {
    if (!sound) return;
    const int length = static_cast<int>(slot_stack.size());
    // The cell is already in the stack, so the first note is Link1. With `maxStackSize` 7 the
    // seventh cell plays LongChain and the eighth Link7.
    sound->Play(length == maxStackSize ? "LongChain" : "Link" + std::to_string(std::min(length, linkNotes)));
}

void MatchChainRule::TintBackground() const {
    const float power = static_cast<float>(slot_stack.size()) / static_cast<float>(maxStackSize);
    ColoredBackground::SetTargetColor(RealColors::Get(stackColor), power);
}

void MatchChainRule::OnStackSizeChanged() {
    const bool isLong = std::ssize(slot_stack) >= maxStackSize;
    for (const Ref<Slot>& cell : *Slot::allActive) {
        if (Utils::Has(slot_stack, cell)) continue;
        if (!isLong) {
            cell->OnUnpress();
            continue;
        }
        const ItemColor color = cell->color();
        // A red chain lights only red cells outside it, not universal ones; a chain still
        // universal lights every coloured cell.
        const bool lights =
            ItemColorUtils::IsUniversalColor(stackColor) ? ItemColorUtils::IsColored(color) : color == stackColor;
        if (lights) cell->OnPress();
    }
}

void MatchChainRule::UpdateStackLine() {
    if (!line) return;
    line->Clear();
    const Affine space = line->Owner().World();
    // Cells give world positions, while the line wants points in its own space.
    for (const Ref<Slot>& cell : slot_stack) line->AddPoint(space.LocalPoint(cell->Position()));
    if (line_renderer) line_renderer->textureScale = Vec2(1);
}

void MatchChainRule::ReleaseStack() {
    // Listeners get a copy, as the routine started next empties the stack.
    Project::onReleaseStack(std::vector(slot_stack));
    StartRoutine(ReleaseStackRoutine());
}

Routine MatchChainRule::ReleaseStackRoutine() {
    // Cleared before the first wait, so that Control adds no more cells while the chain is being
    // hit.
    filling = false;
    // A single cell is no chain: the board is unpressed and no move is burned.
    if (slot_stack.size() < 2) {
        for (const Ref<Slot>& cell : *Slot::allActive) cell->OnUnpress();
        slot_stack.clear();
        UpdateStackLine();
        ColoredBackground::SetEmpty();
        co_return;
    }
    if (SessionInfo::current->OutOfLimit()) co_return;

    SessionInfo::current->BurnMove();
    SetMode(PlayingMode::Matching);

    // Gathered before any hit. For a long chain it also holds the cells lit outside the stack, so
    // a bomb's shape is judged on all of them together.
    const std::vector<Ref<Slot>> pressedlist =
        Utils::Where(*Slot::allActive, [](const Ref<Slot>& cell) { return cell->isPressed; });
    const auto row =
        std::ranges::find_if(combinations, [&](const Combination& one) { return one.IsSuitable(pressedlist); });
    const std::optional<Combination> combo = row == combinations.end() ? std::nullopt : std::optional(*row);
    const ItemColor color = stackColor;
    // Read now, since the stack is empty by the time the bomb needs its start.
    const Vec2 start = slot_stack.front()->Position();

    if (std::ssize(pressedlist) < maxStackSize) {
        const HitContextPtr context = HitContext::Make(slot_stack, HitReason::Matching, 0);
        // The tint follows the length still left, so the background fades as the chain goes. Five
        // cells take 5 * 0.05 = 0.25 seconds.
        while (!slot_stack.empty()) {
            TintBackground();
            slot_stack.back()->HitAndScore(context);
            slot_stack.pop_back();
            UpdateStackLine();
            co_await Seconds(stepBetweenHits);
        }
        longLineTrick = 0;
    } else {
        Project::onSuperMatch();
        const HitContextPtr context = HitContext::Make(pressedlist, HitReason::Matching, 0);
        for (const Ref<Slot>& cell : pressedlist) cell->HitAndScore(context);
        ++longLineTrick;
    }

    ++matchDate;
    slot_stack.clear();
    UpdateStackLine();
    // The routine waits for the bomb's flight to end before it drops the colour and empties the
    // background.
    if (combo && bombEmittionEffect) co_await EmitBomb(*combo, color, start);
    stackColor = ItemColor::Unknown;
    ColoredBackground::SetEmpty();
}

// The parameters are taken by value because the coroutine goes on after its first wait, when a
// reference to a caller's temporary could dangle.
Routine MatchChainRule::EmitBomb(Combination combo, ItemColor color, Vec2 start) {
    const std::vector<Ref<IChip>> places = ILiveContent::GetAll<IChip>(IsLandingPlace);
    // With no gem to land on, the chain gives no bomb.
    if (places.empty()) co_return;
    // The cell is kept, not the gem, so the bomb has its place even if that gem has gone by then.
    const Ref<Slot> target = Utils::GetRandom(places)->slot;

    const Ref<CollectionFlight> effect = Content::Emit(bombEmittionEffect);
    effect->Owner().SetParent(FieldAssistant::main->sceneFolder, false);
    Utils::Reset(effect->Owner());
    // It rises from below the board where the level screen marks the spot; otherwise from the chain's own start.
    const Ref<SceneObject> origin = ObjectTag::GetFirst("BottomDeep");
    effect->Owner().SetPosition(origin ? origin->Position() : start);
    effect->SetItem(*combo.bomb, color);
    effect->SetTarget(target->Owner());
    // Captured by value, as this runs on arrival. The shove comes before the bomb is added.
    effect->onReach.Add(*effect, [target, bomb = combo.bomb, color] {
        IChip::Explode(target->Position(), landingRadius, landingForce);
        FieldAssistant::main->Add(bomb, target, color);
    });
    effect->Play();
    if (sound) sound->Play("Bomb");
    // The wait also ends when the flight itself is gone, which would otherwise be a call through
    // an empty reference.
    co_await While([effect] { return effect && !effect->IsComplete(); });
}

Routine MatchChainRule::SessionModes(PlayingMode mode) {
    if (mode != PlayingMode::Wait || longLineTrick <= 0) co_return;
    // The capped count is stored, so a fourth long chain in a row, and each one after it, counts
    // as the third and plays LongLine3.
    longLineTrick = std::min(longLineTrick, mostPraisedLongLines);
    LevelHost::Get().praise->Play("LongLine" + std::to_string(longLineTrick));
}

bool MatchChainRule::IsThereAnyMoves() {
    // A pair is enough, as ReleaseStackRoutine clears chains from two cells up.
    return MatchClickRule::HasTouchingPair();
}

std::optional<LevelRule::Colors> MatchChainRule::ColorGeneration(const Colors& colors, const NearColors& nears,
                                                                 GenerationType type) {
    return MatchClickRule::GroupColorGeneration(colors, nears, type);
}

void MatchChainRule::Serialize(pugi::xml_node element) const {
    element.append_attribute("longLineTrick") = longLineTrick;
}

void MatchChainRule::Deserialize(pugi::xml_node element) {
    // A save without the attribute starts the count from 0.
    longLineTrick = element.attribute("longLineTrick").as_int(0);
}
