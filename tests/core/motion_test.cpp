/*
 * Steps the app by frames or seconds and compares where tweens, clips and animators have put their
 * objects. Make builds each object from an XML snippet, with a Dot to move and the anchors A at
 * the origin and B at (4, 0). The last test drives the screen transition, which must run its
 * action only while the gate is shut.
 */
#include <gmock/gmock.h>

#include "core/animators/clip_helpers.h"
#include "core/animators/one_shot_animations.h"
#include "core/screen_effects/effect_controller.h"
#include "core/tween/tween.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite.h"
#include "support/test_app.h"

using testing::AllOf, testing::ElementsAre, testing::FloatNear, testing::Ge, testing::IsEmpty, testing::Le,
    testing::Pointwise;

namespace {

class Motion : public testing::Test {
protected:
    Motion() {
        // Slide moves x from 0 to 10 in one second. Sequence holds its drive at 0 until 0.5
        // seconds and reaches 1 at 1.5.
        Resources::Provide("clips/test.xml", R"(<clips>
            <clip name="Slide"><x>0: 0; 1: 10</x></clip>
            <clip name="Sequence"><drive>0.5: 0; 1.5: 1</drive></clip>
        </clips>)");
    }

    /// An object with those components, and the two anchors that they may name.
    Ref<SceneObject> Make(const std::string& components) {
        // A new name for each call, so that one test can define several movers side by side.
        const std::string name = "Mover" + std::to_string(++made);
        app.Define(
            "<template name='" + name + "'>" + components +
            "<object name='Dot'><Sprite/></object><object name='A'/><object name='B' position='4 0'/></template>");
        return app.Spawn(name);
    }

    TestApp app;
    int made = 0;
};

}  // namespace

TEST_F(Motion, AMoveTweenCompletesAFrameAfterItArrives) {
    const auto tween =
        Make("<MoveTween target='Dot' startLocation='A' endLocation='B' duration='0.25' playOnAwake='true'/>")
            ->GetComponent<Tween>();
    // Each frame covers 0.075 / 0.25 = 0.3 of the way, or 1.2 units. The fourth step would reach
    // 4.8 and is held at 4; the -1 from onComplete follows one frame later.
    app.frameTime = 0.075f;
    app.Frames();
    std::vector<float> way;
    tween->onComplete.Add([&](Tween&) { way.push_back(-1); });
    tween->Play();
    for (int i = 0; i < 4; ++i, app.Frames()) way.push_back(tween->target->Position().x);
    EXPECT_THAT(way, Pointwise(FloatNear(1e-4f), {1.2f, 2.4f, 3.6f, 4.0f, -1.0f}));
}

// The anchor moves after the tween has started, so the end has to be read anew during the flight.
TEST_F(Motion, ACurveTweenMeetsAMovingAnchor) {
    const auto tween = Make("<CurveMoveTween target='Dot' startLocation='A' endLocation='B' playOnAwake='true'/>")
                           ->GetComponent<CurveMoveTween>();
    tween->endLocation->SetPosition({9, 9});
    app.Run(1.1f);
    EXPECT_EQ(tween->target->Position(), Vec2(9, 9));
}

TEST_F(Motion, ASequenceDrivesTweensInTheirStretchAndFinishesACurve) {
    const auto curve = Make(R"(<ClipPlayer clip="test/Sequence" playOnEnable="true"/><CurveMoveTween target="Dot"/>
        <CurveMoveTweenClip tween="." startPosition="1 0" endPosition="5 0" controlPosition="0 2" isRelative="true"/>)");
    const auto fade = Make(R"(<ClipPlayer clip="test/Sequence" playOnEnable="true"/>
        <FadeTween target="Dot" easeOption="Custom"/><FadeTweenClip tween="." to="1 1 1 0" curve="in"/>)");
    app.Run(0.25f);
    // Before its stretch begins a clip leaves the target alone: Dot is not yet at the start
    // position (1, 0).
    EXPECT_EQ(curve->Find("Dot")->Position(), Vec2(0));
    app.Run(0.75f);
    // One second in, the drive is 0.5. With isRelative the control point counts from the start,
    // giving (1, 2), so x is 0.25 * 1 + 0.5 * 1 + 0.25 * 5 = 2 and y is 0.5 * 2 = 1.
    EXPECT_LT(Distance(curve->Find("Dot")->Position(), {2, 1}), 1e-3f);
    // The "in" curve squares the drive: 0.5 becomes 0.25, which leaves an alpha of 0.75.
    EXPECT_NEAR(fade->GetComponentInChildren<Sprite>()->color.a, 0.75f, 1e-3f);
    // Stopping halfway must still put the curve on its end position, not leave Dot in mid-air.
    curve->GetComponent<ClipPlayer>()->Stop();
    EXPECT_EQ(curve->Find("Dot")->Position(), Vec2(5, 0));
}

// B is a child of the flying object and travels with it, so a flight that followed B would never
// arrive. The callback reads the position, so it has to run before the object is destroyed.
TEST_F(Motion, AFlightKeepsItsFirstAimThenReportsAndDies) {
    const auto flight =
        Make("<CurveAnimation target='B' controlPointAsAbsolute='false'/>")->GetComponent<CurveAnimation>();
    Vec2 landing(0);
    flight->Play([&] { landing = flight->Owner().Position(); });
    app.Run(1.1f);
    EXPECT_LT(Distance(landing, {4, 0}), 0.2f);
    EXPECT_FALSE(flight);
}

// With no duration there is no progress to divide out, yet the last key, 3, must still be applied.
TEST_F(Motion, AnAnimationOfNoDurationEndsOnItsLastPose) {
    const auto object = Make("<ScaleAnimation duration='0' easeCurve='0: 1; 1: 3' isKillOnComplete='false'/>");
    object->GetComponent<ScaleAnimation>()->Play();
    app.Frames(2);
    EXPECT_EQ(object->LocalScale(), Vec2(3));
}

TEST_F(Motion, AnimatorsPutTheirObjectWhereTheirSettingsSay) {
    // The first is 2 * sin(2 * 0.5 + 0.5708) = 2, the second plays the clip at 0.5 + 0.5 * 0.5 =
    // 0.75. In the last two the object is its own camera and so stays at 0.5 of the view: 0.5 / 2
    // gives 2.5 on the clip, and (0.5 - 0.25) / 0.75 gives a third of 9.
    const std::pair<std::string, float> xAfterHalfASecond[] = {
        {"<LinearAnimatior localTime='true' posX='true' posXampl='2' posXfreq='2' posXphase='0.5708'/>", 2},
        {"<ClipPlayer clip='test/Slide' playOnEnable='true'/><AnimationSpeed speed='0.5' offset='0.5'/>", 7.5f},
        {"<Camera/><ClipPlayer clip='test/Slide' playOnEnable='true'/><ParallaxAnimator parallaxCamera='.' end='2'/>",
         2.5f},
        {"<Camera/><ParallaxTweenAnimator parallaxCamera='.' start='0.25' position='true' endPosition='9 0'/>", 3},
    };
    for (const auto& [components, x] : xAfterHalfASecond) {
        const auto object = Make(components);
        app.Run(0.5f);
        EXPECT_NEAR(object->LocalPosition().x, x, 1e-3f) << components;
    }
}

// A single value is a range without width and is ignored, so the rotation stays 0 and scaleY stays
// 1. The common scale multiplies both axes: x lies between 2 * 10 and 3 * 11.
TEST_F(Motion, RandomTransformSkipsRangesWithoutWidth) {
    const auto object = Make("<RandomTransform rotationZ='45' scaleX='2 3' scaleY='5' scale='10 11'/>");
    EXPECT_EQ(object->LocalRotation(), 0);
    EXPECT_THAT(object->LocalScale().x, AllOf(Ge(20), Le(33)));
    EXPECT_THAT(object->LocalScale().y, AllOf(Ge(10), Le(11)));
}

TEST_F(Motion, PlayOnceStepsAClipWhilePausedAndGivesThePlayerBack) {
    const auto object = Make("<ClipPlayer clips='test/Slide'/><AnimationPlayer/>");
    Time::SetScale(0);
    app.Frames();
    const auto routine = StartTask(object->GetComponent<AnimationPlayer>()->PlayOnce("Slide"));
    app.Frames(29);
    EXPECT_NEAR(object->LocalPosition().x, 5, 1e-3f);
    // Stopping the routine midway must also clear byHand, or the player would stay under manual
    // control.
    routine.Stop();
    app.Frames();
    EXPECT_FALSE(object->GetComponent<ClipPlayer>()->byHand);
}

// The leaf is shut at -384. The second Show comes 0.3 seconds into the opening, so the gate has to
// close again before the action runs. The effect stays active behind the shut gate and is switched
// off only when the opening has finished.
TEST(Transition, RunsItsActionBehindTheShutGateEvenWhenShownWhileOpening) {
    TestApp app;
    app.Spawn("ScreenEffects");
    const auto effect = EffectController::Instance->GetObject("TransitionEffect");
    const auto leaf = effect->Owner().Find("Left");
    std::vector<float> leafAtAction;
    const auto action = [&] { leafAtAction.push_back(leaf->LocalPosition().x); };

    EffectController::Instance->Show("TransitionEffect", action);
    app.Run(0.45f);
    EXPECT_THAT(leafAtAction, IsEmpty());
    app.Run(1);
    StartTask(effect->TransitionOut());
    app.Run(0.3f);
    EffectController::Instance->Show("TransitionEffect", action);
    app.Run(1);
    EXPECT_THAT(leafAtAction, ElementsAre(-384, -384));
    EXPECT_TRUE(effect->Owner().ActiveSelf());

    StartTask(effect->TransitionOut());
    app.Run(0.55f);
    EXPECT_FALSE(effect->Owner().ActiveSelf());
}
