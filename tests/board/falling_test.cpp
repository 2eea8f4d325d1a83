/*
 * Empties cells on small drawn boards and checks where chips come to rest, then what generators
 * and the chips provider add. Levels and expected boards are both written as text with the top row
 * first, while cells are addressed from the bottom left. Hit empties a cell, Settle lets the board
 * come to rest, and Shows compares the result. Most levels switch the generators off, so that the
 * cells left empty can be foreseen.
 */
#include "board/chips_provider.h"
#include "board/contents/slot_generator.h"
#include "board/sample_contents.h"
#include "core/content/content.h"
#include "engine/base/time.h"
#include "engine/routines/scheduler.h"
#include "rules/project.h"

TEST(Falling, CrossesHolesAndEndsExactlyInTheCellAtAnySpeed) {
    struct Pace {
        float fps, timeScale, velocity;
    };
    // The distance covered in a frame, velocity times time scale over frame rate, runs from 10 /
    // 144, about 0.07, to 10 * 10 / 20 = 5. A chip must not overshoot its cell at either end.
    for (const auto [fps, timeScale, velocity] :
         {Pace{60, 1, 10}, {20, 1, 10}, {144, 1, 10}, {20, 10, 10}, {40, 1, 19}}) {
        Playfield field("generators: none\n r\n g\n -\n b\n y");
        field.frameTime = 1 / fps;
        Time::SetScale(timeScale);
        // Equal start and top velocities rule out acceleration, so the pace stays as given.
        Project::main->chip_start_velosity = Project::main->chip_max_velocity = velocity;
        field.Hit({0, 0});
        field.Hit({0, 1});
        field.Settle();

        ASSERT_TRUE(field.Shows("_\n _\n -\n r\n g")) << fps << " fps, time scale " << timeScale;
        field.Run(0.2f);
        for (const int y : {0, 1}) {
            EXPECT_EQ(field.Chip({0, y}).Owner().LocalPosition(), Vec2(0));
            EXPECT_FALSE(field.Chip({0, y}).toLand);
        }
    }
}

TEST(Falling, OnlyTheRealisticRuleSlidesUnderABlocker) {
    const std::string grid = "generators: none\n Wall r\n _ g";
    EXPECT_TRUE(SampleField("falling: straight\n" + grid).Shows("? r\n _ g"));
    EXPECT_TRUE(SampleField("falling: realistic\n" + grid).Shows("? _\n r g"));
}

TEST(Falling, TheRealisticRuleLeavesAFedColumnToItsGenerator) {
    Playfield field("falling: realistic\n r g\n b y\n p o");
    field.Hit({0, 0});
    field.Hit({0, 1});
    field.Settle();
    // The red gem falls straight down and the generator fills the two cells above it. The right
    // column is unchanged, so nothing slid across.
    EXPECT_TRUE(field.Shows(". g\n . y\n r o"));
}

TEST(Falling, ACutLinkStopsChipsAndOutlastsRelinking) {
    Playfield field("generators: none\n r\n g");
    field.Cell({0, 1}).CutLink(Side::Bottom);
    // Linking again would join the two cells if the cut were not remembered.
    Slot::LinkAll();
    field.Hit({0, 0});
    field.Settle();
    EXPECT_TRUE(field.Shows("r\n _"));
}

TEST(Falling, ABlastPushesNearChipsAndTheySpringBack) {
    Playfield field("generators: none\n r g b");
    IChip::Explode(field.Cell({0, 0}).Position(), 1.3f, 100);
    field.Run(0.1f);
    EXPECT_GT(field.Chip({1, 0}).Owner().LocalPosition().x, 0.1f);
    EXPECT_FALSE(field.Chip({2, 0}).falling);

    EXPECT_TRUE(field.RunUntil([&] { return field.Chip({1, 0}).Owner().LocalPosition() == Vec2(0); }, 3));
    EXPECT_TRUE(field.Shows("r g b"));
}

TEST(Generator, SpawnsItsQueuedColoursFirstAndSavesThem) {
    SampleField field("colors: r g b\n spawn: SampleRock=1\n r\n g\n b");
    field.Modifier<SlotGenerator>({0, 2}).charge = {ItemColor::Orange, ItemColor::Purple};
    ASSERT_TRUE(field.SurvivesSaving());

    for (const int y : {0, 1, 2}) field.Hit({0, y});
    field.Settle();
    // The first colour queued falls lowest, so orange lies under purple. The rock comes only once
    // the queue is used up.
    EXPECT_TRUE(field.Shows("?\n p\n o"));
    EXPECT_TRUE(field.Cell({0, 2}).chip().Is<SampleRock>());
}

TEST(Generator, TheExtendedOneDrawsItsCasesByWeight) {
    SampleField field(R"(
        generators: none
        Q = GeneratorExtended drops="Rock*3 b"
        Q+_ - Q+_ - Q+_ - Q+_ - Q+_ - Q+_)");
    int rocks = 0;
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        rocks += ILiveContent::Count<SampleRock>();
        for (const Ref<Slot>& slot : *Slot::all) {
            EXPECT_TRUE(slot->chip().Is<SampleRock>() || slot->color() == ItemColor::Blue);
            slot->chip()->Hide();
        }
        field.Frames(2);
        field.Settle();
    }
    // Six cells over 20 rounds give 120 draws, of which three in four, 90, should be rocks. The
    // standard deviation is about 4.7, so a margin of 15 rarely fails by chance.
    EXPECT_NEAR(rocks, rounds * 6 * 3 / 4, 15);
    EXPECT_TRUE(field.SurvivesSaving());
}

TEST(Generator, ItsFlowHintPassesThroughEveryCellAndEndsAtTheLevelsEdge) {
    Playfield field("r\n -\n g");
    // A way that leads off the board, as a cell whose gravity has been turned may have.
    field.Cell({0, 2}).falling[Side::Left] = {};
    const auto shown = [&] { return field.Cell({0, 0}).Owner().Find("SlotAnimEffect") != nullptr; };
    EXPECT_TRUE(field.RunUntil(shown, 9));
    field.Run(3);
    EXPECT_FALSE(field.Cell({0, 0}).marked || shown());

    // Each hint comes 8 s after the last; a walk that never ended would still be running two hints later.
    field.Run(8);
    const std::size_t running = Scheduler::Current().RunningCount();
    // Two whole periods bring the hint back to the same point of its cycle, so the counts can be
    // compared.
    field.Run(2 * 8);
    EXPECT_EQ(Scheduler::Current().RunningCount(), running);
}

TEST(ChipsProvider, AddsTwoChipsAfterEachPeriodAndIsSaved) {
    SampleField field("generators: none\n r g b y p");
    field.Session().AddReaction(
        Pin<ChipsProvider>::Make(2, 1, std::vector<Ref<IChip>>{Content::GetTemplate<SampleRock>()}));
    // Chips come after every second pass. Saving in between also shows that a half-finished period
    // is kept.
    for (const int rocks : {0, 2, 2, 4}) {
        field.Pass();
        field.Settle();
        EXPECT_EQ(ILiveContent::Count<SampleRock>(), rocks);
        ASSERT_TRUE(field.SurvivesSaving());
    }
}
