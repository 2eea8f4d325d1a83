/*
 * Plays clips written as text on a small figure and compares the pose, events and errors with
 * values worked out by hand. A fixture test that uses the figure calls Load first, because Load
 * fills the references that the rest of the test reads. Sample and Advance move a clip by an exact
 * time, while Frames and Run go through the app's clock and so also resume waiting routines. One
 * last test checks a glide, which needs no clip.
 */
#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "engine/animation/glide.h"
#include "engine/base/time.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/test_app.h"

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

namespace {

// The flag is written through a pointer when the wait ends, so the variable must outlive the
// routine, or the routine must be stopped first.
Routine NoteWhenOver(Wait wait, bool* over) {
    co_await wait;
    *over = true;
}

/// A small figure, with the given clips in its player.
class Clips : public testing::Test {
protected:
    // The settings are spliced into the ClipPlayer tag as attributes. The Arm's rest pose, at (1,
    // 2), turned by 30 and half transparent, is the base of the numbers that the tests expect.
    void Load(const std::string& clips, const std::string& settings = "") {
        Resources::Provide("clips/test.xml", "<clips>" + clips + "</clips>");
        app.Define(R"(<template name="Figure"><ClipPlayer clips="test" )" + settings + R"(/>
            <object name="Arm" position="1 2" rotation="30"><Sprite picture="gems/red" color="1 1 1 0.5"/></object>
            <object name="Bar"><CanvasGroup/><Image/></object>
        </template>)");
        figure = app.Spawn("Figure");
        arm = figure->Find("Arm");
        player = figure->GetComponent<ClipPlayer>();
        player->onEvent.Add([this](const ClipEvent& event) { heard += event.name; });
    }

    // Grow ends after 0.5 seconds. Sway repeats each second and is relative, so the Arm swings
    // from its own 30 degrees to 50 and back.
    static constexpr const char* growAndSway = R"(
        <clip name="Grow"><scale of="Arm">0: 0; 0.5: 1</scale></clip>
        <clip name="Sway" loop="true"><rotation of="Arm" relative="true">0: 0; 0.5: 20; 1: 0</rotation></clip>)";

    // Members are destroyed in reverse order, so the references below are released before the app
    // goes.
    TestApp app;
    Ref<SceneObject> figure;
    Ref<SceneObject> arm;
    Ref<ClipPlayer> player;
    std::string heard;
};

}  // namespace

TEST_F(Clips, MoveEveryKindOfProperty) {
    Load(R"(<clip name="All">
        <position of="Arm" relative="true">0: 0; 1: 4 -2</position>
        <scale of="Arm">0: 0; 1: 1 out-back</scale>
        <color of="Arm">0: #000000
                        1: #ff0000</color>
        <picture of="Arm">0: none; 0.7: gems/blue; 0.8: gems/green</picture>
        <active of="Bar">0: true; 0.75: false</active>
        <value of="Bar" name="fill" delay="0.5">0: 0; 1: 1</value>
        <opacity of="Bar">0: 1; 1: 0</opacity>
    </clip>)");
    player->Sample("All", 0.75f);

    // The fill track is delayed by 0.5 and its last key is at 1, so it ends latest and sets the
    // length.
    EXPECT_EQ(player->Length("All"), 1.5f);
    // Three quarters of (4, -2) is (3, -1.5), added to the rest position (1, 2).
    EXPECT_EQ(arm->LocalPosition(), Vec2(4, 0.5f));
    EXPECT_GT(arm->LocalScale().y, 1);
    // The colour keys carry no alpha, so the sprite keeps its own 0.5.
    EXPECT_EQ(arm->GetComponent<Sprite>()->color, (Color{0.75f, 0, 0, 0.5f}));
    // Pictures switch without blending: the key at 0.7 holds until 0.8. The active key at exactly
    // 0.75 already counts.
    EXPECT_EQ(arm->GetComponent<Sprite>()->picture.Name(), "gems/blue");
    const auto bar = figure->Find("Bar");
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_EQ(bar->GetComponent<Image>()->fill, 0.25f);
    EXPECT_EQ(bar->GetComponent<CanvasGroup>()->opacity, 0.25f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Clips, FadeAGroupFromEachMembersOwnOpacity) {
    Load(R"(<clip name="Fade"><opacity>0: 1; 1: 0</opacity></clip>)");
    player->Sample("Fade", 0.9f);
    player->Sample("Fade", 0.5f);
    // The Arm's own 0.5 times the sampled 0.5. Scaling what the first sample left, 0.05, would
    // give 0.025 instead.
    EXPECT_EQ(arm->GetComponent<Sprite>()->color.a, 0.25f);
}

TEST_F(Clips, LoseNoMarkerOnALongFrame) {
    Load(R"(
        <clip name="Intro" next="Loop"><x>0: 0; 1: 10</x><event at="1" name="b"/><event at="0.3" name="a"/></clip>
        <clip name="Loop" loop="true" length="1"><event at="0" name="c"/><event at="1" name="d"/></clip>
        <clip name="Outro"><event at="0.25" name="e"/></clip>)");
    float xAtFirstMarker = 0;
    player->onEvent.Add([&](const ClipEvent& event) {
        if (event.name == "a") xAtFirstMarker = figure->LocalPosition().x;
    });
    player->SetTrigger("Intro");
    player->Advance(3.5f);
    // Intro gives a and b in order of time, not of the file. Loop then starts at 1 with c, and
    // each turn ends with d and begins again with c, at 2 and 3.
    EXPECT_EQ(heard, "abcdcdc");
    // The pose is brought to the marker's own time before the listener hears it, so x is 3 rather
    // than where the long frame ends.
    EXPECT_FLOAT_EQ(xAtFirstMarker, 3);

    player->Queue("Outro");
    player->Advance(5);
    // A queued clip waits for the current turn to finish, so d is heard once more, and no new turn
    // adds a c before e.
    EXPECT_EQ(heard, "abcdcdcde");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Clips, SurviveAListenerThatReplacesOrDestroysThem) {
    Load(R"(<clip name="A"><event at="0.01" name="a"/><event at="0.02" name="x"/></clip>
            <clip name="B"><event at="0.01" name="b"/><event at="0.02" name="y"/></clip>)");
    player->onEvent.Add([&](const ClipEvent& event) {
        if (event.name == "a") player->Play("B");
        if (event.name == "b") figure->DestroyNow();
    });
    player->Play("A");
    // One frame spans both markers of a clip, so x and y would be heard if the player went on with
    // a clip that its listener had just replaced or destroyed.
    app.frameTime = 0.1f;
    app.Frames(3);
    EXPECT_EQ(heard, "ab");
}

TEST_F(Clips, AreAwaitedForTheirLengthAtAnyFrameRate) {
    Load(growAndSway);
    for (const int rate : {20, 60, 144}) {
        app.frameTime = 1.0f / static_cast<float>(rate);
        player->Play("Grow");
        // Play applies the first key at once, without waiting for a frame.
        EXPECT_EQ(arm->LocalScale().x, 0);
        // Half a second is 10, 30 or 72 frames; the clip must still run one frame before that and
        // be over on it.
        app.Frames(rate / 2 - 1);
        EXPECT_TRUE(player->IsPlaying("Grow")) << rate;
        app.Frames();
        EXPECT_FALSE(player->IsPlaying()) << rate;
        EXPECT_EQ(arm->LocalScale().x, 1);
    }
}

TEST_F(Clips, ReleaseTheirWaiterHoweverTheyEnd) {
    Load(growAndSway);
    // Sway loops and does not end by itself. Destroying the figure comes last because each round
    // begins by using it again.
    const std::function<void()> endings[] = {[&] { player->Play("Grow"); }, [&] { player->Stop(); },
                                             [&] { figure->SetActive(false); }, [&] { figure->DestroyNow(); }};
    for (const auto& end : endings) {
        figure->SetActive(true);
        bool over = false;
        const RoutineHandle waiter = StartTask(NoteWhenOver(player->PlayAndWait("Sway"), &over));
        // Neither asking again for the same clip nor passing the end of a turn, at 1 second, may
        // release the waiter.
        player->Play("Sway");
        app.Run(1.5f);
        EXPECT_FALSE(over);
        end();
        app.Frames();
        EXPECT_TRUE(over);
        // If the wait had not ended, the routine would still hold a pointer to this round's flag.
        waiter.Stop();
    }
}

TEST_F(Clips, LeaveNothingHalfWayWhenInterrupted) {
    Load(growAndSway);
    player->Play("Grow");
    app.Run(0.2f);
    player->Play("Sway");
    // Grow was cut off at 0.2 of its 0.5 seconds, yet the scale is whole. Stopping Sway likewise
    // gives back the rest angle of 30.
    EXPECT_EQ(arm->LocalScale(), Vec2(1));
    app.Run(0.3f);
    player->Stop();
    EXPECT_EQ(arm->LocalRotation(), 30);
}

TEST_F(Clips, BlendACharacterBackToRest) {
    Load(R"(<clip name="Wave"><rotation of="Arm" relative="true">0: 0; 1: 60</rotation></clip>
            <clip name="Hop"><y>0: 8; 2: 8</y></clip>)",
         R"(fade="0.5" returnToRest="true")");
    player->Play("Wave");
    player->Advance(1);
    player->Play("Hop");
    EXPECT_NEAR(arm->LocalRotation(), 90, 0.1f);
    player->Advance(0.25f);
    // Hop does not turn the Arm, so halfway through the fade it is halfway from 90 back to 30,
    // while y is halfway from 0 to 8.
    EXPECT_NEAR(arm->LocalRotation(), 60, 0.1f);
    EXPECT_NEAR(figure->LocalPosition().y, 4, 0.1f);
    player->Advance(0.25f);
    EXPECT_EQ(arm->LocalRotation(), 30);
}

TEST_F(Clips, RunWhilePausedOnlyOnUnscaledTimeAndMoveOnlyTheirOwnCopy) {
    Load(growAndSway, R"(clip="test/Grow" playOnEnable="true")");
    const auto twin = Instantiate(*player);
    twin->unscaledTime = true;
    twin->speed = 2;
    Time::SetScale(0);
    // At double speed the twin covers Grow's 0.5 seconds in 0.25 of unscaled time, while the
    // original stays on its first key.
    app.Run(0.25f);
    EXPECT_EQ(arm->LocalScale().x, 0);
    EXPECT_EQ(twin->Owner().Find("Arm")->LocalScale().x, 1);
}

TEST_F(Clips, ReportAMissingTargetOrNameAndPlayOn) {
    Load("<clip name='A'>\n<scale of='Leg'>0: 1</scale><y of='Tail' optional='true'>0: 1</y><x>0: 5</x></clip>");
    EXPECT_TRUE(player->Play("A"));
    EXPECT_FALSE(player->Play("B"));
    EXPECT_EQ(figure->LocalPosition().x, 5);
    // Exactly two reports are expected: the missing Leg, with its line, and the unknown clip B.
    // The Tail is optional and is passed over silently.
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("clips/test.xml:2"), HasSubstr("Figure/Leg")), HasSubstr("\"B\"")));
}

TEST_F(Clips, AreRefusedWithFileAndLine) {
    for (const std::string mistake :
         {"<size>0: 1</size>", "<x off='Arm'>0: 1</x>", "<x/>", "<x>1</x>", "<x>1: 0; 0: 1</x>", "<x>-1: 0</x>",
          "<x>0: 1 wobbly</x>", "<x>0: 1 2</x>", "<picture>0: gems/pink</picture>", "<event at='1'/>",
          "</clip><clip name='B' loop='true'>", "</clip><clip name='B' length='1' next='C'>"}) {
        Resources::Provide("clips/bad.xml", "<clips><clip name='A'>\n" + mistake + "</clip></clips>");
        EXPECT_THAT([] { AnimationClip::Named("bad/A"); }, ThrowsMessage<std::exception>(HasSubstr("clips/bad.xml:2")))
            << mistake;
    }
}

TEST(Glide, OvershootsAndEndsExactly) {
    TestApp app;
    const auto object = SceneObject::Create("Card");
    StartTask(GlideTo(object, {0.3f, 0}, 1, Ease::OutBack));
    app.Run(0.7f);
    EXPECT_GT(object->LocalPosition().x, 0.3f);
    app.Run(0.4f);
    EXPECT_EQ(object->LocalPosition().x, 0.3f);
}
