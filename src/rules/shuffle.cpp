// The level rule: dealing the chips anew when no move is left.

#include "board/contents/chip.h"
#include "board/slot.h"
#include "core/audio/sound_manager.h"
#include "core/random/picks.h"
#include "engine/base/time.h"
#include "rules/host/level_host.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"

namespace {

constexpr int maxAttempts = 200;
constexpr float secondsPerUnit = 0.1f;
constexpr float pauseInThePile = 0.05f;  // seconds

// Content that fails one of these tests keeps its cell during a shuffle, yet it still counts when
// the new deal is searched for matches and moves.
bool IsLoose(const Ref<Slot>& slot) {
    return slot->GetCurrentContent().Is<IChip>() && ItemColorUtils::IsPhysicalColor(slot->color()) &&
           slot->chip().Is<IShuffled>();
}

}  // namespace

bool LevelRule::Shuffle(bool immediate) {
    if (!immediate) {
        LevelHost::Get().praise->Play("Shuffling");
        ostrel::SoundManager::Shot("Effect/Effect_Shuffle");
    }

    std::vector<Ref<Slot>> cells;
    std::vector<Ref<IChip>> chips;
    for (const Ref<Slot>& slot : *Slot::allActive) {
        if (!IsLoose(slot)) continue;
        cells.push_back(slot);
        chips.push_back(slot->chip());
    }

    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        // The whole set is taken out before anything is dealt, so no chip arrives in a cell that
        // still holds its old one. Both lists were filled in step, so an index fits both.
        for (const auto& chip : chips) chip->ParentRemove();
        chips = Utils::Unsort(chips);
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->SetChip(chips[i]);
        // A deal is kept only if nothing matches yet and at least one swap would stand.
        if (IsThereAnySolutions() || !IsThereAnyMoves()) continue;

        if (immediate)
            for (const auto& chip : chips) chip->Owner().SetLocalPosition(Vec2(0));
        else
            StartRoutine(SwapChips(chips));
        return true;
    }
    return false;
}

Routine LevelRule::SwapChips(std::vector<Ref<IChip>> chips) {
    if (chips.empty()) co_return;
    // Stays off until the last chip is home; meanwhile MatchSolutions returns at once.
    SessionInfo::current->isPlaying = false;

    // The chosen chip is at distance 0 from itself, so its own flight has no steps and the centre
    // holds still. If the farthest chip is 3 units away, it flies for 0.3 s and the wait below
    // lasts 0.35 s.
    const Ref<IChip> center = Utils::GetRandom(chips);
    float longest = 0;
    for (const auto& chip : chips) {
        const float duration = secondsPerUnit * Distance(chip->Position(), center->Position());
        longest = std::max(longest, duration);
        StartRoutine(MoveToCenter(chip, center->Position(), duration));
    }
    co_await Seconds(longest + pauseInThePile);

    std::vector<RoutineHandle> flights;
    for (const auto& chip : chips)
        if (chip) flights.push_back(StartRoutine(SwapChip(chip)));
    for (const RoutineHandle& flight : flights) co_await flight;
    SessionInfo::current->isPlaying = true;
}

Routine LevelRule::MoveToCenter(Ref<IChip> chip, Vec2 center, float duration) {
    chip->toLand = false;
    const Vec2 start = chip->Position();
    // The chip is tested again after every frame, as it may be gone by then. A duration of 0 skips
    // the loop, and with it a division by zero.
    for (float time = 0; chip && time < duration; co_await NextFrame()) {
        time += Time::Delta();
        chip->Owner().SetPosition(Lerp(start, center, time / duration));
    }
}

Routine LevelRule::SwapChip(Ref<IChip> chip) {
    // The chip was dealt before it flew, so this offset is measured from its new cell and the goal
    // is zero. An offset of (3, 4) has length 5 and takes 0.5 s.
    const Vec2 start = chip->Owner().LocalPosition();
    const float duration = secondsPerUnit * Length(start);
    for (float time = 0; chip && time < duration; co_await NextFrame()) {
        time += Time::Delta();
        chip->Owner().SetLocalPosition(Lerp(start, Vec2(0), time / duration));
    }
    if (chip) chip->toLand = true;
}
