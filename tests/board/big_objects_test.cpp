/*
 * Plays small levels in which one object covers two by two cells, strikes it with matches, blasts
 * and plain hits, and checks what each strike takes. Board writes the level text, MatchBeneath
 * swaps and settles, and Blast strikes with a new blow, so two blasts in a row count twice.
 * Objects are read through references into the board, which the tests look up again after Play or
 * SurvivesSaving. Freed cells and won goals are checked after Settle.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "blockers/bottle_woods.h"
#include "blockers/color_crystal.h"
#include "blockers/fireworks_box.h"
#include "blockers/shell.h"
#include "board/contents/chip.h"
#include "core/content/content.h"
#include "support/playfield.h"

namespace {

/// Each side of the big object's two by two cells, bottom left at (0, 1), has chips that a swap of the two bottom right
/// ones makes into a row of three under it: two of them beside it, the third off its corner.
constexpr const char* besideBelow = R"(
    generators: none
    _      _  y  g
    {}     _  g  y
    {}     {} {} {})";

// The gem is passed three times because the placeholders take the arguments in order: "r" and "b"
// give the bottom row r r b r, which the swap turns into r r r b. With fmt::runtime a wrong number
// of arguments shows up only when the test runs.
std::string Board(std::string_view big, std::string_view gem, std::string_view odd) {
    return fmt::format(fmt::runtime(besideBelow), big, gem, gem, odd, gem);
}

/// Makes the row of three under the big object.
void MatchBeneath(Playfield& field) {
    field.Swap({2, 0}, {3, 0});
    field.Settle();
}

/// Strikes a cell with a blast of its own, as a line or area bomb does.
void Blast(Playfield& field, int2 cell) {
    field.Hit(cell, HitReason::BombExplosion);
}

class SamplePearl final : public IChip {};

int CountLit(const FireworksBox& box) {
    return static_cast<int>(box.fireworks.size()) - box.UnlitCount();
}

}  // namespace

// ---- Crates and racks

TEST(LargeWoodAndBottle, LosesABottleToEveryGemBesideItAndFreesAllItsCellsWithTheLast) {
    // The goal of six is met exactly: the two gems beside the crate take two bottles, the blast
    // and the plain hit one each, and the last two blasts the other two.
    Playfield field("goal: LargeWoodAndBottle count=6\n" + Board("Crate", "r", "b"));
    const auto& crate = field.Block<LargeWoodAndBottle>({0, 1});
    MatchBeneath(field);
    EXPECT_EQ(crate.Count(), 4);

    Blast(field, {1, 1});
    field.Hit({0, 2});
    field.Settle();
    EXPECT_EQ(crate.Count(), 2);
    EXPECT_TRUE(field.SurvivesSaving());

    const auto& restored = field.Block<LargeWoodAndBottle>({0, 1});
    EXPECT_EQ(restored.Count(), 2);
    Blast(field, {0, 1});
    Blast(field, {1, 2});
    field.Settle();
    for (const int2 cell : {int2{0, 1}, {1, 1}, {0, 2}, {1, 2}})
        EXPECT_FALSE(field.Cell(cell).block) << cell.ToString();
    EXPECT_TRUE(field.IsWon());
}

// Two red gems lie beside the rack but belong to one match, so one potion goes, 4 to 3. The purple
// match on the second board finds no potion of its colour and leaves 4.
TEST(LargeWoodAndColorBottle, GivesUpAPotionOfTheMatchedColourOnceForEachMatch) {
    // Bottom left red, bottom right green, top left blue, top right yellow.
    Playfield field(Board("Rack", "r", "p"));
    const auto& rack = field.Block<LargeWoodAndColorBottle>({0, 1});
    MatchBeneath(field);
    EXPECT_EQ(rack.layer, 3);
    EXPECT_FALSE(rack.HasColor(ItemColor::Red));
    EXPECT_TRUE(rack.HasColor(ItemColor::Green));

    field.Play(Board("Rack", "p", "r"));
    MatchBeneath(field);
    EXPECT_EQ(field.Block<LargeWoodAndColorBottle>({0, 1}).layer, 4);
}

TEST(LargeWoodAndColorBottle, LosesToABlastThePotionOfTheQuarterStruck) {
    Playfield field("generators: none\n _ _\n Rack _\n r g");
    const auto& rack = field.Block<LargeWoodAndColorBottle>({0, 1});
    Blast(field, {1, 2});
    EXPECT_FALSE(rack.HasColor(ItemColor::Yellow));
    field.Hit({1, 2});  // the hammer takes the first that stands
    EXPECT_FALSE(rack.HasColor(ItemColor::Red));
    // The context kept from the last blow is used again on another cell of the rack. It has
    // already taken its potion, so the hit must return 0.
    const HitContextPtr again = rack.context;
    EXPECT_EQ(field.Cell({0, 1}).Hit(again), 0);
    field.Settle();

    EXPECT_TRUE(field.SurvivesSaving());
    const auto& restored = field.Block<LargeWoodAndColorBottle>({0, 1});
    EXPECT_EQ(restored.layer, 2);
    EXPECT_TRUE(restored.HasColor(ItemColor::Green));
    EXPECT_TRUE(restored.HasColor(ItemColor::Blue));

    // The first blast takes the blue potion of the quarter struck. The second finds that quarter
    // empty and must take the green one instead, or the rack would still stand.
    Blast(field, {0, 2});
    Blast(field, {0, 2});
    field.Settle();
    EXPECT_FALSE(field.Cell({1, 2}).block);
}

// ---- Fireworks

TEST(FireworksBox, LightsARocketOfTheMatchedColourAndAnyForABlow) {
    Playfield field(Board("Fireworks", "r", "b"));
    const auto& box = field.Block<FireworksBox>({0, 1});
    MatchBeneath(field);
    ASSERT_EQ(CountLit(box), 1);
    EXPECT_TRUE(box.fireworks[0]->Active()) << "the red one";

    // The context names only the box's own cell and brings no matched gem, so neither reason may
    // light a rocket. The blast and the plain hit below need no colour and light one each, 1 to 3.
    for (const HitReason reason : {HitReason::Matching, HitReason::Reaction})
        EXPECT_EQ(field.Cell({0, 1}).Hit(HitContext::Make(Ref<Slot>(field.Cell({0, 1})), reason)), 0);
    EXPECT_EQ(CountLit(box), 1);

    Blast(field, {1, 2});
    field.Hit({0, 2});
    field.Settle();
    EXPECT_EQ(CountLit(box), 3);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(CountLit(field.Block<FireworksBox>({0, 1})), 3);
}

TEST(FireworksBox, BurstsWithItsLastRocketAndTheRocketsStrikeTheBoard) {
    Playfield field(R"(
        generators: none
        goal: FireworksBox count=1
        r g b y r g
        g b y r g b
        _ _ r g b y
        Fireworks _ g b y r
        b y r g b y
        y r g b y r)");
    for (int rocket = 0; rocket < 4; ++rocket) Blast(field, {1, 2});
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 2}).block);
    EXPECT_TRUE(field.IsWon());
    field.Run(4);
    // The level starts with 32 gems and has no generators to replace any, so a lower count means
    // that gems were destroyed.
    EXPECT_LT(ILiveContent::Count<IChip>(), 32) << "the rockets struck";
}

TEST(FireworksBox, LightsNothingWhileItStandsOutsideTheWindow) {
    Playfield field(R"(
        generators: none
        window: 2
        goal: Rabbit count=1
        r g b
        _ _ y
        Fireworks _ b
        g b r)");
    // The box spans rows 1 and 2, and the edge of the window runs between them. A blast on the row
    // inside must still light nothing while the lower cells are outside.
    ASSERT_FALSE(field.Cell({0, 1}).isActiveSlot);
    ASSERT_TRUE(field.Cell({0, 2}).isActiveSlot);
    Blast(field, {0, 2});
    EXPECT_EQ(CountLit(field.Block<FireworksBox>({0, 2})), 0);
}

// ---- Colour crystals

TEST(ColorCrystal, TakesOneSpireForAMatchOfItsColourAndChangesColourAfterAMove) {
    // Both red gems beside the crystal belong to one match and take one spire, 5 to 4. The colour
    // steps on only after the match has counted, or red would no longer fit.
    Playfield field(Board("Crystalr", "r", "b"));
    const auto& crystal = field.Block<ColorCrystal>({0, 1});
    MatchBeneath(field);
    EXPECT_EQ(crystal.layer, 4);
    EXPECT_EQ(crystal.color(), ItemColor::Yellow) << "a move was made";

    field.Play(Board("Crystalr", "b", "r"));
    MatchBeneath(field);
    EXPECT_EQ(field.Block<ColorCrystal>({0, 1}).layer, 5);
}

TEST(ColorCrystal, StepsThroughItsColoursAndKeepsThemWhenSaved) {
    Playfield field("generators: none\n _ _\n Crystalb _\n r g");
    auto& crystal = field.Block<ColorCrystal>({0, 1});
    field.Pass();
    field.Settle();
    EXPECT_EQ(crystal.color(), ItemColor::Red);
    Blast(field, {1, 1});
    field.Hit({0, 2});
    EXPECT_EQ(crystal.layer, 3);
    EXPECT_EQ(field.Cell({1, 2}).Hit(crystal.context), 0) << "one blast takes one spire";
    field.Settle();

    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Block<ColorCrystal>({0, 1}).color(), ItemColor::Red);
    EXPECT_EQ(field.Block<ColorCrystal>({0, 1}).layer, 3);
}

TEST(ColorCrystal, TakesAColourOfItsOwnForAnyOtherAndGoesWithItsLastSpire) {
    Playfield field("generators: none\n goal: ColorCrystal count=1\n _ _\n Crystalp _\n r g");
    const auto& crystal = field.Block<ColorCrystal>({0, 1});
    EXPECT_THAT(ColorCrystal::RandomColors, testing::Contains(crystal.color()));
    for (int spire = 0; spire < 5; ++spire) Blast(field, {0, 1});
    field.Settle();
    EXPECT_FALSE(field.Cell({1, 2}).block);
    EXPECT_TRUE(field.IsWon());
}

// ---- The shell

TEST(Shell, SendsAPearlForEachGemMatchedBesideItAndForEachBlow) {
    Playfield field;
    // The order matters: the component type must be known before the template that names it, and
    // the template before the shell can be given it.
    ComponentTypes::Current().Add<SamplePearl>();
    field.Register(R"(<template name="SamplePearl" extends="Chip"><SamplePearl/></template>)");
    field.Play(R"(
        generators: none
        b     g  y  b
        r     r  g  r
        _     _  y  g
        Shell _  g  y)");
    auto& shell = field.Block<Shell>({0, 0});
    shell.reference = Content::GetTemplate<IChip>("SamplePearl");
    const auto pearls = [] { return ILiveContent::Count<SamplePearl>(); };

    // Two of the three lie beside its top; the third is off its corner.
    field.Swap({2, 2}, {3, 2});
    field.Settle();
    EXPECT_EQ(pearls(), 2);

    Blast(field, {1, 1});
    field.Hit({0, 0});
    field.Settle();
    EXPECT_EQ(pearls(), 4);
    EXPECT_TRUE(field.Cell({1, 1}).block.Is<Shell>());
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_THAT(field.Block<Shell>({0, 0}).hitterSlots, testing::SizeIs(4));
}
