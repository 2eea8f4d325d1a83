// The swap rule: from the player's drag to the end of one swap.

#include "board/bindings/content_sound.h"
#include "board/contents/chip.h"
#include "board/hit_context.h"
#include "board/slot.h"
#include "board/tuning.h"
#include "core/content/content.h"
#include "core/utils/easing_functions.h"
#include "engine/base/time.h"
#include "rules/control_assistant.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "rules/swap/match_three_swap_rule.h"

namespace {

/// At most 45 degrees off, so that an exact diagonal points to both of its sides.
bool PointsTo(Vec2 drag, Side side) {
    const Vec2 axis = Utils::ToInt2(side).ToVec2();
    const float along = drag.x * axis.x + drag.y * axis.y;
    const float across = drag.x * axis.y - drag.y * axis.x;
    // A drag of (3, 1) gives 3 >= 1 against the axis (1, 0) but 1 >= 3 against (0, 1), so it
    // points along the first alone. A zero drag would point to every side; the length test in
    // Control keeps it out.
    return along >= std::abs(across);
}

bool IsFreeToMove(const Ref<IChip>& chip) {
    return !chip || (Slot::IsInteractive(chip->slot) && !chip->destroying && !chip->falling);
}

bool StillHolds(const Slot& slot, const Ref<IChip>& chip) {
    return chip ? slot.chip() == chip && !chip->destroying : !slot.chip();
}

void Remove(IChip& chip) {
    if (chip.slot) chip.slot->DetachContent(chip);
    chip.Hide();
}

}  // namespace

/// A swap under way. The board may go on falling and bursting around it, so nothing is written back unchecked.
struct MatchThreeSwapRule::Swap {
    Swap(const Ref<Slot>& a, const Ref<Slot>& b) : a(a), b(b), first(a->chip()), second(b->chip()) {}

    // `exchanged` tells which cell each chip should be in. An absent chip requires its cell to be
    // still empty, so a chip that drops into it also breaks the swap.
    bool IsIntact() const {
        return (first || second) && StillHolds(exchanged ? *b : *a, first) && StillHolds(exchanged ? *a : *b, second);
    }

    // The flag flips before the cells are written, so a second call puts both chips back where
    // they came from.
    void Exchange() {
        exchanged = !exchanged;
        a->SetChip(exchanged ? second : first);
        b->SetChip(exchanged ? first : second);
    }

    // Slide never draws the very end of its path: with a duration of 0.2 and steps of 0.06, its
    // last frame stands at 0.18, eased to 0.98. This closes the gap.
    void SnapToCells() const {
        for (const Ref<IChip>& chip : {first, second})
            if (chip) chip->Owner().SetLocalPosition(Vec2(0));
    }

    Ref<Slot> a;  ///< the pressed cell
    Ref<Slot> b;
    Ref<IChip> first;  ///< from `a`; with `oneChipsSwaps` one of the two may be absent
    Ref<IChip> second;
    // Kept between the two slides, so the way back starts where the way out ended.
    float progress = 0;
    bool exchanged = false;
    bool success = false;
    std::vector<Solution> solutions;
};

void MatchThreeSwapRule::Control(bool isBegan, bool isPress, bool IsOverUI, Vec2 point) {
    if (isBegan) {
        startPoint = point;
        pressedSlot = IsOverUI ? Ref<Slot>{} : ControlAssistant::SlotAt(point);
    }
    if (!isPress || !pressedSlot || IsOverUI) return;

    const Vec2 drag = point - startPoint;
    if (Length(drag) <= Project::main->slot_offset / 2) return;
    for (const Side side : Utils::straightSides)
        if (PointsTo(drag, side) && pressedSlot->chip()) SwapByPlayer(pressedSlot, side);
    // The press is spent even if no swap came of it. An exact diagonal has tried two sides by now;
    // once one swap has set `swaping`, MaySwap refuses the other.
    pressedSlot = {};
}

// Tests only the mode and that there is a neighbour; MaySwap tests the rest when the routine runs.
void MatchThreeSwapRule::SwapByPlayer(Ref<Slot> slot, Side side) {
    const PlayingMode now = GetMode();
    const bool cascading = now == PlayingMode::Matching || now == PlayingMode::Gravity;
    if (slot && (*slot)[side] && (now == PlayingMode::Wait || (cascading && !swapOnlyInWaitMode)))
        StartRoutine(SwapByPlayerRoutine(slot, (*slot)[side]));
}

bool MatchThreeSwapRule::HoldsSwappableChips(Slot& a, Slot& b) const {
    const bool chipInA = a.GetCurrentContent().Is<IChip>();
    const bool chipInB = b.GetCurrentContent().Is<IChip>();
    // A chip beside an empty cell passes only with `oneChipsSwaps`, and then neither cell may hold
    // a block.
    const bool enough = oneChipsSwaps ? (chipInA || chipInB) && !a.block && !b.block : chipInA && chipInB;
    const auto isHeld = [](Slot& slot) {
        return slot.chip().Is<ICannotSwap>() || slot.GetModifier<IModifierBlockChip>();
    };
    return enough && !isHeld(a) && !isHeld(b);
}

bool MatchThreeSwapRule::MaySwap(const Ref<Slot>& a, const Ref<Slot>& b) const {
    const SessionInfo& session = *SessionInfo::current;
    if (!session.isPlaying || session.OutOfLimit() || swaping) return false;
    if (!a || !b || a == b || !a->isActiveSlot || !b->isActiveSlot) return false;
    return HoldsSwappableChips(*a, *b) && IsFreeToMove(a->chip()) && IsFreeToMove(b->chip());
}

// Compares owner names, and the first row that fits wins. The result points into `bombMixes`;
// MixSwap takes a copy of the row, so the pointer is not needed across its waits.
const BombMix* MatchThreeSwapRule::FindMix(const Ref<IChip>& first, const Ref<IChip>& second) const {
    if (!first || !second) return nullptr;
    const Pair<std::string_view> names{first->Owner().name, second->Owner().name};
    for (const BombMix& row : bombMixes)
        if (names == Pair<std::string_view>{row.firstBomb->Owner().name, row.secondBomb->Owner().name}) return &row;
    return nullptr;
}

Routine MatchThreeSwapRule::SwapByPlayerRoutine(Ref<Slot> a, Ref<Slot> b) {
    if (!MaySwap(a, b)) co_return;

    Swap swap(a, b);
    swaping = true;
    if (sound) sound->Play("SwapBegin");
    if (const BombMix* mix = FindMix(swap.first, swap.second))
        co_await MixSwap(swap, *mix);
    else
        co_await PlainSwap(swap);
    // Both branches come back here even when the swap broke midway, so the flag cannot stay set.
    // It is cleared before the matches are resolved, which lets the next swap begin during a
    // cascade.
    swaping = false;
    if (!swap.success) co_return;

    *lastSwaped = {a, b};
    // The mode is read again, as it may have changed during the slide. In Wait, the change to
    // Matching carries the turn on; otherwise this swap's own solutions are resolved here. A mix
    // leaves that list empty.
    if (GetMode() == PlayingMode::Wait)
        SetMode(PlayingMode::Matching);
    else
        co_await StartRoutine(MatchSolutions(std::move(swap.solutions)));
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): awaited in place, by a caller that holds it
Routine MatchThreeSwapRule::Slide(Swap& swap, bool forward, bool both) const {
    const Vec2 posA = swap.a->Position();
    const Vec2 posB = swap.b->Position();
    const float velocity = Project::main->goalVariableAsset->chipSwapVelocity * (forward ? 1.0f : -1.0f);
    // The loop also ends when the swap breaks, so callers must test IsIntact afterwards. The paths
    // belong to the chips, not to the cells' contents, so the same formulas serve before and after
    // Exchange.
    while ((forward ? swap.progress < swap_duration : swap.progress > 0) && swap.IsIntact()) {
        const float eased = EasingFunctions::easeInOutQuad(Clamp01(swap.progress / swap_duration));
        if (swap.first) swap.first->Owner().SetPosition(Lerp(posA, posB, eased));
        if (swap.second && both) swap.second->Owner().SetPosition(Lerp(posB, posA, eased));
        swap.progress += Time::Delta() * velocity;
        co_await NextFrame();
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): awaited in place, by a caller that holds it
Routine MatchThreeSwapRule::PlainSwap(Swap& swap) {
    co_await Slide(swap, true, true);
    if (!swap.IsIntact()) co_return;
    // The cells must hold the exchanged chips before MatchAnaliz looks at them. A match at either
    // cell is enough.
    swap.Exchange();
    swap.SnapToCells();

    for (const Ref<Slot>& cell : {swap.a, swap.b})
        if (std::optional<Solution> solution = MatchAnaliz(cell)) swap.solutions.push_back(std::move(*solution));
    if (!swap.solutions.empty()) {
        CountSwap(swap);
        co_return;
    }

    if (sound) sound->Play("SwapFailed");
    co_await Slide(swap, false, true);
    if (!swap.IsIntact()) co_return;
    // The second Exchange restores the cells. CountSwap was not reached, so a failed swap costs no
    // move.
    swap.Exchange();
    swap.SnapToCells();
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): awaited in place, by a caller that holds it
Routine MatchThreeSwapRule::MixSwap(Swap& swap, BombMix mix) {
    // A colour bomb changes places with its partner and leaves it on the board; other bombs slide into one.
    const bool oneColorBomb = swap.first.Is<IColorBomb>() != swap.second.Is<IColorBomb>();
    // Exchanging first lets IsIntact follow the chips in their new cells during the slide. Two
    // other bombs keep their cells while `first` slides onto `second`.
    if (oneColorBomb) swap.Exchange();
    co_await Slide(swap, true, oneColorBomb);
    if (!swap.IsIntact() || !swap.first || !swap.second) co_return;

    const Ref<IChipMix> chipMix = Content::Emit(mix.mix);
    chipMix->Owner().SetPosition(swap.b->Position());
    *lastSwaped = {swap.a, swap.b};
    chipMix->Prepare(*swap.first, *swap.second);
    const HitContextPtr context = HitContext::Make(std::vector{swap.a, swap.b}, HitReason::Matching, 0);
    chipMix->Activate();
    ++matchDate;

    if (oneColorBomb) {
        // If `first` is the colour bomb, Exchange has put it in `b`: that cell is hit and the bomb
        // removed, while its partner stays in `a`, unhit. If `second` is the bomb, the same
        // happens in `a`.
        const bool firstIsColorBomb = swap.first.Is<IColorBomb>();
        (firstIsColorBomb ? swap.b : swap.a)->Hit(context);
        Remove(firstIsColorBomb ? *swap.first : *swap.second);
    } else {
        swap.a->Hit(context);
        swap.b->Hit(context);
        Remove(*swap.first);
        Remove(*swap.second);
    }

    mixTrick = true;
    ++matchTrick;
    CountSwap(swap);
    // Waits until the mix object is gone. `swaping` stays set all this while, so no other swap can
    // start.
    co_await While([chipMix] { return static_cast<bool>(chipMix); });
}

void MatchThreeSwapRule::CountSwap(Swap& swap) {
    swap.success = true;
    Project::onSwapSuccess.Invoke();
    SessionInfo::current->BurnMove();
    ++SessionInfo::current->swapEvent;
}
