/*
 * Drives the swap rule through the session's modes and names the settings that are read from level
 * data. In Matching mode it collects the solutions and waits for MatchSolutions to clear them; in
 * Wait mode ComeToRest yields another mode as long as something is left to do. Both counters grow
 * during the passes of a cascade and go back to zero once the board has come to rest, which is
 * also when the wait for a hint starts.
 */
#include "rules/swap/match_three_swap_rule.h"

#include "board/contents/chip.h"
#include "board/effects/effect.h"
#include "board/slot.h"
#include "core/audio/sound_manager.h"
#include "core/random/picks.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "rules/host/level_host.h"
#include "rules/ingredient_holder_extension.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

/// The matches that one move must set off to be praised.
constexpr int multimatchCount = 6;
constexpr int megamatchCount = 10;

/// The chimes of a cascade climb a scale of this many notes.
constexpr int cascadeNotes = 8;

}  // namespace

PerLevel<std::vector<Ref<Slot>>> MatchThreeSwapRule::lastSwaped;

void MatchThreeSwapRule::Combination::Fields(FieldList& fields) {
    fields("bomb", bomb)("type", type)("minCount", minCount);
}

void MatchThreeSwapRule::Fields(FieldList& fields) {
    LevelRule::Fields(fields);
    fields("combinations", combinations)("bombMixes", bombMixes)("bombAwakeEffect", bombAwakeEffect);
    fields("oneChipsSwaps", oneChipsSwaps)("squares", squares)("swapOnlyInWaitMode", swapOnlyInWaitMode);
    fields("swap_duration", swap_duration)("hint_delay", hint_delay);
}

Routine MatchThreeSwapRule::SessionModes(PlayingMode mode) {
    if (mode == PlayingMode::Wait) co_await ComeToRest();
    if (mode != PlayingMode::Matching) co_return;

    std::vector<Solution> solutions = FindSolutions();
    if (solutions.empty()) co_return;
    // The counter goes on rising, but the note stays at the top of the scale: the ninth pass plays
    // the same chime as the eighth.
    if (SessionInfo::current->isPlaying)
        ostrel::SoundManager::Shot("board/cascade" + std::to_string(std::min(++cascade, cascadeNotes)));
    co_await StartRoutine(MatchSolutions(std::move(solutions)));
}

Routine MatchThreeSwapRule::ComeToRest() {
    if (IngredientHolderExtension::CheckIngredientsInHolder()) co_yield PlayingMode::Matching;
    // Falling is asked about before matches, so a board with both yields Gravity first.
    if (IsWaitingFall()) co_yield PlayingMode::Gravity;
    if (IsThereAnySolutions()) co_yield PlayingMode::Matching;
    if (SessionInfo::current->IsCompleteTarget() && !TargetIsReached()) co_yield PlayingMode::TargetChecking;

    // Must precede the reset below. Six to nine matches earn the smaller praise, ten or more the
    // larger.
    if (matchTrick >= multimatchCount)
        LevelHost::Get().praise->Play(matchTrick >= megamatchCount ? "Megamatch" : "Multimatch");
    matchTrick = 0;
    cascade = 0;
    if (hint_delay > 0) StartRoutine(ShowHint());
}

Routine MatchThreeSwapRule::ShowHint() {
    if (*Slot::interactive || !SessionInfo::current->settings.showHints) co_return;

    // The hint comes only after so long a look at a waiting board; the look is over when the board moves.
    const auto looking = [this] { return GetMode() == PlayingMode::Wait; };
    co_await SessionInfo::PlayTime(hint_delay, looking);
    if (!looking()) co_return;
    Project::onHintShown.Invoke();
    const Move move = Utils::GetRandom(FindMoves());
    for (const auto& content : move.solution.contents) content->Flashing();
}
