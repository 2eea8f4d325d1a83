/*
 * Follows a level through its round of modes: a move, gravity, matches, reactions, a possible
 * shuffle, the checks of goals and moves, and back to waiting or to an end. The tests drive a
 * small board and swap in their own offer, reaction, bonus or booster runner where the loop hands
 * control to something outside it. Later tests cover shuffling, taps, the automatic player and the
 * debug actions. Settle lets the round finish, while Frames and Run stop in the middle of it,
 * which is where most of the ordering rules show.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "board/contents/board_lock.h"
#include "core/content/content.h"
#include "engine/base/time.h"
#include "engine/data/parse.h"
#include "engine/prefs/prefs.h"
#include "level_compiler/level_text.h"
#include "rules/ai_player.h"
#include "rules/complete_bonus.h"
#include "rules/control_assistant.h"
#include "rules/goals/color_collection_goal.h"
#include "rules/goals/target_counter.h"
#include "rules/host/level_host.h"
#include "rules/per_level.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "support/playfield.h"

namespace {

using testing::ElementsAre;
using Answer = IMovesOffer::Answer;

/// Swapping (1, 1) with (1, 0) matches three reds.
const std::string oneMatch = "generators: none\n b r y\n r g r";

// Moves the red of the top row down between two others. The three score 60 points, a figure later
// tests build on.
void MakeTheMatch(Playfield& field) {
    field.Swap({1, 1}, {1, 0});
    field.Settle();
}

/// Stays open until the test answers.
struct HeldOffer final : IMovesOffer {
    // The host owns the offer, so the reference holds until another one is installed or the host
    // goes.
    static HeldOffer& Install() {
        LevelHost::Get().offer = std::make_unique<HeldOffer>();
        return static_cast<HeldOffer&>(*LevelHost::Get().offer);
    }

    Routine NoMoreMoves(bool canContinue) override {
        // Clears the last answer, so one given earlier can't settle a new offer. A test therefore
        // has to answer after the offer was made.
        answer = Answer::None;
        offers.push_back(canContinue);
        return {};
    }
    Answer Result() const override { return answer; }

    Answer answer = Answer::None;
    std::vector<bool> offers;
};

struct CountingReaction final : IReactionProvider {
    Routine React() {
        ++runs;
        // Asks to be run again as long as repeats lasts, so repeats = 2 gives three runs for one
        // move.
        if (repeats-- > 0) co_yield ReactionResult::GravityAndRepeate;
    }
    std::function<Routine()> GetReactorLogic() override {
        return [this] { return React(); };
    }
    void Serialize(pugi::xml_node) const override {}
    void Deserizalie(pugi::xml_node) override {}

    int runs = 0;
    int repeats = 0;
};

// Spends one move for 1000 points at each run. It never calls itself complete, so what ends it is
// running out of moves.
class PointsBonus final : public CompleteBonus {
    Routine Logic() override {
        SessionInfo::current->BurnMove();
        SessionInfo::current->AddScorePoint(1000);
        co_await Seconds(0.1f);
    }
    bool IsComplete() const override { return false; }
};

TEST(LevelLoop, AQuietBoardPassesEveryCheckOnItsWayBackToWait) {
    Playfield field(oneMatch);
    std::string modes;
    Project::onPlayingModeChanged.Add([&](PlayingMode mode) { modes += EnumName(mode) + " "; });
    // Sends the waiting rule on a round although nothing on the board has changed.
    ++field.Rule().matchDate;
    field.Frames(2);
    field.Rule().SetMode(PlayingMode::YouLose);  // not while it is busy
    field.Settle();
    // The homing bombs' claims are cleared after every move, which is a reaction of its own.
    EXPECT_EQ(modes, "Gravity Matching Reaction Reaction Shuffle TargetChecking ResourceChecking Wait ");
}

TEST(LevelLoop, AChipThatHasLostItsCellIsGoneByTheNextMove) {
    Playfield field(oneMatch);
    const int chips = ILiveContent::Count<IChip>();
    const Ref<IChip> stray = Content::Emit<IChip>("SimpleChip");
    // With its routines running the chip would remove itself, and the test would not show that the
    // rule clears it away.
    stray->StopAllRoutines();  // which would have seen that it has no cell
    field.Frames(2);
    ASSERT_TRUE(stray);
    field.Pass();
    field.Settle();
    EXPECT_FALSE(stray);
    EXPECT_EQ(ILiveContent::Count<IChip>(), chips);
    MakeTheMatch(field);
    // The pass took one move of the 30 and the match another.
    EXPECT_EQ(field.Moves(), 28);
}

TEST(LevelLoop, TheLastMoveWinsOnceItsIconsHaveArrived) {
    Playfield field("moves: 1\nbonus: none\ngoal: colors r=3\n" + oneMatch);
    std::vector<std::string> events;
    Project::onLevelComplete.Add([&] { events.emplace_back("complete"); });
    Project::onLevelEnd.Add([&] { events.emplace_back("end"); });
    EXPECT_TRUE(Prefs::Has("lastSession"));
    MakeTheMatch(field);

    EXPECT_TRUE(field.IsWon());
    // The order is part of what is promised: the goals are met first, and the level ends after
    // that.
    EXPECT_THAT(events, ElementsAre("complete", "end"));
    EXPECT_THAT(field.Session().SessionEventKeys(),
                ElementsAre("Level Number:1", "Score:60", "Best Score:60", "Total Session Count:1", "Session Count:1",
                            "Successed Count:1", "Failed Count:0", "Escaped Count:0"));
    // Both keys must go, or a finished level could still be offered for resuming.
    EXPECT_FALSE(Prefs::Has("lastSession") || Prefs::Has("lastSession@"));
    // The board is cleared a moment after the win, not at once; the next test starts a level
    // within that gap.
    field.Run(1.2f);
    EXPECT_TRUE(ILiveContent::all().empty());
}

TEST(LevelLoop, ALevelStartedJustAfterAWinKeepsItsBoard) {
    Playfield field("bonus: none\ngoal: colors r=3\n" + oneMatch);
    MakeTheMatch(field);
    ASSERT_TRUE(field.IsWon());
    LevelAssistant::SelectDesign(ParseLevelText("b r y\n r g r\n y b p"));
    // Long enough for the won level's delayed clearing to have come due. It must not touch the
    // board that has replaced its own.
    field.Run(2);
    EXPECT_TRUE(field.Shows("b r y\n r g r\n y b p"));
    EXPECT_EQ(ILiveContent::Count<LevelRule>(), 1);
}

TEST(LevelLoop, TheBonusWaitsForTheScreenAndSpendsTheMovesLeft) {
    Playfield field;
    ComponentTypes::Current().Add<PointsBonus>();
    field.Register(R"(<template name="PointsBonus"><PointsBonus/></template>)");
    field.Play("moves: 4\nbonus: Points\ngoal: colors r=3\n" + oneMatch);
    std::function<void(bool)> release;
    // The first call keeps the continuation and so holds the bonus back; later calls go on at
    // once. The cast to void gives both arms of the conditional the same type.
    Project::onMovesBonusBefore = [&](auto proceed) { release ? proceed(true) : void(release = proceed); };

    field.Swap({1, 1}, {1, 0});
    field.Run(5);
    EXPECT_EQ(field.Moves(), 3);
    release(true);
    field.Settle();
    EXPECT_TRUE(field.IsWon());
    // 60 for the match and 3 * 1000 for the moves that were left.
    EXPECT_EQ(field.Session().score, 3060);
}

TEST(LevelLoop, BoughtMovesMayArriveLateAndGivingUpLoses) {
    Playfield field("moves: 1\n" + oneMatch);
    HeldOffer& offer = HeldOffer::Install();
    MakeTheMatch(field);
    ASSERT_THAT(offer.offers, ElementsAre(true));

    offer.answer = Answer::Continue;
    // The answer is already Continue but no move has come yet; the rule has to go on waiting
    // instead of losing or asking again.
    field.Run(3);
    field.Session().AddMove();
    field.Settle();
    EXPECT_EQ(field.Rule().GetMode(), PlayingMode::Wait);

    // Uses up the bought move, which brings a second offer with its answer cleared.
    field.Pass();
    field.Settle();
    offer.answer = Answer::GiveUp;
    field.Run(1);
    EXPECT_TRUE(field.IsLost());
    EXPECT_EQ(LevelHost::Get().record->Statistic(1).failedCount, 1);
    EXPECT_FALSE(LevelRule::Current());
}

TEST(LevelLoop, MoveReactionsRunOnceForEachMoveAlsoAfterMovesWereAdded) {
    Playfield field(oneMatch);
    const auto reaction = Pin<CountingReaction>::Make();
    field.Session().AddReaction(reaction);
    const auto runsAfterAPass = [&] {
        field.Pass();
        field.Settle();
        // Reads the count and sets it back to zero in one step, so each call reports just its own
        // pass.
        return std::exchange(reaction->runs, 0);
    };

    // Two moves burnt by hand and the one of the pass make three runs.
    field.Session().BurnMove();
    field.Session().BurnMove();
    EXPECT_EQ(runsAfterAPass(), 3);
    // Added moves raise the number left but are not moves made, so the next pass still gives a
    // single run.
    for (int i = 0; i < 5; ++i) field.Session().AddMove();
    EXPECT_EQ(runsAfterAPass(), 1);
    reaction->repeats = 2;
    EXPECT_EQ(runsAfterAPass(), 3);
}

TEST(LevelLoop, AChosenBoosterRunsAndMayBorrowAnotherMode) {
    struct Runner final : IBoosterRunner {
        Routine Run(Ref<ILiveContent>) override { co_await Seconds(1); }
        std::optional<PlayingMode> BoosterMode() const override { return PlayingMode::Gravity; }
    };
    Playfield field(oneMatch);
    LevelHost::Get().boosters = std::make_unique<Runner>();
    // The level's own type serves as the chosen booster; the runner ignores what it is given. Half
    // a second later its one-second routine is still going, which is when the borrowed mode can be
    // seen.
    field.Session().mBooster = field.Session().design.type;
    field.Run(0.5f);
    EXPECT_EQ(field.Rule().GetMode(), PlayingMode::Gravity);
    field.Settle();
    EXPECT_FALSE(field.Session().mBooster);
}

TEST(LevelLoop, QuittingInMidCascadeLeavesNothingBehind) {
    // Static, so it outlives both levels; the second one has to find the starting 7 again, not the
    // 1 written during the first.
    static PerLevel<int> shared(7);
    Playfield field("goal: colors r=9\n" + oneMatch);
    *shared = 1;
    field.Swap({1, 1}, {1, 0});
    // Stops while the icons of the match are still flying to the goal, the moment at which a late
    // arrival could count for the next level.
    ASSERT_TRUE(field.RunUntil([&] { return field.Rule().NeedWaitGoal(); }));
    field.Frames(5);

    field.Play("goal: colors r=9\n" + oneMatch);
    EXPECT_EQ(LevelHost::Get().record->Statistic(1).escapedCount, 1);
    EXPECT_EQ(*shared, 7);
    MakeTheMatch(field);
    // Nine less the three of this match. Had the icons of the level that was left arrived here, it
    // would be 3.
    EXPECT_EQ(field.Goal<ColorCollectionGoal>().colorTarget.at(ItemColor::Red), 6);
    EXPECT_EQ(FindObjectOfType<TargetCounter>()->ToString(), "Red:6");
}

TEST(Shuffle, DealsAMoveAndKeepsInputOffUntilTheSurvivorsHaveLanded) {
    Playfield field;
    // Has to be set before Play, which may already deal the board.
    field.shuffles = true;
    field.Play("generators: none\n g r b y\n r b r g\n y g p b\n b p y g");
    ASSERT_TRUE(field.Rule().Shuffle(false));
    EXPECT_FALSE(field.Session().isPlaying);
    EXPECT_TRUE(field.Rule().IsThereAnyMoves());
    // A deal must offer a move but hold no finished match, which would go off without the player.
    EXPECT_FALSE(field.Rule().IsThereAnySolutions());

    field.Frames(3);
    // One chip vanishes in flight and never lands; input must come back all the same, within the
    // two seconds allowed.
    field.Chip({0, 3}).Hide();
    ASSERT_TRUE(field.RunUntil([&] { return field.Session().isPlaying; }, 2));
    for (const auto& chip : ILiveContent::GetAll<IChip>()) EXPECT_EQ(chip->Owner().LocalPosition(), Vec2(0));
}

TEST(Shuffle, ABoardWithoutAMoveIsDealtAnewBeforeAndDuringPlay) {
    Playfield field;
    field.shuffles = true;
    field.Play("generators: none\n r g b y\n b y r g\n r g b y");
    EXPECT_TRUE(field.Rule().IsThereAnyMoves());

    int shuffles = 0;
    Project::onLevelShuffled.Add([&] { ++shuffles; });
    // Each row repeats the one below shifted by two colours: 0 1 2 3, then 2 3 0 1, then 0 1 2 3.
    // A column reads 0, 2, 0 and the neighbours of its middle are odd, so no swap can make three.
    for (const auto& slot : *Slot::all) slot->Repaint(static_cast<ItemColor>((slot->x() + 2 * slot->y()) % 4));
    field.Pass();
    field.Settle();
    // The listener was added after Play, so the deal made at the start is not in this count.
    EXPECT_EQ(shuffles, 1);
    EXPECT_TRUE(field.Rule().IsThereAnyMoves());
}

TEST(Shuffle, AHopelessBoardSellsMovesOnlyOnce) {
    Playfield field;
    HeldOffer& offer = HeldOffer::Install();
    field.shuffles = true;
    field.Play("generators: none\n r g b");
    // The first offer was made during Play, so this answers it. Three cells of different colours
    // have no move in any order, and the second offer comes with no way to continue.
    offer.answer = Answer::Continue;
    field.Run(1);
    EXPECT_THAT(offer.offers, ElementsAre(true, false));
}

TEST(Control, IsDeafWhilePausedAndHandsTapsToAWaitingBooster) {
    Playfield field(oneMatch);
    Time::SetScale(0);
    field.Frames();
    // Ignored because time stands still. The same swap is ignored once more after time runs again,
    // and after that the board takes input normally.
    field.Swap({1, 1}, {1, 0});
    Time::SetScale(1);
    field.Swap({1, 1}, {1, 0});  // the tail of the tap that closed the popup
    field.Settle();

    std::vector<int2> tapped;
    ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Click);
    ControlAssistant::main->onClick.Add([&](Ref<Slot> slot) { tapped.push_back(slot->position); });
    // Lies outside the board, so it must not reach the listener.
    field.Tap({5, 0});
    // In click mode the press on (1, 1) is reported as a tap and the drag swaps nothing, which is
    // why all 30 moves are left.
    MakeTheMatch(field);
    EXPECT_THAT(tapped, ElementsAre(int2{1, 1}));
    EXPECT_EQ(field.Moves(), 30);
}

TEST(AIPlayer, PrefersWhatTheGoalWantsToALongerLine) {
    // The left part offers four blues in a row by one swap, the right part three reds, and the
    // goal asks for red.
    Playfield field("goal: colors r=9\ngenerators: none\n p b y p - b r y\n b g b b - r g r");
    field.Rule().StartRoutine(AIPlayer::Create(field.Session())->Work(field.Session()));
    field.Run(0.9f);
    // The left part is unchanged, and on the right the reds are gone and the row above has come
    // down.
    EXPECT_TRUE(field.Shows("p b y p - _ _ _\n b g b b - b g y"));
}

TEST(SessionAssistant, DebugActionsEndTheLevelAndAMissingLevelStartsNothing) {
    Playfield field("stars: 10 20 30\n" + oneMatch);
    SessionAssistant::DebugActions().at(0).run();
    field.Settle();
    EXPECT_TRUE(field.IsWon());
    EXPECT_EQ(field.Session().GetStar(), StarType::Third);

    const auto won = SessionInfo::current;
    // There is no next level to play, so the session that was won stays the current one;
    // restarting does replace it.
    SessionAssistant::main->PlayNextLevel();
    EXPECT_EQ(SessionInfo::current, won);
    SessionAssistant::main->RestartLevel();
    EXPECT_NE(SessionInfo::current, won);
}

}  // namespace

TEST(Shuffle, WaitsForTheCellsThatABlastLeftEmptyToFill) {
    // The top row goes in a blast; the two rows left have no move in any deal. Only the gems yet to fall can make
    // one, so the board is judged once they have come, at whatever point of the rule's round the blast ends.
    for (int late = 0; late < 4; ++late) {
        // Shifts the end of the blast by a frame at a time, so it meets the rule at different
        // points of its round.
        SCOPED_TRACE(late);
        Playfield field;
        // An offer would be the sign that the board was judged too early, with the two by two left
        // that has no room for a line of three.
        HeldOffer& offer = HeldOffer::Install();
        field.shuffles = true;
        field.Play("goal: colors r=99\ncolors: r g\n r g\n r g\n g r");
        {
            // As a blast does: the board is held while the gems go, and their cells empty as it lets go.
            const BoardLock hold(field.Cell({0, 0}));
            ++field.Rule().matchDate;
            field.Frames(10 + late);
            for (int x = 0; x < 2; ++x) {
                // Taken before the cell is emptied, as the cell no longer leads to the gem
                // afterwards. No frame passes between this and the end of the hold.
                const Ref<IChip> gem = field.Cell({x, 2}).chip();
                field.Cell({x, 2}).SetChip({});
                gem->Hide();
            }
        }
        field.Settle();
        EXPECT_THAT(offer.offers, testing::IsEmpty());
        EXPECT_TRUE(field.Rule().IsThereAnyMoves());
    }
}
