/*
 * Runs effects and bindings through measured stretches of time and checks what they show, when
 * they finish and whether they hold the board. A one-off flight comes from Flight, which emits it
 * from a template; a pooled one is borrowed from an ObjectPool, played and borrowed again, so that
 * state left from the first play would show in the second. Targets, items and listeners are set
 * before Play, and Run then moves the clock. BoardLock is the shared state that tells whether a
 * flight still keeps the board waiting.
 */
#include "board/bindings/content_animator.h"
#include "board/bindings/content_sound.h"
#include "board/effects/collection_effect.h"
#include "board/effects/stock_effects.h"
#include "board/field_assistant.h"
#include "core/content/pool_manager.h"
#include "engine/data/templates.h"
#include "engine/draw/sprite.h"
#include "rules/project.h"
#include "support/playfield.h"

namespace {

// Deriving from Playfield lets the test bodies call its methods directly. testing::Test has a Run
// of its own, so without the using declaration below a plain Run would be ambiguous.
class Effects : public testing::Test, public Playfield {
protected:
    Effects() : Playfield("generators: none\n r g") {}
    using Playfield::Run;

    /// An effect with that component, at the origin.
    Ref<StrikeEffect> Flight(const std::string& component) {
        Define("<template name=\"Flying\">" + component + "</template>");
        return IEffect::Emit(Templates::Get("Flying").GetComponent<IEffect>(), Vec2(0)).As<StrikeEffect>();
    }
};

}  // namespace

TEST_F(Effects, AFlightHoldsTheBoardUntilItReachesItsMovingTarget) {
    const auto flight = Flight(R"(<NodeEffect speed="2" offsetDistace="1"/>)");
    const auto target = SceneObject::Create("Target");
    std::optional<Vec2> arrival;
    flight->SetTarget(target);
    // The position is read inside the listener because the flight is gone soon after it arrives,
    // as the last check of this test shows.
    flight->onReach.Add([&] { arrival = flight->Owner().Position(); });
    flight->Play();

    Run(0.4f);
    // The target jumps five units away after 0.4 s, yet the flight still arrives before 0.55 s.
    // Speed 2 means a flight of half a second here, however far the target has moved.
    target->SetPosition({3, 4});
    EXPECT_TRUE(BoardLock::IsHeld() && !arrival);
    Run(0.15f);
    EXPECT_EQ(arrival, Vec2(3, 4));
    EXPECT_FALSE(BoardLock::IsHeld() || flight);
}

TEST_F(Effects, ARocketThatStartsOnItsTargetArrives) {
    const auto rocket = Flight(R"(<RocketEffect speed="5" offsetDistace="2"/>)");
    // No time is run after this: with no distance to cover, the rocket must be complete when Play
    // returns.
    rocket->Play();
    EXPECT_TRUE(rocket->IsComplete());
}

TEST_F(Effects, AFlightThatIsCutShortLetsGoOfTheBoardAtOnce) {
    const auto killed = Flight(R"(<NodeEffect speed="1"/>)");
    killed->SetTarget(Vec2(9));
    killed->Play();
    ASSERT_TRUE(BoardLock::IsHeld());
    killed->Kill();
    EXPECT_FALSE(BoardLock::IsHeld());

    // A pooled flight is not a live object, and goes only with the board.
    const auto pooled = IEffect::Borrow(PoolManager::Instance->collectionEffect, Vec2(0)).As<CollectionEffect>();
    pooled->SetTarget(Vec2(9));
    pooled->Play();
    // The flight must really hold the board first, otherwise the check after RemoveField would
    // pass without proving anything.
    ASSERT_TRUE(RunUntil(BoardLock::IsHeld));
    FieldAssistant::main->RemoveField();
    EXPECT_FALSE(BoardLock::IsHeld());

    Play("generators: none\n r\n _");
    EXPECT_TRUE(Shows("_\n r"));
    EXPECT_FALSE(CollectionFlight::AnyInFlight());
}

TEST_F(Effects, APooledFlightFliesTheWholeWayEachTime) {
    // Both take half a second to (2, 0).
    Define(R"(<template name="TestNode"><NodeEffect speed="2" killAfterLifetime="false"/></template>
              <template name="TestRocket"><RocketEffect speed="4" offsetDistace="1" killAfterLifetime="false"/></template>
              <template name="TestNodes"><ObjectPool source="@TestNode"/></template>
              <template name="TestRockets"><ObjectPool source="@TestRocket"/></template>)");
    for (const std::string kind : {"TestNodes", "TestRockets"}) {
        const auto pool = Spawn(kind)->GetComponent<ObjectPool>();
        // Each play is looked at after 0.25 s, halfway, and after 0.75 s, past the end. Progress
        // left over from the first play would make the second arrive too early.
        for (int play = 1; play <= 2; ++play) {
            const auto flight = IEffect::Borrow(pool, Vec2(0)).As<StrikeEffect>();
            flight->SetTarget(Vec2(2, 0));
            flight->Play();
            Run(0.25f);
            EXPECT_TRUE(BoardLock::IsHeld()) << kind << ", play " << play;
            Run(0.5f);
            EXPECT_FALSE(BoardLock::IsHeld() || flight->Owner().ActiveInTree()) << kind << ", play " << play;
        }
    }
}

TEST_F(Effects, APooledFlightCarriesTheItemsIconAndForgetsItsListeners) {
    Define(R"(<template name="Pool"><ObjectPool source="@CollectionEffectV2"/></template>)");
    const auto pool = Spawn("Pool")->GetComponent<ObjectPool>();
    int arrivals = 0;
    Ref<CollectionFlight> previous;
    for (const int x : {0, 1}) {
        const auto flight = IEffect::Borrow(pool, Vec2(0)).As<CollectionFlight>();
        flight->SetItem(Chip({x, 0}));
        flight->SetTarget(Vec2(1, 4));
        // A listener is added for each flight. If the pooled object kept the first one, the second
        // arrival would add two and the count would be 3, not 2.
        flight->onReach.Add([&] { ++arrivals; });
        flight->Play(Chip({x, 0}));
        EXPECT_EQ(flight->icon->picture.Name(), x == 0 ? "gems/red" : "gems/green");
        EXPECT_TRUE(CollectionFlight::AnyInFlight());
        EXPECT_TRUE(!previous || flight == previous);

        Run(1);
        EXPECT_EQ(arrivals, x + 1);
        EXPECT_FALSE(CollectionFlight::AnyInFlight());
        previous = flight;
    }
}

TEST_F(Effects, ACollectedGemWaitsForItsTurnInTheMatchThenHoldsTheBoardWhileItFlies) {
    IChip& chip = Chip({1, 0});
    // The wait depends on the chip's context, so this is set before Play receives the chip. With
    // these values the wait ends between 0.25 s and 0.35 s, and until then the board stays free.
    chip.context = HitContext::Make(HitReason::Matching, 2);
    const auto flight = IEffect::Borrow(PoolManager::Instance->collectionEffect, Vec2(0)).As<CollectionFlight>();
    flight->SetTarget(Vec2(0, 4));
    flight->Play(chip);

    Run(0.25f);
    EXPECT_EQ(flight->Owner().LocalScale(), Vec2(0));
    EXPECT_FALSE(BoardLock::IsHeld());
    Run(0.1f);
    EXPECT_NE(flight->Owner().LocalScale(), Vec2(0));
    EXPECT_TRUE(BoardLock::IsHeld());
    // 4 units at the slower end of its speed, and its trail's fading.
    Run(4 / flight->speed.min + 0.2f);
    EXPECT_FALSE(CollectionFlight::AnyInFlight());
}

TEST(CollectionEffectV2, BendsItsArcAwayFromTheMiddleOfTheScreen) {
    EXPECT_EQ(CollectionEffectV2::FindCenter({-2, -3}, {1, 4}), Vec2(-0.5f, 0.5f));
    // The x is the midpoint in each case, here (-2 + 1) / 2 = -0.5. The y is the midpoint in the
    // other two cases, but here that would be 3.5; the expected 0.5 is what a start at -3 gives,
    // so the arc bends towards the other side.
    EXPECT_EQ(CollectionEffectV2::FindCenter({-2, 3}, {1, 4}), Vec2(-0.5f, 0.5f));
    EXPECT_EQ(CollectionEffectV2::FindCenter({2, 3}, {1, -4}), Vec2(1.5f, -0.5f));
}

TEST_F(Effects, APooledBombBurstShowsEachTime) {
    Define(R"(<template name="Burst"><SimpleBombDestroyEffect killAfterLifetime="false" duration="0.2"/></template>
              <template name="Pool"><ObjectPool source="@Burst"/></template>)");
    const auto pool = Spawn("Pool")->GetComponent<ObjectPool>();
    int shakes = 0;
    Project::onCameraShakeEffect.Add([&] { ++shakes; });
    for (int play = 1; play <= 2; ++play) {
        const auto burst = IEffect::Borrow(pool, Vec2(0));
        burst->Play();
        // A pooled burst that still counted as finished from its first play would fail here on the
        // second.
        EXPECT_FALSE(burst->IsComplete());
        Run(0.3f);
        EXPECT_EQ(shakes, play);
        EXPECT_FALSE(burst->Owner().ActiveInTree());
    }
}

TEST_F(Effects, TheHintRunsToItsLoopPointAfterASwap) {
    IChip& chip = Chip({0, 0});
    chip.Flashing();
    Run(0.3f);
    // The event is raised by hand, so the chip stays where it is. The clip must go on to its loop
    // point, because stopping it at once could leave the icon at a scale other than 1.
    Project::onSwapSuccess();
    Run(0.3f);
    EXPECT_TRUE(chip.animator->IsPlaying("Flashing"));
    Run(1);
    EXPECT_FALSE(chip.animator->IsPlaying());
    EXPECT_EQ(chip.Owner().Find("Icon")->LocalScale(), Vec2(1));
}

TEST_F(Effects, BindingsIgnoreWhatIsNotBoundAndSoundsWaitForALevel) {
    Define(R"(<template name="Bound">
                <ClipPlayer/><ContentAnimator><clips Pop="contents/Pop"/></ContentAnimator>
                <ContentSound><clips Pop="board/crush"/></ContentSound>
                <object name="Icon"><Sprite/></object>
              </template>
              <template name="Everywhere" extends="Bound"><ContentSound onlyDuringSession="false"/></template>)");
    const auto animator = Spawn("Bound")->GetComponent<ContentAnimator>();
    animator->Play("Pop");
    animator->Play("Missing");
    EXPECT_EQ(animator->current_clip, "Pop");
    EXPECT_TRUE(animator->IsPlaying("Pop") && !animator->IsPlaying("Missing"));
    animator->Stop("Missing");
    EXPECT_EQ(animator->current_clip, "");

    Session().isPlaying = false;
    // Outside a session only Everywhere may sound. The name played afterwards has no clip, so the
    // total stays at 0 + 1 + 0 = 1.
    for (const char* name : {"Bound", "Everywhere"}) Spawn(name)->GetComponent<ContentSound>()->Play("Pop");
    Session().isPlaying = true;
    Spawn("Bound")->GetComponent<ContentSound>()->Play("Missing");
    EXPECT_EQ(machine.audio->TimesPlayed("board/crush"), 1);
}

TEST_F(Effects, ColourBindingsTintSwapAndRunThroughPictures) {
    Define(R"(<template name="Painted">
        <object name="Tint"><Sprite color="1 1 1 0.5"/><SetSpriteColor/></object>
        <object name="Swap" active="false" template="GemIcon"/>
        <object name="Run">
          <Sprite/><SetSequenceSpriteColor timePerFrame="0.1"><sequences Blue="gems/blue, gems/green"/></SetSequenceSpriteColor>
        </object></template>)");
    const auto object = Spawn("Painted");
    const auto sprite = [&](const char* name) { return object->Find(name)->GetComponent<Sprite>(); };

    SetSpriteColor::SetAll(*object, ItemColor::Blue);
    EXPECT_EQ(sprite("Tint")->color, RealColors::Get(ItemColor::Blue).WithAlpha(0.5f));
    EXPECT_EQ(sprite("Run")->picture.Name(), "gems/blue");
    // At 0.1 s a picture, 0.15 s falls within the second one.
    Run(0.15f);
    EXPECT_EQ(sprite("Run")->picture.Name(), "gems/green");

    SetSpriteColor::SetAll(*object, ItemColor::Unknown);
    EXPECT_EQ(sprite("Swap")->picture.Name(), "gems/blue");
}
