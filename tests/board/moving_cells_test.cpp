/*
 * Plays moves on boards whose cells carry chips along or hide a rabbit, and compares the result
 * with strings of colour letters. Pass ends a move without a swap, which sets belts, rivers, water
 * and rabbits going; Swap does so after its match has been cleared and the gems have fallen.
 * Settle lets the motion finish, while tests of the motion itself step frames instead. Row 0 is
 * the bottom row of each level text.
 */
#include <gmock/gmock.h>

#include "blockers/conveyor_belt.h"
#include "blockers/lawn.h"
#include "blockers/water.h"
#include "board/effects/effect.h"
#include "bombs/homing_bomb.h"
#include "core/content/content.h"
#include "rules/goals/collection_goal.h"
#include "rules/goals/color_collection_goal.h"
#include "support/playfield.h"

namespace {

/// The colours of the chips in those cells, as level letters; "_" for none.
std::string Letters(const Playfield& field, std::initializer_list<int2> cells) {
    // Letters come in the order in which the caller lists the cells, and the colour's number is
    // the index into "rgbypo", so that string must follow the order of ItemColor.
    std::string letters;
    for (const int2 cell : cells) {
        const Ref<IChip>& chip = field.Cell(cell).chip();
        letters += chip && chip->colored() ? "rgbypo"[static_cast<int>(chip->colored()->color())] : '_';
    }
    return letters;
}

void PassAndSettle(Playfield& field) {
    field.Pass();
    field.Settle();
}

/// Holds its cell's chip under it, but does not let it take part.
class Net final : public IBlock {
public:
    bool CanItContainChip() const override { return true; }
};

}  // namespace

// ---- Belts

TEST(ConveyorBelt, TurnsAClosedLoopOnAndPassesAGapOnAsWell) {
    Playfield field(R"(
        generators: none
        B>+r Bv+g
        B^+b B<+y)");
    // The loop runs clockwise, and each gem moves one cell: blue rises to (0, 1), red crosses to
    // (1, 1), green drops to (1, 0) and yellow goes to (0, 0), which reads "bryg". Later the two
    // empty cells travel in the same way, turning "__yg" into "y_g_".
    PassAndSettle(field);
    EXPECT_EQ(Letters(field, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}), "bryg");

    // Blows take the chips and leave the belts.
    field.Hit({0, 1});
    field.Hit({1, 1}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_EQ(Letters(field, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}), "__yg");
    EXPECT_TRUE(field.Cell({0, 1}).GetModifier<ConveyorBelt>());

    PassAndSettle(field);
    EXPECT_EQ(Letters(field, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}), "y_g_");
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(Letters(field, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}), "y_g_");
}

TEST(ConveyorBelt, HandsWhatLeavesAnExitToTheEntryOfItsIndexAfterAMatch) {
    Playfield field(R"(
        generators: none
        y        g    r
        B>+In1+r B>+r B>+Out1+g)");
    // The swap puts three red gems in the bottom row. After they go, yellow, green and green fall
    // in, and the belt shifts them right by one: the last green leaves at x 2 and returns at x 0,
    // giving "gyg".
    field.Swap({2, 1}, {2, 0});
    field.Settle();
    // The bottom row matched, the top row fell into it, and the belt moved it on: the exit's gem came in at the entry.
    EXPECT_EQ(Letters(field, {{0, 0}, {1, 0}, {2, 0}}), "gyg");
    EXPECT_EQ(Letters(field, {{0, 1}, {1, 1}, {2, 1}}), "___");
    const ConveyorBelt& exit = field.Modifier<ConveyorBelt>({2, 0});
    EXPECT_TRUE(exit.IsExitOnly());
    EXPECT_EQ(exit.FindTarget(), field.Cell({0, 0}).GetModifier<ConveyorBelt>());
}

TEST(ConveyorBelt, CutByTheWindowOfADeepLevelHoldsUpAllBehindIt) {
    Playfield field(R"(
        generators: none
        window: 2
        goal: Rabbit count=1
        B>+r Bv+g
        B^+b Bv+y
        B^+p B<+o)");
    ASSERT_FALSE(field.Cell({1, 0}).isActiveSlot);
    // The belt from (1, 1) leads down into a row outside the window, so yellow cannot leave.
    // Green, red and blue wait behind it in turn, and nothing moves.
    PassAndSettle(field);
    EXPECT_EQ(Letters(field, {{0, 2}, {1, 2}, {0, 1}, {1, 1}}), "rgby");
}

TEST(ConveyorBelt, RemovesAChipThatItsBlockerLeftBehindWhenAnotherArrives) {
    Playfield field;
    // The component type is added before the template that uses it, and the template before the
    // level text that names it.
    ComponentTypes::Current().Add<Net>();
    field.Register(R"(<template name="Net" extends="Blocker"><Net/></template>)");
    field.Play(R"(
        generators: none
        Net = Net
        B>+r+Net Bv+g
        B^+b     B<+y)");
    PassAndSettle(field);
    // The belt moves the net on to (1, 1) but leaves the red gem it covered at (0, 1). Blue
    // arrives there and red is removed, so three of the four chips remain.
    EXPECT_TRUE(field.Cell({1, 1}).block.Is<Net>());
    EXPECT_EQ(Letters(field, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}), "b_yg");
    EXPECT_EQ(ILiveContent::Count<IChip>(), 3);
}

// ---- Water and rivers

TEST(Water, SinksTheChipsOnItAfterAMoveWithoutCountingThem) {
    Playfield field(R"(
        generators: none
        goal: colors r=5 b=1
        r+~ r g r b+~ y+~)");
    // A match on the water counts as any other, and the move sinks what is left on it.
    field.Swap({2, 0}, {3, 0});
    // The swap lines up three red gems, one of them on water, and the goal falls from 5 to 2. Blue
    // and yellow then sink with the end of the move, and blue still has 1 to go.
    field.Settle();
    EXPECT_EQ(Letters(field, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}), "___g__");
    const auto& goal = field.Goal<ColorCollectionGoal>();
    EXPECT_EQ(goal.colorTarget.at(ItemColor::Red), 2);
    EXPECT_EQ(goal.colorTarget.at(ItemColor::Blue), 1);

    field.Hit({3, 0}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_TRUE(field.Cell({4, 0}).GetModifier<Water>());
    EXPECT_TRUE(field.SurvivesSaving());
}

TEST(River, TurnsOnlyALoopInWhichEveryCellCarriesAChip) {
    Playfield field(R"(
        generators: none
        R>+r Rv+g
        R^+b R<+y)");
    const Ref<SceneObject> boat = field.Modifier<River>({0, 1}).boat;
    PassAndSettle(field);
    EXPECT_EQ(Letters(field, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}), "bryg");
    // The boat is handed on with the current: the same object now belongs to the next cell's
    // river.
    EXPECT_EQ(field.Modifier<River>({1, 1}).boat, boat);
    EXPECT_TRUE(field.SurvivesSaving());

    // With gaps in it, the loop stands still.
    field.Hit({0, 1});
    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Settle();
    // Red has fallen from (1, 1) into the gap at (1, 0), so the top row is empty and the loop no
    // longer has a chip in every cell.
    ASSERT_EQ(Letters(field, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}), "__yr");
    PassAndSettle(field);
    EXPECT_EQ(Letters(field, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}), "__yr");
}

TEST(River, AndBeltCarryEachChipForwardAllTheWayToItsNextCell) {
    // The red gem goes from the top left cell to the top right one, and never turns back on the way.
    for (const std::string_view loop : {"R>+r Rv+g\nR^+b R<+y", "B>+r Bv+g\nB^+b B<+y"}) {
        SCOPED_TRACE(loop);
        Playfield field("generators: none\n" + std::string(loop));
        const Ref<IChip> chip = field.Cell({0, 1}).chip();
        float last = chip->Position().x;
        field.Pass();
        for (int frame = 0; frame < 60; ++frame) {
            field.Frames();
            const float x = chip->Position().x;
            // The position is compared on every frame, because a chip that jumped back and then
            // caught up would still end in the right cell. The small margin allows for rounding.
            EXPECT_GE(x, last - 1e-4f) << "frame " << frame;
            last = x;
        }
        EXPECT_FLOAT_EQ(last, field.Cell({1, 1}).Position().x);
    }
}

TEST(River, LeadsNowhereFromALoopThatRunsIntoABlocker) {
    Playfield field(R"(
        generators: none
        R>+r Rv+L2
        R^+b R<+y)");
    // The lawn at (1, 1) holds no chip and blocks the loop, so the other three gems stay where
    // they are.
    PassAndSettle(field);
    EXPECT_EQ(Letters(field, {{0, 1}, {0, 0}, {1, 0}}), "rby");
}

// ---- Lawns and rabbits

TEST(Lawn, ThinsUnderAMatchBesideItAndLetsItsRabbitRunAfterAQuietMove) {
    Playfield field(R"(
        generators: none
        goal: Rabbit count=1
        L        L L L
        L+Rabbit L L g
        r        r y r)");
    const Rabbit& rabbit = field.Modifier<Rabbit>({0, 1});
    EXPECT_FALSE(rabbit.ribbitAnim->ActiveSelf());

    // Three red gems match in the bottom row and thin the lawns right above them from 2 layers to
    // 1. That uncovers the rabbit, but a move that hit a lawn does not let it run; the quiet pass
    // further down does.
    field.Swap({2, 0}, {3, 0});
    field.Settle();
    for (const int x : {0, 1, 2}) EXPECT_EQ(field.Block<Lawn>({x, 1}).layer, 1) << x;
    EXPECT_EQ(field.Block<Lawn>({3, 2}).layer, 2);
    // The move hit a lawn, so the rabbit stayed; but it is out of the grass, with a hop that the player hears.
    EXPECT_EQ(rabbit.slot.Get(), &field.Cell({0, 1}));
    EXPECT_TRUE(rabbit.ribbitAnim->ActiveSelf());
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/hop"), 1);

    PassAndSettle(field);
    ASSERT_TRUE(rabbit.slot);
    EXPECT_EQ(rabbit.slot->y(), 2) << "it prefers a full lawn";
    EXPECT_FALSE(field.Cell({0, 1}).GetModifier<Rabbit>());
    EXPECT_TRUE(field.SurvivesSaving());
}

TEST(Lawn, TakesItsRabbitWithItAndCountsItForTheGoal) {
    Playfield field(R"(
        generators: none
        goal: Rabbit count=1
        L1+Rabbit L1 r)");
    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_FALSE(field.IsWon());

    field.Hit({0, 0});
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 0}).block);
    EXPECT_FALSE(field.Cell({0, 0}).GetModifier<Rabbit>());
    EXPECT_TRUE(field.IsWon());
}

TEST(Rabbit, HidesAndComesOutAgainWhereNoLawnIsFree) {
    Playfield field(R"(
        generators: none
        L1+Rabbit r g)");
    const Rabbit& rabbit = field.Modifier<Rabbit>({0, 0});
    // The rabbit's own lawn is the only one on the board, so it ends the move in the cell where it
    // began.
    PassAndSettle(field);
    EXPECT_EQ(rabbit.slot.Get(), &field.Cell({0, 0}));
    EXPECT_TRUE(rabbit.Visible);
}

TEST(Rabbit, StaysPutForAHomingBombOnItsWayToIt) {
    Playfield field(R"(
        generators: none
        L1+Rabbit L2 g)");
    const Rabbit& rabbit = field.Modifier<Rabbit>({0, 0});
    const Ref<IEffect> flight = IEffect::Emit(Content::GetTemplate<RocketChip>()->mixingNodeEffect, Vec2(0, 50));
    const Ref<JamNodeEffect> projectile = flight->GetComponent<JamNodeEffect>();
    // A flight of 60 seconds keeps the projectile in the air through the frames below. The second
    // lawn is free, so its approach is what holds the rabbit back.
    projectile->duration = 60;
    projectile->Setup(&field.Cell({0, 0}), {}, ItemColor::Unknown);

    field.Pass();
    field.Frames(30);
    ASSERT_TRUE(projectile->IsPlaying());
    EXPECT_EQ(rabbit.slot.Get(), &field.Cell({0, 0}));
    EXPECT_TRUE(rabbit.Visible);
    EXPECT_TRUE(rabbit.ribbitAnim->ActiveSelf());
}

TEST(Rabbit, ForgetsTheLawnsThatTheLastLevelHit) {
    Playfield field("generators: none\n L2 r g");
    field.Hit({0, 0});
    EXPECT_TRUE(*Lawn::crushed);

    // Starting a level has to clear the mark left by the blow above; if it stayed set, this quiet
    // move would count as one that hit a lawn and the rabbit would not run.
    field.Play("generators: none\n L1+Rabbit L2 g");
    PassAndSettle(field);
    EXPECT_TRUE(field.Cell({1, 0}).GetModifier<Rabbit>());
}

TEST(Rabbit, RunsInTheTopRowsOfADeepLevel) {
    Playfield field(R"(
        generators: none
        window: 2
        goal: Rabbit count=1
        L1+Rabbit L2 L2
        L2        L2 L2
        r         g  b
        g         b  r)");
    ASSERT_TRUE(field.Cell({0, 3}).isActiveSlot);
    PassAndSettle(field);
    EXPECT_FALSE(field.Cell({0, 3}).GetModifier<Rabbit>());
    // The rabbit has left its cell but still exists exactly once, neither lost nor doubled by the
    // run.
    EXPECT_EQ(ILiveContent::Count<Rabbit>(), 1);
}
