/*
 * Plays obstacles on small boards written as text and checks what hits and quiet moves do to them.
 * Text rows run from the top down, while cells count x from the left and y from the bottom, so the
 * first chip of a two-row board is at (0, 1). Tests strike cells with Hit or let a move go by with
 * Pass, and mostly call Settle before reading the board, so that falling and destruction are over.
 * Most boards turn generators off, which keeps new chips from blurring the result.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/contents/chip_mix.h"
#include "board/contents/goal_chips.h"
#include "board/contents/ingredient_chip.h"
#include "board/contents/simple_chip.h"
#include "board/field_assistant.h"
#include "board/level/slot_settings.h"
#include "bombs/obstacles/bottle_and_letter.h"
#include "bombs/obstacles/dynamite.h"
#include "bombs/obstacles/lava_chip.h"
#include "bombs/obstacles/monkey_in_cage.h"
#include "bombs/obstacles/stone_chip.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text/text.h"
#include "rules/host/level_host.h"
#include "support/playfield.h"

namespace {

/// The layers left on the obstacle in that cell, 0 once it is going.
int LayersLeft(const Playfield& field, int2 cell) {
    const IChip& chip = field.Chip(cell);
    // Checked before the layer because the table test reads the board right after a hit, without
    // settling, when a chip being destroyed may still be in its cell.
    if (chip.destroying) return 0;
    // A chip without layers counts as 1 while it stands.
    return chip.layered() ? chip.layered()->layer : 1;
}

struct Reaching {
    std::string obstacle;
    int2 struck;  ///< the obstacle stands at (0, 1); (1, 1) is beside it, (1, 0) diagonal to it
    HitReason reason;
    // What LayersLeft must give for (0, 1) right after the hit.
    int left;
};

/// Stays open until the test answers.
struct HeldOffer final : IMovesOffer {
    // Each showing drops the previous answer, so an earlier Continue cannot settle a new offer.
    // The routine returned is empty; the offer stays open through Result, which gives None until
    // the test sets an answer.
    Routine NoMoreMoves(bool) override {
        answer = Answer::None;
        ++shown;
        return {};
    }
    Answer Result() const override { return answer; }

    Answer answer = Answer::None;
    int shown = 0;
};

}  // namespace

TEST(Obstacles, LoseLayersToTheGemsAndHitsThatReachThem) {
    // The gem at (1, 1) is b, which is why CSb goes and CSr stays at 1. A count equal to the
    // starting one means that the hit took nothing: Beetle starts at 3, so a match beside it
    // leaves 3 and a blast in its own cell leaves 2.
    const Reaching cases[] = {
        // A gem matched beside it.
        {"S3", {1, 1}, HitReason::Matching, 2},
        {"Lamp2", {1, 1}, HitReason::Matching, 1},
        {"Pot2", {1, 1}, HitReason::Matching, 2},
        {"Beetle", {1, 1}, HitReason::Matching, 3},
        {"Camel2", {1, 1}, HitReason::Matching, 2},
        {"CSb", {1, 1}, HitReason::Matching, 0},
        {"CSr", {1, 1}, HitReason::Matching, 1},
        {"Bottle2", {1, 1}, HitReason::Matching, 1},
        // Diagonals and blasts never reach.
        {"S3", {1, 0}, HitReason::Matching, 3},
        {"Lamp2", {1, 0}, HitReason::Matching, 2},
        {"Bottle2", {1, 0}, HitReason::PointExplosion, 2},
        {"S3", {1, 1}, HitReason::BombExplosion, 3},
        {"Bottle2", {1, 1}, HitReason::BombExplosion, 2},
        // A homing bomb's point blast beside it counts as a match does.
        {"S3", {1, 1}, HitReason::PointExplosion, 2},
        // Struck in its own cell: only blasts crack pots and golden shells.
        {"Pot2", {0, 1}, HitReason::PointExplosion, 1},
        {"Pot2", {0, 1}, HitReason::Matching, 2},
        {"Beetle", {0, 1}, HitReason::BombExplosion, 2},
        {"Camel2", {0, 1}, HitReason::Reaction, 2},
        {"Camel1", {0, 1}, HitReason::Reaction, 0},
        {"Lamp2", {0, 1}, HitReason::Reaction, 1},
        {"Rose", {0, 1}, HitReason::Reaction, 0},
    };
    for (const Reaching& c : cases) {
        SCOPED_TRACE(c.obstacle + " struck at " + c.struck.ToString());
        // A new board for each case keeps lost layers from carrying over. The obstacle's text
        // fills the upper left cell.
        Playfield field("generators: none\n" + c.obstacle + " b\n g y");
        field.Hit(c.struck, c.reason);
        EXPECT_EQ(LayersLeft(field, {0, 1}), c.left);
    }
}

TEST(Obstacles, ABeetleNeedsTwoBlastsBeforeAMatchBesideItTakesIt) {
    Playfield field("generators: none\n Beetle b\n g y");
    // With all three layers on, a match beside the beetle takes nothing. The two blasts then bring
    // it from 3 to 1, and the match below it at (0, 0) takes the last layer.
    field.Hit({1, 1}, HitReason::Matching);
    field.Settle();
    field.Hit({0, 1}, HitReason::BombExplosion);
    field.Hit({0, 1}, HitReason::PointExplosion);
    EXPECT_EQ(LayersLeft(field, {0, 1}), 1);
    EXPECT_EQ(field.Chip<GoldenBeetle>({0, 1}).layerRenderer.As<Sprite>()->picture.Name(), "chips/beetle_1");

    field.Hit({0, 0}, HitReason::Matching);
    EXPECT_EQ(LayersLeft(field, {0, 1}), 0);
}

TEST(Obstacles, ClampALayerThatTheirPicturesDoNotHave) {
    Playfield field("generators: none\n Pot2 Bottle2 S1");
    SlotContent tooMany;
    tooMany["layer"].SetInt(7);
    for (const int2 cell : {int2{0, 0}, int2{1, 0}, int2{2, 0}}) {
        // The cast to a reference throws if a chip cannot be set up from content, so such a chip
        // fails the test instead of being passed over.
        auto& needy = dynamic_cast<INeedToBeSetup&>(field.Chip(cell));
        needy.OnSetupByContentInfo(field.Cell(cell), tooMany);
    }
    EXPECT_EQ(field.Chip<Pot>({0, 0}).layer, 2);
    EXPECT_EQ(field.Chip<BottleAndLetter>({1, 0}).layer, 2);
    // The stone starts at 1, so ending at 3 shows that the new layer was taken up and cut down
    // from 7. The pot and the bottle already start at their limit of 2.
    EXPECT_EQ(field.Chip<StoneChip>({2, 0}).layer, 3);
    EXPECT_EQ(field.Chip<StoneChip>({2, 0}).layerRenderer.As<Sprite>()->picture.Name(), "chips/stone_3");
}

TEST(Obstacles, ABottleBreaksThenGivesItsLetterToItsGoal) {
    Playfield field("generators: none\n goal: BottleAndLetter count=1\n Bottle2 b\n g y");
    field.Hit({1, 1}, HitReason::Matching);
    field.Settle();
    // One layer is left after the first match: the bottle now shows its letter, but the goal does
    // not count it until the second match takes that layer too.
    EXPECT_EQ(field.Chip<BottleAndLetter>({0, 1}).layerRenderer.As<Sprite>()->picture.Name(), "chips/letter");
    EXPECT_FALSE(field.Session().IsCompleteTarget());

    field.Hit({0, 0}, HitReason::Matching);
    field.Settle();
    EXPECT_TRUE(field.IsWon());
}

TEST(Dynamite, ThatBurnsOutLosesTheLevelOnceAndMovesBoughtThenArePlayed) {
    // Only three of the nine moves are played, so the offer below comes from the fuse and not from
    // running out of moves.
    Playfield field("moves: 9\n generators: none\n Dr3 b\n g y");
    // The host takes ownership of the offer; this reference only borrows it to set the answer and
    // read the count.
    auto& offer = static_cast<HeldOffer&>(*(LevelHost::Get().offer = std::make_unique<HeldOffer>()));
    const Dynamite& dynamite = field.Chip<Dynamite>({0, 1});
    EXPECT_EQ(dynamite.counter->text, "3");
    EXPECT_TRUE(dynamite.warningObject->ActiveSelf());

    for (int move = 0; move < 2; ++move) {
        field.Pass();
        field.Settle();
    }
    EXPECT_EQ(dynamite.counter->text, "1");
    EXPECT_EQ(offer.shown, 0);

    field.Pass();
    field.Settle();
    // The fuse went 3, 2, 1 and has now burnt out. The check asks the cell, since the reference
    // taken at the start must not be used once the chip is gone.
    EXPECT_FALSE(field.Cell({0, 1}).chip().Is<Dynamite>());
    EXPECT_EQ(offer.shown, 1);
    EXPECT_TRUE(field.Rule().IsOfferOpen());

    // The answer comes first and the game runs on it before the bought move is added. Play must
    // then return to waiting for a move, with the count still at 1: the same burnt-out fuse does
    // not bring up a second offer.
    offer.answer = IMovesOffer::Answer::Continue;
    field.Run(3);
    field.Session().AddMove();
    field.Settle();
    EXPECT_EQ(field.Rule().GetMode(), PlayingMode::Wait);
    EXPECT_EQ(offer.shown, 1);
}

TEST(Dynamite, IsDefusedByAnyHitForItsPoints) {
    Playfield field("generators: none\n Dr3 b\n g y");
    field.Hit({0, 1}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_TRUE(field.Cell({0, 1}).IsEmpty());
    EXPECT_EQ(field.Session().GetScore(), Dynamite::defuseScore);
    // One more move shows that the defused fuse no longer runs: the game goes back to waiting for
    // input.
    field.Pass();
    field.Settle();
    EXPECT_EQ(field.Rule().GetMode(), PlayingMode::Wait);
}

TEST(Dynamite, MadeDuringPlayHasAFuseOfFiveToTenAndAColourOfTheLevel) {
    Playfield field("generators: none\n colors: r b\n r b r");
    std::set<int> fuses;
    // Forty draws are meant to bring up all six fuses. With even odds, a given value would be
    // missing with a chance of (5/6)^40, about 0.0007.
    for (int made = 0; made < 40; ++made) {
        const Ref<Dynamite> dynamite = FieldAssistant::main->Add<Dynamite>(int2{1, 0});
        fuses.insert(dynamite->layer);
        EXPECT_THAT(field.Session().colorMask.values(), testing::Contains(dynamite->color()));
        EXPECT_EQ(dynamite->counter->text, std::to_string(dynamite->layer));
    }
    EXPECT_EQ(fuses, (std::set<int>{5, 6, 7, 8, 9, 10}));
}

TEST(Lava, CreepsOntoOneGemBesideItAfterAQuietMove) {
    // Of its straight neighbours only a gem burns: fruit, monkeys, stones and blocks are spared, and diagonals never
    // count. Without the gem on its right the lava stays as it is.
    for (const char* right : {"r", "#"}) {
        SCOPED_TRACE(right);
        // The lava is in the middle at (1, 1), with the fruit above, the monkey to the left, the
        // stone below and the cell under test to the right.
        Playfield field(std::string("generators: none\n y Pine b\n Monkey Lava ") + right + "\n g S b");
        field.Pass();
        field.Settle();
        EXPECT_EQ(field.Cell({2, 1}).chip().Is<LavaChip>(), right == std::string("r"));
        // Counting over the whole board also covers the corner gems, which the cell checks do not
        // look at.
        EXPECT_EQ(ILiveContent::Count<LavaChip>(), right == std::string("r") ? 2 : 1);
        EXPECT_TRUE(field.Cell({1, 2}).chip().Is<IngredientChip>());
        EXPECT_TRUE(field.Cell({0, 1}).chip().Is<Monkey>());
        EXPECT_TRUE(field.Cell({1, 0}).chip().Is<StoneChip>());
    }
}

TEST(Lava, IsPutOutByAnyChipDestroyedBesideItAndThenDoesNotSpread) {
    Playfield field("generators: none\n b y g\n Lava r p\n y g b");
    field.Hit({1, 0}, HitReason::BombExplosion);  // diagonal
    field.Settle();
    EXPECT_TRUE(field.Cell({0, 1}).chip().Is<LavaChip>());

    field.Hit({1, 1}, HitReason::BombExplosion);
    // The move comes after the lava was put out, so a count of 0 covers both halves: the old lava
    // is gone and the move brought no new one.
    field.Pass();
    field.Settle();
    EXPECT_EQ(ILiveContent::Count<LavaChip>(), 0);
}

TEST(Lava, MixedWithABombBlastsItsEightNeighboursAndSpitsLavaOntoOtherGems) {
    Playfield field(R"(
        generators: none
        . . . . .
        . . . . .
        . . Lava . .
        . . . . .
        . . . . .)");
    const auto mix = field.Spawn<IMixableChipMix>();
    // The mix has to be given its two chips, the lava in the centre and the one below it, before
    // it is activated.
    mix->Prepare(field.Chip<LavaChip>({2, 2}), field.Chip({2, 1}));
    mix->Activate();
    field.Run(3);
    field.Settle();

    const int lavaLeft = ILiveContent::Count<LavaChip>();
    // The number of lava chips may vary from 3 to 8, but the sum below may not: 5 of them, for
    // example, must leave 11 simple chips.
    EXPECT_GE(lavaLeft, 3);
    EXPECT_LE(lavaLeft, 8);
    // The two mixed chips and the other seven around the lava are gone; lava took the place of some others.
    EXPECT_EQ(lavaLeft + ILiveContent::Count<SimpleChip>(), 25 - 9);
}

TEST(Lava, ForgetsAtTheStartOfALevelWhatTheLastOneLeft) {
    // The two values set next are static and outlive a level, so starting the second one has to
    // reset them. If either leftover held the lava back, the gem at (1, 0) would still be there
    // after the quiet move.
    Playfield field("generators: none\n Lava r");
    *LavaChip::crushed = true;
    *LavaChip::latestPos = int2{1, 0};
    field.Play("generators: none\n Lava r");
    field.Pass();
    field.Settle();
    EXPECT_TRUE(field.Cell({1, 0}).chip().Is<LavaChip>());
}

TEST(MonkeyInCage, LosesOneLayerToEachMatchAndFreesItsMonkeyOntoTheTopRow) {
    // The cage is written at its lower left cell and covers two by two, (0, 0) to (1, 1). That
    // puts (0, 2) and (1, 2) right above it, and (2, 0) and (2, 1) right beside it.
    Playfield field(R"(
        generators: none
        r  g  b  y
        b  y  r  g
        .  .  p  b
        Cage .  g  y)");
    // Two gems of one match beside it take a single layer.
    const auto match = HitContext::Make(HitReason::Matching);
    // Raised once for both hits, which also share one context, so the cage takes them as one match
    // and goes from 3 to 2, not to 1.
    ++field.Rule().matchDate;
    field.Cell({0, 2}).Hit(match);
    field.Cell({1, 2}).Hit(match);
    auto& cage = field.Block<MonkeyInCage>({0, 0});
    EXPECT_EQ(cage.layer, 2);
    field.Settle();

    field.Hit({2, 1}, HitReason::Matching);
    field.Settle();
    EXPECT_EQ(cage.layer, 1);
    field.Hit({2, 0}, HitReason::BombExplosion);  // a blast beside it does not count
    field.Settle();
    EXPECT_EQ(cage.layer, 1);

    field.Hit({0, 1}, HitReason::BombExplosion);  // one that reaches a cage cell does
    field.Run(3);
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 0}).block);
    ASSERT_EQ(ILiveContent::Count<Monkey>(), 1);
    // Four rows make y = 3 the top one.
    EXPECT_EQ(ILiveContent::GetAll<Monkey>().front()->slot->y(), 3);
}

TEST(MonkeyInCage, IgnoresHitsWithoutAContextUntilSomethingHasStruckIt) {
    // An airstrike's rocket strikes its own cell without a context.
    Playfield field("generators: none\n . . .\n Cage . .");
    auto& cage = field.Block<MonkeyInCage>({0, 0});
    field.Cell({0, 0}).Hit({});
    // This is the cage's opposite corner, so both hits land on the cage itself and still take
    // nothing.
    field.Cell({1, 1}).Hit({});
    EXPECT_EQ(cage.layer, 3);
    field.Hit({0, 0}, HitReason::BombExplosion);
    EXPECT_EQ(cage.layer, 2);
    // After the blast has taken the cage from 3 to 2, a hit without a context counts as well, even
    // in another of its cells.
    field.Cell({1, 0}).Hit({});
    EXPECT_EQ(cage.layer, 1);
}

TEST(MonkeyInCage, WaitsForAFreeCellWithoutHoldingUpTheBoard) {
    Playfield field(R"(
        -    -  S1 r+I
        -    -  r  b
        .    .  g  y
        Cage .  b  p)");
    // One blast for each of the cage's three layers, with the board brought to rest in between.
    for (int blast = 0; blast < 3; ++blast) {
        field.Hit({0, 1}, HitReason::BombExplosion);
        field.Run(1);
        field.Settle();
    }
    // The top row holds only a stone and a gem in ice: the cage is gone, the board takes moves, and the monkey waits.
    EXPECT_FALSE(field.Cell({0, 0}).block);
    EXPECT_EQ(field.Rule().GetMode(), PlayingMode::Wait);
    EXPECT_EQ(ILiveContent::Count<Monkey>(), 0);

    // Destroying the stone opens a cell in the top row, and the waiting monkey appears without
    // another hit on the cage.
    field.Hit({2, 3}, HitReason::Reaction);
    field.Run(3);
    field.Settle();
    EXPECT_EQ(ILiveContent::Count<Monkey>(), 1);
}

TEST(MonkeyInCage, FreesItsMonkeyOntoTheTopRowOfADeepLevelsWindow) {
    // Six rows seen through a window of four: it starts at y 2 to 5, and the cage fills (0, 2) to
    // (1, 3) at its lower left.
    Playfield field(R"(
        generators: none
        window: 4
        goal: StoneChip count=5
        -    -  r  g
        -    -  b  y
        .    .  p  b
        Cage .  g  y
        r    g  b  y
        y    b  g  r)");
    ASSERT_EQ(field.Session().activeArea.up(), 5);
    for (int blast = 0; blast < 3; ++blast) {
        field.Hit({0, 3}, HitReason::BombExplosion);
        field.Run(1);
        field.Settle();
    }
    ASSERT_EQ(ILiveContent::Count<Monkey>(), 1);
    // The top row of the window is y = 5, and its first two places are not open, so the monkey
    // cannot come out straight above the cage.
    EXPECT_EQ(ILiveContent::GetAll<Monkey>().front()->slot->position, (int2{2, 5}));
}

TEST(Obstacles, SurviveSaving) {
    Playfield field(R"(
        generators: none
        S2   Pot1  Lamp1  Beetle
        Camel1 CSr Bottle1 Dr7
        Lava b+E   .      .
        Pine r     Cage   .)");
    // Hitting the stone and the cage first means that the saved state differs from the freshly
    // laid board: the cage is at 2, not 3.
    field.Hit({0, 3}, HitReason::Matching);
    field.Hit({2, 0}, HitReason::PointExplosion);
    field.Settle();
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Block<MonkeyInCage>({2, 0}).layer, 2);
    // No move has passed, so the fuse still stands at 7; hits elsewhere and settling do not burn
    // it down.
    EXPECT_EQ(field.Chip<Dynamite>({3, 2}).layer, 7);
    EXPECT_EQ(field.Chip<Dynamite>({3, 2}).color(), ItemColor::Red);
}
