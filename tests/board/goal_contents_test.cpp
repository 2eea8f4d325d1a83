/*
 * Checks cell modifiers, the moving window of deep levels and the contents that serve as goals or
 * special chips. Boards are drawn as text and compared with Shows after Settle. Where a modifier
 * or blocker makes a cell show as a question mark, the tests ask the cell itself for its chip or
 * colour. GoalField adds an exit and a dirt made for these tests, both without behaviour of their
 * own, so that the monkey and the bear can be tried against the bare interfaces.
 */
#include <gmock/gmock.h>

#include "board/contents/goal_chips.h"
#include "board/contents/teleport.h"
#include "board/extensions/deep_level_edges.h"
#include "board/field_assistant.h"
#include "engine/base/time.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/sprite.h"
#include "platform/headless/headless_audio.h"
#include "rules/goals/flood_goal.h"
#include "rules/goals/gummy_bear_goal.h"
#include "rules/project.h"
#include "support/playfield.h"

namespace {

class SampleExit final : public ISlotModifier, public IChipExit {};
class SampleDirt final : public ISlotModifier, public IDirt, public IDestroyable {};

/// Knows the samples as Out and Mud.
class GoalField : public Playfield {
public:
    // The default board is made first, then the types are added, then the templates that name
    // them, and only then is the level played. The two alias lines must come before the level
    // text, which uses Out and Mud.
    explicit GoalField(const std::string& levelText) {
        ComponentTypes::Current().Add<SampleExit>();
        ComponentTypes::Current().Add<SampleDirt>();
        Register(R"(<template name="SampleExit" extends="Modifier"><SampleExit/></template>)"
                 R"(<template name="SampleDirt" extends="Modifier"><SampleDirt/></template>)");
        Play("Out = SampleExit\nMud = SampleDirt\n" + levelText);
    }
};

}  // namespace

TEST(Teleport, CarriesAChipOnlyWhileChipsFallAndLetsItFallOnFromTheExit) {
    Playfield field("generators: none\n r T1+g _+@1\n b y b\n g b g");
    // The exit starts empty, so the green gem has already been carried from the middle column to
    // the right one by the time the board is first looked at.
    EXPECT_TRUE(field.Shows("r _+T1 g\n b y b\n g b g"));

    field.Hit({2, 0});
    field.Settle();
    EXPECT_TRUE(field.Shows("r _+T1 _\n b y g\n g b b"));
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Modifier<Teleport>({1, 2}).target, &field.Cell({2, 2}));
}

TEST(Walls, StopSwapsAndFallsButNotLines) {
    Playfield field("generators: none\n r+Wv g y\n g r r");
    // Without the wall the red gem would come down beside the two others and make r r r. The move
    // count must stay at 30, as a refused swap costs nothing.
    field.Swap({0, 1}, {0, 0});
    field.Settle();
    EXPECT_EQ(field.Moves(), 30) << "the swap would have made a line";
    field.Hit({0, 0});
    field.Settle();
    EXPECT_TRUE(field.Shows("? g y\n _ r r")) << "the gem above the wall stays";
    EXPECT_TRUE(field.SurvivesSaving());

    field.Play("generators: none\n b g r\n r r+W< y");
    // This swap brings red down to make r r r in the bottom row, with the wall between its first
    // two cells.
    field.Swap({2, 1}, {2, 0});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ _ _\n b ? y")) << "the line matches across the wall";
}

TEST(AntiGravitation, EveryCellFallsItsOwnWayAndOneWithoutAWayStays) {
    Playfield field("generators: none\n _+Still r g+Still\n g+^ _ _");
    EXPECT_TRUE(field.Shows("? _ ?\n ? r _"));
    // Shows gives only a question mark for cells with a modifier, so the colours are asked for
    // directly.
    EXPECT_EQ(field.Chip({0, 1}).colored()->color(), ItemColor::Green) << "it rose";
    EXPECT_EQ(field.Chip({2, 1}).colored()->color(), ItemColor::Green) << "it stayed";
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_TRUE(field.Cell({2, 1}).falling.empty());
}

TEST(DeepLevelEdges, StandAtTheWindowAndGlideAfterItAtTheirOwnPace) {
    Playfield field("generators: top bottom\nwindow: 4\ngoal: Flood count=0\n" + std::string(8, '\n') +
                    ". . .\n. . .\n. . .\n. . .\n. . .\n. . .\n. . .\n. . .");
    const DeepLevelEdges& edges = *ILiveContent::GetAll<DeepLevelEdges>().front();
    const float cell = Project::main->slot_offset;
    EXPECT_FLOAT_EQ(edges.top->LocalPosition().y, 4 * cell);
    EXPECT_FLOAT_EQ(edges.bottom->LocalPosition().y, 0);

    Time::SetScale(0);
    field.Goal<FloodGoal>().count = 5;
    field.Session().DeepIndexUpdate(false);
    field.Run(0.1f);
    EXPECT_GT(edges.bottom->LocalPosition().y, 0);
    // At nine cells a second the edges cover 0.9 cells in the first 0.1 s and need a third of a
    // second for the three rows. After 0.4 s they must stand exactly at their new places.
    EXPECT_LT(edges.bottom->LocalPosition().y, 3 * cell) << "nine cells a second, even with the game's time still";
    field.Run(0.3f);
    EXPECT_FLOAT_EQ(edges.top->LocalPosition().y, 7 * cell);
    EXPECT_FLOAT_EQ(edges.bottom->LocalPosition().y, 3 * cell);
    Time::SetScale(1);
}

/// What the drawing inherits on that object: the clip of its first drawable, if any.
std::optional<Box> ClipOn(const SceneObject& object) {
    for (const DrawItem& item : DrawOrder())
        if (item.drawable->Owner().IsInside(object)) return item.clip;
    // An empty result is what callers read as not clipped. An object that draws nothing would give
    // the same, so it fails the test here.
    ADD_FAILURE() << object.name << " draws nothing";
    return {};
}

TEST(DeepLevelWindow, ShowsTheCellsOnlyInTheWindowAndAHintBeyondAndLetsEffectsFlyOn) {
    Playfield field("generators: top bottom\nwindow: 4\ngoal: Flood count=0\n" + std::string(8, '\n') +
                    ". . .\n. . .\n. . .\n. . .\n. . .\n. . .\n. . .\n. . .");
    field.Run(0.1f);
    const float cell = Project::main->slot_offset;
    const Box window = *ClipOn(field.Cell({1, 2}).Owner());
    EXPECT_GT(window.max.y, 4 * cell) << "a hint of the row above";
    EXPECT_LT(window.max.y, 5 * cell);
    EXPECT_LT(window.min.y, 0) << "the bottom row's frame";
    EXPECT_GT(window.min.y, -cell);
    EXPECT_LT(window.min.x, 0);
    EXPECT_GT(window.max.x, 3 * cell) << "nothing is cut at the sides";

    const Ref<Sprite> spark = field.Spawn<Sprite>();
    spark->sorting.layerID = SortingLayer::Effects;
    FieldAssistant::main->PutOnBoard(spark->Owner());
    EXPECT_FALSE(ClipOn(spark->Owner())) << "effects may leave the board";

    field.Goal<FloodGoal>().count = 5;
    field.Session().DeepIndexUpdate(false);
    field.Run(0.1f);
    // The lower bound lay between -1 and 0 cells, so three rows up it lies between 2 and 3. It is
    // there after 0.1 s, in which the gliding edges would have covered less than one cell.
    EXPECT_GT(ClipOn(field.Cell({1, 6}).Owner())->min.y, 2 * cell) << "the window has moved up by three rows";
}

TEST(DeepLevelWindow, LeavesAPlainBoardUncut) {
    Playfield field(". . .\n. . .");
    field.Run(0.1f);
    EXPECT_FALSE(ClipOn(field.Cell({1, 1}).Owner()));
}

TEST(Monkey, ShrugsOffHitsUntilItLandsOnAnExit) {
    GoalField field("generators: none\n Monkey g\n r b\n g+Out y");
    field.Hit({0, 1});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ g\n Monkey b\n ? y")) << "above the exit, a gem still holds it";

    EXPECT_EQ(field.Cell({0, 1}).Hit(HitContext::Make(HitReason::BombExplosion)), 0);
    field.Settle();
    EXPECT_TRUE(field.Shows("_ g\n Monkey b\n ? y")) << "a hit away from the exit does nothing";

    field.Hit({0, 0});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ g\n _ b\n ? y"));
    // The question mark above cannot tell an empty exit from an occupied one, so the chip is
    // looked for directly.
    EXPECT_FALSE(field.Cell({0, 0}).chip());
}

TEST(GummyBear, WaitsForItsDirtToGoAndThenFliesToItsGoal) {
    GoalField field("generators: none\ngoal: GummyBear\n . . .\n . . .\n Bear+Mud . .");
    EXPECT_EQ(field.Modifier<GummyBear>({1, 2}).Shape(),
              (std::vector<int2>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_TRUE(field.SurvivesSaving());
    // Taken after SurvivesSaving, so that it refers to the bear now on the board. Once that bear
    // is gone the reference turns false, which the test relies on at its end.
    const Ref<GummyBear> bear = field.Cell({1, 1}).GetModifier<GummyBear>();
    field.Hit({1, 1});
    field.Settle();
    EXPECT_FALSE(bear->destroying) << "the dirt in one of its cells keeps it";

    // The dirt is removed without a hit, so the next blow is the first to find the bear free. It
    // is marked as destroying at once, but disappears only while the board settles.
    field.Modifier<SampleDirt>({0, 0}).Hide();
    field.Hit({1, 1});
    EXPECT_TRUE(bear->destroying);
    field.Settle();
    EXPECT_FALSE(bear);
    EXPECT_TRUE(field.IsWon());
}

TEST(LifeBuoyChip, KeepsItsColourAndIsHeardUnderABlast) {
    Playfield field("generators: none\n Buoyy g\n r b");
    EXPECT_EQ(field.Chip({0, 1}).colored()->color(), ItemColor::Yellow);
    EXPECT_TRUE(field.SurvivesSaving());

    field.Hit({0, 1}, HitReason::BombExplosion);
    field.Settle();
    // The score must equal the buoy's own exactly, so nothing else on the board may have scored.
    EXPECT_EQ(field.Session().GetScore(), LifeBuoyChip::score);
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/soda"), 1);
}

TEST(Pearl, MatchesWithAnyGemAndStaysOfEveryColour) {
    Playfield field("generators: none\n b g Pearl\n r r g");
    EXPECT_EQ(field.Chip({2, 1}).colored()->color(), ItemColor::Universal);
    EXPECT_TRUE(field.SurvivesSaving());
    // The pearl comes down to finish r r Pearl and goes with that line. The three chips above then
    // drop by one row.
    field.Swap({2, 1}, {2, 0});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ _ _\n b g g"));
}

TEST(Pearl, StartsNoLineWithTheGemsDealtAroundIt) {
    const char* boards[]{
        " . Pearl . . .\n . . . Pearl .\n Pearl . . . .\n . . Pearl . .",
        " . . . . .\n . Pearl . . Pearl\n . . . . .\n Pearl . . . .\n . . Pearl . .",
        " Pearl . . Pearl\n . . . .\n . Pearl . .\n . . . Pearl",
        " . . Pearl . . .\n Pearl . . . Pearl .\n . . . . . .\n . Pearl . . . Pearl\n . . . Pearl . .",
    };
    for (const char* board : boards) {
        Playfield field(std::string("generators: none\n") + board);
        // The letter P occurs in these boards only in the word Pearl, so counting it counts the
        // pearls. A pearl fits any colour, so gems dealt as r r Pearl or r Pearl r would match at
        // the start and take it away, leaving fewer than were drawn.
        const int pearls = static_cast<int>(std::count(board, board + std::strlen(board), 'P'));
        EXPECT_EQ(ILiveContent::Count<Pearl>(), pearls) << board;
    }
}
