#include "playtest/bot.h"

#include "board/contents/chip.h"
#include "core/utils/collections.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "level_screen/tutorial/dialogue.h"
#include "level_screen/tutorial/dialogue_pieces.h"
#include "playtest/blasts.h"
#include "playtest/board_view.h"
#include "playtest/game_driver.h"
#include "rules/chain/match_chain_rule.h"
#include "rules/session/session_info.h"
#include "rules/swap/match_three_swap_rule.h"
#include "rules/tap/match_click_rule.h"

namespace {

// Seconds.
constexpr float longestCascade = 180;
constexpr float inputDeafness = 0.25f;  // the board ignores the pointer for a little less than this after a pause

constexpr int mostRefusals = 10;
constexpr int longestCover = 240;         // looks, while a popup or an advert lies over the board
constexpr float readingTime = 0.4f;       // seconds from a tutorial's tap to the next look at the board
constexpr int longestTutorialWait = 100;  // looks

// What a move gains, in chips, for each point by which the goals value a cell that it hits or that lies beside one.
constexpr float hitWeight = 3;
constexpr float besideWeight = 2;
constexpr int bombWorth = 6;
constexpr int mixWorth = 30;

std::vector<Option> Swaps(LevelRule& rule) {
    auto* swapRule = dynamic_cast<MatchThreeSwapRule*>(&rule);
    if (!swapRule) return {};

    std::vector<Option> options;
    for (const MatchThreeSwapRule::Move& move : swapRule->FindMoves()) {
        Option option{.gesture = {move.from, move.to}, .size = std::min(move.potencial, mixWorth)};
        if (!Slot::all->Get(move.from)->chip()) option.gesture = {move.to, move.from};
        if (move.solution.count > 3) option.size += bombWorth;
        for (const auto& content : move.solution.contents) {
            option.cleared.push_back(content->slot->position);
            if (content.Is<IBomb>()) option.size += bombWorth;
        }
        options.push_back(std::move(option));
    }
    return options;
}

std::vector<int2> PositionsOf(const std::vector<Ref<Slot>>& cells) {
    std::vector<int2> positions;
    positions.reserve(cells.size());
    for (const Ref<Slot>& cell : cells) positions.push_back(cell->position);
    return positions;
}

/// What a bomb of that kind, made now, is worth later: some of what it will clear, wherever it goes off.
int LaterWorth(const IChip& bomb, int2 at, ItemColor color) {
    return bombWorth + static_cast<int>(BlastAt(bomb, at, color).size()) / 2;
}

/// A tap on each group, and on each bomb in reach, which is worth what it clears.
std::vector<Option> Taps(LevelRule& rule) {
    auto* tapRule = dynamic_cast<MatchClickRule*>(&rule);
    if (!tapRule) return {};

    std::vector<Option> options;
    for (const std::vector<Ref<Slot>>& group : MatchClickRule::FindMoves()) {
        const Ref<Slot>& tapped = group.front();
        Option option{.gesture = {tapped->position}, .cleared = PositionsOf(group)};
        option.size = static_cast<int>(group.size());
        if (const MatchClickRule::Combination* row = tapRule->FindCombination(group))
            option.size += LaterWorth(*row->bomb, tapped->position, tapped->color());
        options.push_back(std::move(option));
    }
    for (const Ref<Slot>& cell : *Slot::allActive) {
        if (!cell->GetCurrentContent().Is<IBomb>()) continue;
        auto [cleared, mixes] = TapBlast(*tapRule, *cell);
        const int size = static_cast<int>(cleared.size()) + (mixes ? bombWorth : 0);
        options.push_back({.gesture = {cell->position}, .cleared = std::move(cleared), .size = size});
    }
    return options;
}

/// From `start`, always on to the neighbour with the fewest ways on, so that the path rarely walls itself in.
std::vector<Ref<Slot>> WalkFrom(const Ref<Slot>& start, const std::vector<Ref<Slot>>& group) {
    std::vector<Ref<Slot>> path{start};
    const auto waysOn = [&](const Ref<Slot>& cell) {
        std::vector<Ref<Slot>> ways;
        for (const Side side : Utils::straightSides) {
            const Ref<Slot>& near = (*cell)[side];
            if (near && Utils::Has(group, near) && !Utils::Has(path, near)) ways.push_back(near);
        }
        return ways;
    };
    for (std::vector<Ref<Slot>> ways = waysOn(start); !ways.empty(); ways = waysOn(path.back()))
        path.push_back(*std::ranges::min_element(ways, {}, [&](const Ref<Slot>& way) { return waysOn(way).size(); }));
    return path;
}

/// A chain from each gem of each group of touching gems of one colour, so that the goals can pick the one that runs
/// over what they want rather than the longest.
std::vector<Option> Chains(LevelRule& rule) {
    auto* chainRule = dynamic_cast<MatchChainRule*>(&rule);
    if (!chainRule) return {};

    std::vector<Option> options;
    const auto add = [&](const std::vector<Ref<Slot>>& path, ItemColor color) {
        Option option{.gesture = PositionsOf(path)};
        const std::vector<Ref<Slot>> lit =
            std::ssize(path) >= chainRule->maxStackSize
                ? Utils::Where(*Slot::allActive, [&](const Ref<Slot>& cell) { return cell->color() == color; })
                : path;
        // The bombs in the chain go off with it.
        for (const Ref<Slot>& cell : lit) {
            const Ref<IChip> chip = cell->GetCurrentContent().As<IChip>();
            const std::vector<int2> cleared =
                chip && chip.Is<IBomb>() ? BlastAt(*chip, cell->position, color) : std::vector{cell->position};
            for (const int2 hit : cleared)
                if (!Utils::Has(option.cleared, hit)) option.cleared.push_back(hit);
        }
        option.size = static_cast<int>(option.cleared.size());
        const auto row =
            std::ranges::find_if(chainRule->combinations, [&](const auto& one) { return one.IsSuitable(lit); });
        if (row != chainRule->combinations.end()) option.size += LaterWorth(*row->bomb, path.front()->position, color);
        options.push_back(std::move(option));
    };
    for (const std::vector<Ref<Slot>>& found : MatchClickRule::FindMoves()) {
        const ItemColor color = found.front()->color();
        const auto group = Utils::Where(
            found, [&](const Ref<Slot>& cell) { return cell->color() == color && Slot::IsInteractive(cell); });
        for (const Ref<Slot>& start : group)
            if (const std::vector<Ref<Slot>> path = WalkFrom(start, group); path.size() >= 2) add(path, color);
    }
    return options;
}

/// One for each kind of rule; it answers nothing for the other kinds.
constexpr std::vector<Option> (*optionFinders[])(LevelRule&) = {
    Swaps,
    Taps,
    Chains,
};

/// Blockers and obstacles are worn down by the matches beside them.
std::vector<Ref<Slot>> ObstaclesBeside(const std::vector<int2>& cells) {
    std::vector<Ref<Slot>> obstacles;
    for (const int2 cell : cells) {
        for (const Side side : Utils::straightSides) {
            const Ref<Slot>& near = Slot::allActive->Get(cell + side);
            if (near && !near->IsEmpty() && !near->GetCurrentContent().Is<IDefaultSlotContent>() &&
                !Utils::Has(cells, near->position) && !Utils::Has(obstacles, near))
                obstacles.push_back(near);
        }
    }
    return obstacles;
}

float WorthOf(const Option& option) {
    const SessionInfo& session = *SessionInfo::current;
    auto worth = static_cast<float>(option.size);
    for (const int2 cell : option.cleared) worth += hitWeight * session.Assess(*Slot::all->Get(cell));
    for (const auto& obstacle : ObstaclesBeside(option.cleared))
        worth += besideWeight * (1 + session.Assess(*obstacle));
    return worth;
}

/// The button of a tutorial's speech that waits for its tap.
Ref<Button> WaitingSpeech() {
    for (const Ref<SpeechBubble>& bubble : FindObjectsOfType<SpeechBubble>())
        if (bubble->clickHandler && bubble->clickHandler->Owner().ActiveInTree()) return bubble->clickHandler;
    return {};
}

bool TutorialRuns() {
    return ILiveContent::Contains<Dialogue>([](Dialogue& dialogue) { return dialogue.IsRunning(); });
}

bool IsAllowed(const Option& option) {
    return std::ranges::all_of(option.gesture, [](int2 cell) { return Slot::IsInteractive(Slot::all->Get(cell)); });
}

}  // namespace

void Perform(GameDriver& game, const Gesture& gesture) {
    constexpr int framesPerCell = 2;
    std::vector<Vec2> path;
    for (const int2 cell : gesture) path.push_back(CellOnScreen(cell));
    game.Drag(path, framesPerCell);
}

void Settle(GameDriver& game) {
    RestWatch watch;
    float playingFor = 0;
    const auto isReady = [&] {
        if (IsLevelOver()) return true;
        playingFor = SessionInfo::current->isPlaying ? playingFor + game.FrameTime() : 0;
        return watch.IsAtRest() && playingFor > inputDeafness + 2 * game.FrameTime();
    };
    game.WaitUntil(isReady, "the board to come to rest", longestCascade);
}

void Bot::PlayToTheEnd() {
    Settle(game);
    for (int refusals = 0, tutorialWaits = 0, coveredLooks = 0; !IsLevelOver();) {
        if (const Ref<Button> speech = WaitingSpeech()) {
            game.TapAt(GameDriver::MiddleOf(*speech));
            game.Wait(readingTime);
            continue;
        }
        const int movesBefore = SessionInfo::current->GetMovesCount();
        const Gesture gesture = Choose();
        if (gesture.empty() && TutorialRuns()) {
            // Its next step is on the way, unless its cells allow no move at all.
            if (++tutorialWaits > longestTutorialWait)
                throw Stall("stalled: the tutorial waits for a move that its cells do not allow");
            game.Wait(readingTime);
            continue;
        }
        tutorialWaits = 0;
        // A popup or an advert over the board takes the gesture's presses: the player waits for it to go.
        if (!gesture.empty() && !Pointer::Raycast(CellOnScreen(gesture.front())).empty()) {
            if (++coveredLooks > longestCover) throw Stall("stalled: something lies over the board and stays");
            game.Wait(readingTime);
            continue;
        }
        coveredLooks = 0;
        if (!gesture.empty()) Perform(game, gesture);
        movesSpared = movesBefore - 1;
        Settle(game);
        refusals = SessionInfo::current->GetMovesCount() == movesBefore ? refusals + 1 : 0;
        if (refusals > mostRefusals) throw Stall("stalled: the level waits for a move, but takes none");
    }
}

Gesture Bot::Choose() {
    Gesture best;
    float bestWorth = 0;
    for (const auto find : optionFinders) {
        for (const Option& option : Utils::Where(find(*LevelRule::Current()), IsAllowed)) {
            const float worth = WorthOf(option) + chance.Value();
            if (worth < bestWorth) continue;
            bestWorth = worth;
            best = option.gesture;
        }
    }
    return best;
}
