// The tap rule: from the finger to the end of one tap.

#include "rules/tap/match_click_rule.h"

#include <algorithm>

#include "board/bindings/content_sound.h"
#include "board/contents/chip.h"
#include "board/field_assistant.h"
#include "board/hit_context.h"
#include "board/slot.h"
#include "core/content/content.h"
#include "core/random/picks.h"
#include "core/utils/easing_functions.h"
#include "core/utils/waits.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "rules/control_assistant.h"
#include "rules/host/level_host.h"
#include "rules/session/session_info.h"

namespace {

// The tapped group is drawn together: the gems around it lean in, harder for a larger group.
constexpr float pullRadius = 3;       // world units
constexpr float pullPerChip = -20;    // a negative force draws in
constexpr float flightSpeed = 7;      // flights a second
constexpr float mixSlideTime = 0.2f;  // seconds for a bomb to slide onto its partner

/// The quiet that the board must keep before it may fall after a tap.
constexpr float quietBeforeFall = 0.1f;

/// The template that a live chip was made from.
Ref<IChip> TemplateOf(const IChip& chip) {
    return chip.original ? chip.original->GetComponent<IChip>() : Ref<IChip>{};
}

}  // namespace

void MatchClickRule::Combination::Fields(FieldList& fields) {
    fields("bomb", bomb)("minCount", minCount)("minVCount", minVCount)("minHCount", minHCount);
    fields("helper", helper)("vert", vert);
}

void MatchClickRule::Fields(FieldList& fields) {
    LevelRule::Fields(fields);
    fields("combinations", combinations)("bombMixes", bombMixes);
}

void MatchClickRule::Control(bool isBegan, bool /*isPress*/, bool IsOverUI, Vec2 point) {
    // The tap acts on the press, not on the release.
    if (!isBegan || IsOverUI) return;
    if (const Ref<Slot> slot = ControlAssistant::SlotAt(point)) StartRoutine(Match(slot));
}

Routine MatchClickRule::Match(Ref<Slot> slot) {
    if (GetMode() != PlayingMode::Wait || !Slot::IsInteractive(slot) || SessionInfo::current->OutOfLimit()) return {};
    if (slot->GetCurrentContent().Is<IBomb>()) return TapBomb(slot);
    return TapGroup(slot);
}

Routine MatchClickRule::TapGroup(Ref<Slot> slot) {
    std::vector<Ref<Slot>> area;
    Matcher(area, slot);
    if (area.size() < 2) co_return;

    matching = true;
    SetMode(PlayingMode::Matching);
    const HitContextPtr context = HitContext::Make(area, HitReason::Matching, 0);
    ++matchDate;
    for (const Ref<Slot>& cell : area) cell->Hit(context);

    // The gems fly into the tapped cell; a coloured blocker there hands that part to one of them.
    std::vector<std::pair<Ref<IChip>, Vec2>> flyers;
    for (const Ref<Slot>& cell : area) {
        const Ref<ISlotContent> content = cell->GetCurrentContent();
        if (content.Is<IChip>() && !content.Is<IBomb>()) flyers.emplace_back(content.As<IChip>(), cell->Position());
    }
    const bool tappedFlies = Utils::Contains(flyers, [&](const auto& flyer) { return flyer.first->slot == slot; });
    if (!flyers.empty() && !tappedFlies) slot = Utils::GetRandom(flyers).first->slot;
    const Vec2 centre = slot->Position();
    const ItemColor color = flyers.empty() ? ItemColor::Unknown : flyers.front().first->colored()->color();
    IChip::Explode(centre, pullRadius, pullPerChip * static_cast<float>(flyers.size()));
    if (sound) sound->Play("Gather");

    for (float t = 0; t <= 1; t += Time::Delta() * flightSpeed) {
        for (const auto& [chip, from] : flyers)
            if (chip) chip->Owner().SetPosition(Lerp(from, centre, Clamp01(t)));
        co_await NextFrame();
    }

    // The cells are measured as they were tapped: by now some gems may have left theirs.
    if (!flyers.empty())
        if (const Combination* row = FindCombination(area)) FieldAssistant::main->Add(row->bomb, slot, color);
    for (const auto& [chip, from] : flyers)
        if (chip) chip->Owner().SetPosition(centre);
    SessionInfo::current->BurnMove();
    matching = false;
}

Routine MatchClickRule::TapBomb(Ref<Slot> slot) {
    const Pin<IChip> bomb = slot->GetCurrentContent().As<IChip>();
    const auto mix = FindMix(*slot, *bomb);
    if (!mix) {
        SessionInfo::current->BurnMove();
        slot->HitAndScore(HitContext::Make(HitReason::Matching, 0));
        SetMode(PlayingMode::Matching);
        return {};
    }
    return RunMix(mix->first, bomb, mix->second);
}

std::optional<std::pair<BombMix, Ref<IChip>>> MatchClickRule::FindMix(const Slot& slot, const IChip& bomb) const {
    const Ref<IChip> bombKind = TemplateOf(bomb);
    for (const BombMix& row : bombMixes) {
        for (const Side side : Utils::straightSides) {
            const Ref<Slot>& near = slot[side];
            if (!near || !near->isActiveSlot) continue;
            const Ref<IChip> partner = near->GetCurrentContent().As<IChip>();
            if (partner && row.refPair() == Pair<Ref<IChip>>{bombKind, TemplateOf(*partner)})
                return std::pair{row, partner};
        }
    }
    return std::nullopt;
}

Routine MatchClickRule::RunMix(BombMix mix, Pin<IChip> first, Pin<IChip> second) {
    // Both chips are pinned: the mix reads them after they have been hidden.
    matching = true;
    SetMode(PlayingMode::Matching);
    SessionInfo::current->BurnMove();
    mixTrick = true;

    const Ref<Slot> firstCell = first->slot;
    const Ref<Slot> secondCell = second->slot;
    for (float progress = 0; progress < mixSlideTime; progress += Time::Delta()) {
        if (!first->slot || !second->slot || first->destroying || second->destroying) {
            matching = false;
            co_return;
        }
        const float eased = EasingFunctions::easeInOutQuad(Clamp01(progress / mixSlideTime));
        second->Owner().SetPosition(Lerp(secondCell->Position(), firstCell->Position(), eased));
        co_await NextFrame();
    }

    const Ref<IChipMix> chipMix = Content::Emit(mix.mix);
    chipMix->Owner().SetPosition(second->Position());
    chipMix->Prepare(*second, *first);
    const HitContextPtr context = HitContext::Make(std::vector{firstCell, secondCell}, HitReason::Matching, 0);
    chipMix->Activate();
    ++matchDate;
    secondCell->DetachContent(second);
    firstCell->DetachContent(first);
    secondCell->Hit(context);
    firstCell->Hit(context);
    second->Hide();
    first->Hide();

    co_await While([chipMix] { return static_cast<bool>(chipMix); });
    matching = false;
}

Routine MatchClickRule::SessionModes(PlayingMode mode) {
    switch (mode) {
        case PlayingMode::Wait:
            ShowHelpers();
            break;
        case PlayingMode::Matching: {
            HideHelpers();
            const auto isQuiet = [this] { return !matching && ISlotContent::gravityLockers.empty(); };
            if (isQuiet()) co_yield PlayingMode::Reaction;
            co_await WaitWithDelay(isQuiet, quietBeforeFall);
            co_yield PlayingMode::Gravity;
            break;
        }
        case PlayingMode::Gravity:
            co_await NextFrame();
            if (std::exchange(mixTrick, false)) LevelHost::Get().praise->Play("Mix");
            break;
        default:
            break;
    }
}
