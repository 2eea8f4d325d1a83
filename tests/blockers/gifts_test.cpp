/*
 * Checks honey, cakes, tied gift boxes and sandwiches: what wears them down, what leaves them
 * alone and what stays in the cell afterwards. The tests strike from beside with a match or a
 * blast and then on the cell itself, with a save in between in many of them. Honey is seen twice,
 * as a modifier in the cell and as a slot of the one mesh that draws it, and the two have to
 * agree.
 */
#include <gmock/gmock.h>

#include "blockers/blocker_fixtures.h"
#include "blockers/gifts.h"
#include "blockers/honey.h"
#include "board/contents/simple_chip.h"
#include "core/content/content.h"

TEST(Honey, HoldsItsChipTillAMatchBesideItOrAHitOfItsCellWashesItOff) {
    Playfield field(BesideAMatch("y+Honey"));
    const auto mesh = [] {
        return ILiveContent::GetAll<SlotRenderer>({}, Content::GetTemplate<SlotRenderer>(std::string("HoneyMesh")));
    };
    ASSERT_EQ(mesh().size(), 1u);
    EXPECT_THAT(mesh()[0]->slots, testing::ElementsAre(int2{0, 0}));
    // A blast next door is not a match, so the honey stays.
    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_TRUE(field.Cell({0, 0}).GetModifier<Honey>());
    EXPECT_TRUE(field.SurvivesSaving());

    field.Play(BesideAMatch("y+Honey"));
    MatchBeside(field);
    EXPECT_FALSE(field.Cell({0, 0}).GetModifier<Honey>());
    EXPECT_EQ(field.Chip<SimpleChip>({0, 0}).color(), ItemColor::Yellow);
    // The mesh object outlives its last cell with an empty slot list, which is why its first entry
    // can still be read here.
    EXPECT_TRUE(mesh()[0]->slots.empty());

    field.Play("generators: none\n y+Honey");
    // The hit stops at the honey: it pays 1, washes the honey off and leaves the yellow chip.
    EXPECT_EQ(field.Cell({0, 0}).Hit(HitContext::Make(HitReason::PointExplosion)), 1);
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 0}).GetModifier<Honey>());
    EXPECT_TRUE(field.Cell({0, 0}).chip());
}

TEST(ColorSandwich, OnlyMatchesOfItsOwnColourEatIntoIt) {
    // The match beside is red, so the red cake goes from 2 to 1 and the blue one keeps its 2
    // layers.
    for (const auto& [cake, left] : {std::pair{"Caker2", 1}, std::pair{"Cakeb2", 2}}) {
        Playfield field(BesideAMatch(cake));
        MatchBeside(field);
        EXPECT_EQ(field.Block<ColorSandwich>({0, 0}).layer, left) << cake;
        EXPECT_TRUE(field.SurvivesSaving()) << cake;
    }
    Playfield field(BesideAMatch("Caker1"));
    MatchBeside(field);
    EXPECT_FALSE(field.Cell({0, 0}).block);
}

TEST(RibbonsWithBows, OpensTheBoxesTiedToItOneAfterAnotherWhateverTheirLayers) {
    Playfield field(R"(
        generators: none
        Giftr1+Tie>  Giftb5+Tie>  Giftg3  Gifty2)");
    // The tie to the box on the right shows as a child object of the box that carries it.
    EXPECT_TRUE(field.Block<RibbonsWithBows>({0, 0}).Owner().Find("Right")->ActiveSelf());
    EXPECT_TRUE(field.SurvivesSaving());

    // One hit opens the first box, and the ties pass it on with a pause: after 0.1 seconds the
    // second box still stands, and after 0.3 it is breaking while the third waits.
    field.Hit({0, 0});
    field.Run(0.1f);
    EXPECT_TRUE(field.Cell({1, 0}).block);
    field.Run(0.2f);
    EXPECT_TRUE(field.Block({1, 0}).destroying);
    EXPECT_FALSE(field.Block({2, 0}).destroying);
    field.Settle();
    EXPECT_TRUE(field.Shows("_ _ _ ?"));
    // The third box has no tie, so the chain ends there and the fourth keeps both layers, while
    // those with 5 and 3 went whole.
    EXPECT_EQ(field.Block<RibbonsWithBows>({3, 0}).layer, 2);
}

TEST(RibbonsWithBows, MatchesBesideItTakeALayerButBlastsBesideItDoNot) {
    Playfield field(BesideAMatch("Giftr3"));
    MatchBeside(field);
    EXPECT_EQ(field.Block<RibbonsWithBows>({0, 0}).layer, 2);
    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_EQ(field.Block<RibbonsWithBows>({0, 0}).layer, 2);
}

TEST(Sandwich, ShowsOneLayerForEachAndLosesTheTopOneToEachHit) {
    Playfield field(BesideAMatch("Sub2"));
    // Fetches the block on each call, so it also counts rightly after the save has brought the
    // board back.
    const auto shown = [&] {
        int count = 0;
        for (const Ref<SceneObject>& layer : field.Block<Sandwich>({0, 0}).layerObjects) count += layer->ActiveSelf();
        return count;
    };
    EXPECT_EQ(shown(), 2);
    MatchBeside(field);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(shown(), 1);
    field.Hit({0, 0});
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 0}).block);
}

TEST(Honey, AStoneBrokenInAMatchBesideItLeavesIt) {
    // The same match context is used on a stone and on a red gem; the honey next to them goes for
    // the gem alone.
    for (const auto& [beside, washed] : {std::pair{"S", false}, std::pair{"r", true}}) {
        Playfield field(fmt::format("generators: none\n {} y+Honey", beside));
        ++field.Rule().matchDate;
        field.Cell({0, 0}).Hit(HitContext::Make(Ref<Slot>(field.Cell({0, 0})), HitReason::Matching));
        field.Settle();
        EXPECT_EQ(!field.Cell({1, 0}).GetModifier<Honey>(), washed) << beside;
    }
}
