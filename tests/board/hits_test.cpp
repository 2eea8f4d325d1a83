/*
 * Strikes cells of small boards and checks what gives way, when it is announced and when the board
 * lock is let go. A level text sets up the board, with its last row at y 0, and a blow goes in
 * through Cell().Hit, which returns a count at once, or through field.Hit. Checks placed before
 * Run or Settle test the immediate effect, later ones the finished sequence. The last tests mix
 * two chips in a bare TestApp, where the held lock shows that a routine is still going.
 */
#include <gmock/gmock.h>

#include "board/bindings/content_animator.h"
#include "board/contents/chip_mix.h"
#include "board/contents/simple_chip.h"
#include "board/effects/stock_effects.h"
#include "board/field_assistant.h"
#include "board/sample_contents.h"
#include "engine/draw/drawable.h"
#include "level_compiler/level_text.h"
#include "rules/project.h"

using testing::ElementsAre;

// The struck cells lie two apart, so none is a neighbour of another. The shield drops from 3
// layers to 2 and spares both floor and chip, for a count of 1. Over a bare floor the blow reaches
// the floor and the chip, for a count of 2.
TEST(Hit, ReachesTheShieldElseTheBlockerElseTheFloorAndTheChip) {
    SampleField field("generators: none\n r+Floor+Shield - Crate+Floor - b+Floor");
    const auto hit = HitContext::Make(HitReason::BombExplosion);

    EXPECT_EQ(field.Cell({0, 0}).Hit(hit), 1);
    EXPECT_EQ(field.Modifier<SampleShield>({0, 0}).layer, 2);
    EXPECT_EQ(field.Modifier<SampleFloor>({0, 0}).layer, 3);
    EXPECT_FALSE(field.Chip({0, 0}).destroying);

    field.Cell({2, 0}).Hit(hit);
    EXPECT_EQ(field.Block<SampleCrate>({2, 0}).layer, 2);
    EXPECT_EQ(field.Modifier<SampleFloor>({2, 0}).layer, 3);

    EXPECT_EQ(field.Cell({4, 0}).HitAndScore(hit), 2);
    EXPECT_EQ(field.Session().GetScore(), 0);
    EXPECT_EQ(field.Modifier<SampleFloor>({4, 0}).layer, 2);
    EXPECT_TRUE(field.Chip({4, 0}).destroying);
}

TEST(Hit, IsRefusedOutsideTheActiveAreaInThePassOfBirthAndWhileDestroying) {
    Playfield field("generators: none\n r g b");
    const auto hit = HitContext::Make(HitReason::Matching);
    field.Cell({0, 0}).isActiveSlot = false;
    // A birth date equal to the rule's matchDate marks a chip born in the current pass, which
    // refuses the blow; after matchDate goes up by one below, the same chip accepts it.
    field.Chip({1, 0}).birthDate = field.Rule().matchDate;

    EXPECT_EQ(field.Cell({0, 0}).Hit(hit), 0);
    EXPECT_EQ(field.Cell({1, 0}).Hit(hit), 0);
    EXPECT_EQ(field.Cell({2, 0}).Hit(hit), 1);
    // The chip is already being destroyed, so this blow counts 0 and must not replace the context
    // that the first one left.
    EXPECT_EQ(field.Cell({2, 0}).Hit({}), 0);
    EXPECT_EQ(field.Chip({2, 0}).context, hit);

    ++field.Rule().matchDate;
    EXPECT_EQ(field.Cell({1, 0}).Hit(hit), 1);
}

TEST(DestroySequence, AnnouncesAtOnceAndHoldsTheBoardUntilTheCellIsFree) {
    Playfield field("generators: none\n goal: colors y=9\n g\n r");
    std::vector<std::string> heard;
    Project::onSlotContentPrepareToDestroy.Add([&](ISlotContent&) { heard.emplace_back("prepare"); });
    Project::onSlotContentDestroyed.Add([&](ISlotContent& chip) {
        // Folds the required order into the recorded word: an event that came while the chip still
        // filled its cell, or while the lock was held, would list "too early" and fail the
        // comparison after Settle.
        heard.emplace_back(chip.slot->IsEmpty() && !BoardLock::IsHeld() ? "destroyed" : "too early");
    });

    field.Hit({0, 0});
    EXPECT_THAT(heard, ElementsAre("prepare"));
    field.Run(0.1f);
    EXPECT_TRUE(BoardLock::IsHeld());

    field.Settle();
    EXPECT_THAT(heard, ElementsAre("prepare", "destroyed"));
    EXPECT_TRUE(field.Shows("_\n g"));
    EXPECT_EQ(field.Session().GetScore(), 20);
}

TEST(DestroySequence, AKilledContentLetsGoOfTheBoardAndOfTheHint) {
    Playfield field("generators: none\n goal: colors y=9\n r g");
    field.Chip({1, 0}).Flashing();
    field.Chip({1, 0}).Hide();
    EXPECT_FALSE(Project::onSwapSuccess.HasListeners());

    field.Hit({0, 0});
    ASSERT_TRUE(field.RunUntil(BoardLock::IsHeld));
    // No frame runs between Kill and the next check, so the release has to come from Kill itself
    // and not from the sequence reaching its end.
    field.Chip({0, 0}).Kill();
    EXPECT_FALSE(BoardLock::IsHeld());
}

TEST(SimpleChip, BurstsUnlessItWentIntoABombAndIsQuietUnderABlast) {
    struct Case {
        const char* name;
        std::optional<HitReason> reason;
        std::size_t groupSize;
        bool burst, sound;
    };
    const Case cases[]{
        {"match of three", HitReason::Matching, 3, true, true},
        {"match of four", HitReason::Matching, 4, false, true},
        {"blast", HitReason::BombExplosion, 4, true, false},
        {"no context", std::nullopt, 0, true, true},
    };
    for (const Case& test : cases) {
        Playfield field("generators: none\n r g b y");
        std::vector<Ref<Slot>> group(Slot::all->values().begin(), Slot::all->values().begin() + test.groupSize);
        field.Cell({0, 0}).Hit(test.reason ? HitContext::Make(group, *test.reason) : nullptr);
        const Ref<SimpleChip> chip = field.Chip<SimpleChip>({0, 0});
        field.Run(0.05f);

        const auto bursts = FieldAssistant::main->sceneFolder->GetComponentsInChildren<SimpleChipDestoryEffect>();
        EXPECT_EQ(!bursts.empty(), test.burst) << test.name;
        // True for the match of four alone, which has a sound but no burst. The blast has a burst
        // and no sound, so the expression gives false there too.
        EXPECT_EQ(chip->combineBomb, !test.burst && test.sound) << test.name;
        EXPECT_EQ(field.machine.audio->TimesPlayed("board/crush"), test.sound ? 1 : 0) << test.name;
        EXPECT_TRUE(chip->animator->IsPlaying("Destroying")) << test.name;
    }
}

TEST(Layered, ClampsShowsAndSavesItsLayers) {
    SampleField field("generators: none\n Crate1 - Crate");
    // Layers are clamped to the range 1 to 3: 9 becomes 3 and shows the third picture, blue, while
    // 0 becomes 1 and shows the first, red.
    field.Block<SampleCrate>({0, 0}).SetLayer(9);
    field.Block<SampleCrate>({2, 0}).SetLayer(0);
    const auto picture = [&](int2 cell) { return field.Block<SampleCrate>(cell).layerRenderer->GetPicture().Name(); };
    EXPECT_EQ(picture({0, 0}), "gems/blue");
    EXPECT_EQ(picture({2, 0}), "gems/red");

    EXPECT_EQ(field.Cell({0, 0}).Hit({}), 1);
    // This crate is down to its last layer, so the blow destroys it and counts 3, where the blow
    // that left two layers counted 1.
    EXPECT_EQ(field.Cell({2, 0}).Hit({}), 3);
    field.Run(1);
    EXPECT_FALSE(field.Cell({2, 0}).block);

    ASSERT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(picture({0, 0}), "gems/green");
}

TEST(BigObject, FreesEveryCellThatItCovered) {
    SampleField field("generators: none\n r g\n _ _\n Big1 _");
    // The block placed at (0, 0) covers two by two cells, so (1, 1) gives the same one. Once it is
    // gone the gems drop from y 2 to y 0, which a cell still taken would prevent.
    EXPECT_EQ(field.Cell({1, 1}).block, field.Cell({0, 0}).block);
    field.Hit({1, 1});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ _\n _ _\n r g"));

    // A content of one cell in the list of big ones is left out, as an unknown one is.
    LevelDesign design = ParseLevelText("generators: none\n r g");
    design.bigObjects.emplace_back(int2{0, 0}).content = {"SampleRock", SlotContent::Type::Chip};
    field.Play(design);
    EXPECT_TRUE(field.Shows("r g"));
}

TEST(NeighbourRule, VariantsDecideWhichDestroyedChipsCount) {
    struct Case {
        const char* name;
        NeighbourRule rule;
        std::vector<int2> destroyed;
        std::optional<HitReason> reason;
        int layersLost;
    };
    constexpr int2 red{0, 1}, blue{1, 0}, diagonal{0, 0};
    // The crate is blue and stands at (1, 1) with 3 layers; red and blue are beside it, the green
    // gem is across the corner. The default rule counts both neighbours of a match, so 3 becomes 1
    // and layersLost is 2; with ownColorOnly the blue gem alone counts.
    const Case cases[]{
        {"each chip counts", {}, {red, blue}, HitReason::Matching, 2},
        {"diagonal", {}, {diagonal}, HitReason::Matching, 0},
        {"blast", {}, {red}, HitReason::BombExplosion, 0},
        {"no context", {}, {red}, std::nullopt, 0},
        {"no context needed", {.needsContext = false}, {red}, std::nullopt, 1},
        {"own colour", {.ownColorOnly = true}, {red, blue}, HitReason::Matching, 1},
        {"once per context", {.oncePerContext = true}, {red, blue}, HitReason::Matching, 1},
        {"no context is no repeat",
         {.needsContext = false, .passesContext = false, .oncePerContext = true},
         {red, blue},
         std::nullopt,
         2},
        {"own condition", {.when = [](const ISlotContent&) { return false; }}, {red}, HitReason::Matching, 0},
    };
    for (const Case& test : cases) {
        SampleField field("generators: none\n r Crate\n g b", test.rule);
        // The blows of one case share a single context, by which oncePerContext recognises the
        // second as a repeat. Null contexts are not treated as equal, so there both count.
        const auto hit = test.reason ? HitContext::Make(*test.reason) : nullptr;
        for (const int2 cell : test.destroyed) field.Cell(cell).Hit(hit);
        EXPECT_EQ(3 - field.Block<SampleCrate>({1, 1}).layer, test.layersLost) << test.name;
    }
}

TEST(NeighbourRule, ABigObjectMeasuresFromEachOfItsCells) {
    SampleField field("generators: none\n _ _ r\n Big _ g", {.passesContext = false});
    // The red gem is two columns from the block's own position, but right beside the covered cell
    // (1, 1), so one of the 3 layers goes.
    field.Hit({2, 1});
    EXPECT_EQ(field.Block<SampleBigCrate>({0, 0}).layer, 2);
    EXPECT_FALSE(field.Block({0, 0}).context);
}

TEST(FieldAssistant, AddAnnouncesWhatItReplacesOnlyOnce) {
    SampleField field("generators: none\n r g");
    int announcements = 0;
    Project::onSlotContentPrepareToDestroy.Add([&](ISlotContent&) { ++announcements; });
    const Ref<IChip> replaced = field.Chip({0, 0});

    field.Hit({1, 0});
    // Replacing the gem at (0, 0) announces it. The one at (1, 0) was announced by the blow before
    // and is still being destroyed, so replacing it adds nothing and the total is 2. The board has
    // no cell at x 2, hence the refusal.
    EXPECT_TRUE(FieldAssistant::main->Add<SampleRock>(int2{0, 0}));
    EXPECT_TRUE(FieldAssistant::main->Add<SampleRock>(int2{1, 0}));
    EXPECT_FALSE(FieldAssistant::main->Add<SampleRock>(int2{2, 0}));
    field.Settle();

    EXPECT_EQ(announcements, 2);
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(field.Cell({1, 0}).chip().Is<SampleRock>());
}

TEST(FieldAssistant, PicksOnlyFreeCellsAndAddBombLeavesTheOldContentToItsCaller) {
    SampleField field("generators: none\n Rock Crate r+Floor");
    FieldAssistant& assistant = *FieldAssistant::main;
    // A rock and a crate hold the first two cells, which leaves x 2 for the new rock and none for
    // another. Floors are judged apart from that: x 0 and x 1 lack one, so two calls succeed and a
    // third fails.
    EXPECT_EQ(assistant.Add<SampleRock>()->slot->x(), 2);
    EXPECT_FALSE(assistant.Add<SampleRock>());
    EXPECT_TRUE(assistant.Add<SampleFloor>() && assistant.Add<SampleFloor>());
    EXPECT_FALSE(assistant.Add<SampleFloor>());

    const Ref<IBlock> crate = field.Block({1, 0});
    assistant.AddBomb(Content::GetTemplate<SampleRock>(), field.Cell({1, 0}));
    EXPECT_TRUE(field.Cell({1, 0}).GetCurrentContent().Is<SampleRock>());
    EXPECT_FALSE(crate->IsKilled());
}

namespace {

// Stores its partner after the wait of half a second, so an empty partner means that its Mixing
// did not run to the end.
class MixingChip final : public IChip, public IMixable {
public:
    int GetMixingLogicPriority() const override { return priority; }
    Routine Mixing(Pin<IChip> second) override {
        co_await Seconds(0.5f);
        partner = second;
    }

    int priority = 2;
    Ref<IChip> partner;
};

}  // namespace

TEST(ChipMix, IsLedByTheHigherPriorityOrTheSecondChipAndHoldsTheBoard) {
    // At 2 against 2 the second chip leads, at 3 against 2 the first does; the leader is the one
    // that ends up with a partner.
    for (const int firstPriority : {2, 3}) {
        TestApp app;
        const auto first = app.Spawn<MixingChip>();
        const auto second = app.Spawn<MixingChip>();
        const auto mix = app.Spawn<IMixableChipMix>();
        first->priority = firstPriority;
        mix->Prepare(*first, *second);
        mix->Activate();

        app.Run(0.4f);
        EXPECT_TRUE(BoardLock::IsHeld());
        app.Run(0.2f);
        EXPECT_FALSE(BoardLock::IsHeld() || mix);
        EXPECT_EQ(first->partner == second, firstPriority == 3);
        EXPECT_EQ(second->partner == first, firstPriority == 2);
    }
}

TEST(ChipMix, ThatIsKilledLetsGoOfTheBoardAtOnce) {
    TestApp app;
    const auto first = app.Spawn<MixingChip>();
    const auto second = app.Spawn<MixingChip>();
    const auto mix = app.Spawn<IMixableChipMix>();
    mix->Prepare(*first, *second);
    mix->Activate();
    app.Run(0.1f);
    ASSERT_TRUE(BoardLock::IsHeld());
    mix->Kill();
    EXPECT_FALSE(BoardLock::IsHeld());
}
