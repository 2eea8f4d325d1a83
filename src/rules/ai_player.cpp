/*
 * Plays a level without a person by making the swap that is worth most. Create picks the first
 * player suited to the session's rule, and its Work returns a routine that loops for good. The
 * loop holds the rule and not the player, which is why the player may be dropped.
 */
#include "rules/ai_player.h"

#include "board/contents/slot_content.h"
#include "board/slot.h"
#include "core/utils/collections.h"
#include "rules/session/session_info.h"
#include "rules/swap/match_three_swap_rule.h"

namespace {

constexpr float secondsPerMove = 1;

// Adds to the move's potential what the session gives for the slot of each matched content, so
// each content must still sit in a slot.
int Worth(const MatchThreeSwapRule::Move& move) {
    int worth = move.solution.potential;
    for (const auto& content : move.solution.contents) worth += SessionInfo::current->Assess(*content->slot);
    return worth;
}

Routine PlaySwaps(Ref<MatchThreeSwapRule> rule) {
    while (true) {
        co_await Until([rule] { return rule->GetMode() == PlayingMode::Wait; });
        if (const auto moves = rule->FindMoves(); !moves.empty()) {
            const MatchThreeSwapRule::Move best = Utils::GetMax(moves, Worth);
            // Not awaited: the pause below runs alongside the swap, and the next round waits for
            // the rule's Wait mode anyway.
            rule->StartRoutine(
                rule->SwapByPlayerRoutine(Slot::allActive->Get(best.from), Slot::allActive->Get(best.to)));
        }
        co_await Seconds(secondsPerMove);
    }
}

}  // namespace

std::unique_ptr<AIPlayer> AIPlayer::Create(const SessionInfo& session) {
    std::unique_ptr<AIPlayer> players[] = {std::make_unique<MatchThreeSwapAIPlayer>()};
    for (auto& player : players)
        if (player->IsSuitableFor(session)) return std::move(player);
    return nullptr;
}

bool MatchThreeSwapAIPlayer::IsSuitableFor(const SessionInfo& session) const {
    return session.rule.Is<MatchThreeSwapRule>();
}

Routine MatchThreeSwapAIPlayer::Work(const SessionInfo& session) const {
    return PlaySwaps(session.rule.As<MatchThreeSwapRule>());
}
