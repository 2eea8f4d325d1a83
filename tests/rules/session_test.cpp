/*
 * Plays small levels written as text on a Playfield and checks the session around them: colour
 * masks, stars, goals, the choice of a level, and saving. A test typically builds a board, makes a
 * move or edits the session, lets the board settle, and compares what the session reports. The
 * saving tests write the session out, read it back or feed it spoiled text. Project, Prefs and the
 * assistants are reached through static members, so a value set there is shared and not local to
 * one object.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "board/chips_provider.h"
#include "board/level/xml_reading.h"
#include "core/content/content.h"
#include "engine/data/resources.h"
#include "engine/prefs/prefs.h"
#include "level_compiler/level_text.h"
#include "rules/ai_player.h"
#include "rules/goals/color_collection_goal.h"
#include "rules/goals/target_counter.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "support/playfield.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using enum ItemColor;

// Changes the first occurrence in its own copy of the text. If the searched words are missing,
// find gives npos and replace throws std::out_of_range, so an edit that no longer applies stops
// the test instead of passing unnoticed.
std::string Replaced(std::string text, const std::string& old, const std::string& next) {
    return text.replace(text.find(old), old.size(), next);
}

std::vector<std::string> TextsOf(const ILevelGoal::Counters& counters) {
    std::vector<std::string> texts;
    for (const auto& counter : counters) texts.push_back(counter->complete ? "done" : counter->ToString());
    return texts;
}

/// Moves the window by as many rows as the test says.
class DivingGoal final : public ILevelGoal, public IDeepLevelGoal {
public:
    bool IsComplete() override { return false; }
    int GetAssess(Slot&) override { return 0; }
    Counters GetCurrentCounters(SessionInfo&) override { return {}; }
    void ShowValue(TargetCounter&) override {}
    void Serialize(pugi::xml_node) const override {}
    void Deserialize(pugi::xml_node, LevelGoalInfo&) const override {}
    DeepLevelDirection GetDirection() const override { return DeepLevelDirection::Down; }
    // Hands the shift over once: std::exchange returns rows and leaves 0, so a second call moves
    // nothing until a test sets rows again.
    int ChangeDeepIndex() override { return std::exchange(rows, 0); }

    int rows = 0;
};

TEST(Session, TheColourMaskFollowsTheLevelAndTheSeed) {
    Playfield field;
    LevelDesign design;
    design.number = 3;
    Project::randomSeed = 100;
    const ColorMask first = SessionInfo::GetMask(design);
    EXPECT_EQ(SessionInfo::GetMask(design), first);
    Project::randomSeed = 101;
    EXPECT_NE(SessionInfo::GetMask(design), first);

    design.randomizeColors = false;
    EXPECT_THAT(SessionInfo::GetMask(design).values(), ElementsAre(Red, Green, Blue, Yellow));
    design.colorCount = 6;
    // Unknown stands second and comes out as Orange, the one of the six colours that the other
    // five entries leave free.
    design.mask = {Blue, Unknown, Red, Yellow, Purple, Green};
    EXPECT_THAT(SessionInfo::GetMask(design).values(), ElementsAre(Blue, Orange, Red, Yellow, Purple, Green));
}

TEST(Session, StarsAreReachedAtTheirScoreAndAnnouncedOnce) {
    Playfield field("stars: 100 200 300\n r g");
    std::vector<int> stars;
    Project::onReachedTheStar.Add([&] { stars.push_back(field.Session().GetStarCount()); });
    // The totals run 99, 100, 150, 650, 660. The first star comes at 100; the jump to 650 passes
    // 200 and 300 together and gives a single call that already sees three stars; the last 10
    // points announce nothing.
    for (const int points : {99, 1, 50, 500, 10}) field.Session().AddScorePoint(points);
    EXPECT_THAT(stars, ElementsAre(1, 3));
}

TEST(Session, ALevelThatCannotBePlayedIsRefusedWithTheReason) {
    Playfield field;
    // A playable level that the cases spoil in one place at a time. It has three colours, so
    // raising the goal's count from 1 to 4 asks for more than there are.
    const std::string sound = ParseLevelText("colors: 3\ngoal: colors r=5\n r g b").ToXml();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"MatchThreeSwapRule", "Chess", "no known rule"},
        {"ColorCollectionGoal", "Checkmate", "no goal of the type \"Checkmate\""},
        {"name=\"count\" value=\"1\"", "name=\"count\" value=\"4\"", "asks for 4 colours"},
    };
    for (const auto& [old, next, reason] : cases) {
        const LevelDesign broken = LevelDesign::Preload(Replaced(sound, old, next));
        EXPECT_THAT([&] { LevelAssistant::SelectDesign(broken); }, ThrowsMessage<LevelError>(HasSubstr(reason)));
        EXPECT_TRUE(ILiveContent::all().empty());
    }
}

TEST(Session, ALevelOfTheListIsReadInFullOnceItIsChosen) {
    Playfield field;
    const LevelDesign design = ParseLevelText("r g b\n g b r");
    // The list gets a design rebuilt by Preload, not the full one parsed above, so the loaded
    // state and the six slots found below are the work of SelectDesign.
    LevelAssistant::main->designs = {LevelDesign::Preload(design.ToXml())};
    LevelAssistant::SelectDesign(1);
    EXPECT_TRUE(LevelAssistant::main->designs[0].IsLoaded());
    EXPECT_EQ(LevelAssistant::main->designs[0].slots.size(), 6u);
    EXPECT_EQ(field.Session().design.slots.size(), 6u);

    // Levels count from 1, so 2 lies past a list of one; the old selection must be cleared, not
    // kept.
    LevelAssistant::SelectDesign(2);
    EXPECT_FALSE(LevelDesign::selected->has_value());
}

TEST(Session, TheWindowOfADeepLevelFollowsItsGoalAndIsSaved) {
    Playfield field;
    // The type has to be known before the template that names it, and both before Play reads the
    // goal.
    ComponentTypes::Current().Add<DivingGoal>();
    field.Register(R"(<template name="DivingGoal"><DivingGoal/></template>)");
    field.Play("goal: Diving\nwindow: 4\n r g\n b y\n r g\n b y\n r g\n b y\n r g");
    // Of seven rows the window shows four and opens at the top: it starts at row 3 and covers rows
    // 3 to 6, which leaves row 2 outside.
    EXPECT_EQ(field.Session().activeArea, (area{{0, 3}, {2, 4}}));
    EXPECT_FALSE(field.Cell({0, 2}).isActiveSlot);

    // Nine rows down from row 3 would end at -6; the window has to stop at row 0.
    field.Goal<DivingGoal>().rows = -9;
    field.Pass();
    field.Settle();
    EXPECT_EQ(field.Session().deepIndex, 0);
    EXPECT_TRUE(field.Cell({0, 2}).isActiveSlot);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_FALSE(field.Cell({0, 4}).isActiveSlot);
}

TEST(SavedSession, BringsBackTheBoardTheGoalsAndTheReactions) {
    Playfield field("colors: 4 shuffled\ngoal: colors r=9 g=8\n b r y\n r g r\n y b g");
    field.Swap({1, 2}, {1, 1});
    field.Settle();
    field.Session().AddReaction(Pin<ChipsProvider>::Make(IntRange(4, 5), IntRange(2, 3),
                                                         std::vector{Content::GetTemplate<IChip>("SimpleChip")}));
    const std::string board = field.Board();
    const auto wanted = field.Goal<ColorCollectionGoal>().colorTarget;

    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Board(), board);
    EXPECT_EQ(field.Moves(), 29);
    EXPECT_EQ(field.Goal<ColorCollectionGoal>().colorTarget, wanted);
    EXPECT_EQ(field.Session().GetReactions().size(), 1u);
}

TEST(SavedSession, KeepsEveryLevelOfTheGameAsItIsInMidPlay) {
    Playfield field;
    // As in the game: a level may start without a move.
    field.shuffles = true;
    for (const std::string& name : Resources::TextNames("Levels")) {
        SCOPED_TRACE(name);
        const LevelDesign design = LevelDesign::Parse(Resources::Text("Levels/" + name).value());
        field.Play(design);
        // The game's own player knows only the swap rule; the other rules spend moves on a still board.
        if (const auto player = AIPlayer::Create(field.Session())) {
            // A few moves, then the bot stops, so that the level is caught in mid-play rather than at its end.
            const RoutineHandle bot = field.Rule().StartRoutine(player->Work(field.Session()));
            // Runs until two moves are spent, or for 300 steps of 0.1 seconds, so a bot that gets
            // stuck cannot hang the test.
            for (int tick = 0; tick < 300 && field.Moves() > design.movesCount - 2; ++tick) field.Run(0.1f);
            bot.Stop();
        } else {
            for (int move = 0; move < 2; ++move) field.Pass(), field.Settle();
        }
        field.Settle();
        if (field.IsWon() || field.IsLost()) continue;  // a level made to be over in two moves
        // At least two moves must be gone: of 30, no more than 28 may remain. Otherwise the
        // comparison below would look at a level hardly begun.
        ASSERT_LT(field.Moves(), design.movesCount - 1);
        const std::string board = field.Board();
        EXPECT_TRUE(field.SurvivesSaving());
        EXPECT_EQ(field.Board(), board);
    }
}

TEST(SavedSession, IsWrittenOnlyWhenAllowedAndLoadedOnlyWhenIntact) {
    Playfield field("r g b");
    // Forbidden before the move is passed, so the stored text is still the one with 30 moves; a
    // save after Pass would show 29.
    field.Session().settings.allowsToSave = false;
    field.Pass();
    field.Settle();
    const std::string text = Prefs::GetString("lastSession");
    EXPECT_THAT(text, HasSubstr("moves_count=\"30\""));

    // The edited text is still well formed and 99 is a readable number, so Load has to notice the
    // change itself.
    Prefs::SetString("lastSession", Replaced(text, "\"30\"", "\"99\""));
    EXPECT_EQ(SessionInfo::Load(), nullptr);
    Prefs::SetString("lastSession", text);
    SessionAssistant::main->save_sessions = false;
    EXPECT_EQ(SessionInfo::Load(), nullptr);
    SessionAssistant::main->save_sessions = true;
    EXPECT_EQ(SessionInfo::Load()->GetMovesCount(), 30);
}

TEST(SavedSession, ABrokenTextIsRefusedAndTheRunningLevelGoesOn) {
    Playfield field("r g b");
    const std::string text = field.Session().ToXml();
    // The cases are a text cut in half, a score that is no number, an unlisted level, a damaged
    // pair, a cell far off the board, an unknown tag, and a big object at (2, 0), the last cell of
    // a board three wide and one high. Another exception type than LevelError fails the check too.
    for (const std::string& broken :
         {text.substr(0, text.size() / 2), Replaced(text, "score=\"0\"", "score=\"many\""),
          Replaced(text, "level_number=\"1\"", "level_number=\"77\""), Replaced(text, "0:0,", "0,"),
          Replaced(text, "(0, 0)", "(0, 900)"), Replaced(text, "<rule", "<ruler"),
          Replaced(text, "<bigObjects />", R"x(<bigObjects><LargeWoodAndBottle position="(2, 0)" /></bigObjects>)x")})
        EXPECT_THROW(SessionInfo::FromXml(broken), LevelError) << broken;
    EXPECT_TRUE(field.Shows("r g b"));
}

TEST(ColorGoal, CountsOnlyWhatItStillWantsAndPreviewsIt) {
    Playfield field("generators: none\ngoal: colors b=1 r=5\n b g r b");
    // Destroys two blues, a green and a red. The first blue meets its target of 1, the second must
    // not push it below 0, green is not asked for, and red drops from 5 to 4.
    for (const int x : {0, 1, 2, 3}) {
        field.Hit({x, 0});
        field.Settle();
    }
    auto& goal = field.Goal<ColorCollectionGoal>();
    EXPECT_THAT(goal.colorTarget.values(), ElementsAre(0, 4));
    EXPECT_THAT(TextsOf(FindObjectsOfType<TargetCounter>()), ElementsAre("done", "Red:4"));

    const LevelDesign& design = field.Session().design;
    const LevelGoalInfo& info = design.goals.at(0);
    const auto preview = [&](ILevelGoal& of, PreviewType type) {
        return TextsOf(of.GetPreviewCounters(of, design, info, type));
    };
    // The template still holds the full targets, since play counts down in the session's own goal;
    // Current is therefore asked of that live goal.
    EXPECT_THAT(preview(*info.template_, PreviewType::Target), ElementsAre("Blue:1", "Red:5"));
    EXPECT_THAT(preview(*info.template_, PreviewType::Complete), ElementsAre("done", "done"));
    EXPECT_THAT(preview(goal, PreviewType::Current), ElementsAre("done", "Red:4"));
}

}  // namespace
