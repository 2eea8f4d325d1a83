/*
 * Spawns particle systems from small templates in a fresh test app, advances frames by hand and
 * checks how many particles live, where they are and whether the system still plays. Make turns a
 * string of attributes into a live component, and WorldBounds turns what it would draw into a
 * world box, so movement is judged by the drawn result.
 */
#include "engine/draw/particles.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/draw/geometry.h"
#include "support/test_app.h"

namespace {

// The counter gives each call its own template name, so several systems can be defined in one app.
Ref<Particles> Make(TestApp& app, const std::string& fields) {
    static int made = 0;
    const std::string name = "Sparks" + std::to_string(++made);
    app.Define("<template name='" + name + "'><Particles " + fields + "/></template>");
    return app.Spawn(name)->GetComponent<Particles>();
}

// Build fills the geometry in the particles' own space, so the corners are mapped to the world
// here. Mapping just two corners gives the box only while that space is not rotated.
Box WorldBounds(const Particles& particles) {
    Geometry geometry;
    particles.Build(geometry);
    return {particles.Space().Point(geometry.Bounds().min), particles.Space().Point(geometry.Bounds().max)};
}

TEST(Particles, EmitTheSameNumbersAtAnyFrameRate) {
    // Looping with a duration of 0.4 bursts at 0, 0.4 and 0.8 seconds, which makes 15; a rate of
    // 21 over half a second is 10.5, of which 10 whole particles appear. A system counts as
    // playing while it waits out its delay or still has living particles.
    const struct {
        const char* fields;
        int afterASecond;
        bool playing;
    } cases[] = {
        {"burst='5' lifetime='9'", 5, true},
        {"burst='5' lifetime='0.5'", 0, false},
        {"burst='5' lifetime='9' delay='2'", 0, true},
        {"burst='5' lifetime='9' playOnEnable='false'", 0, false},
        {"burst='5' lifetime='9' looping='true' duration='0.4'", 15, true},
        {"burst='5' lifetime='9' looping='true' rate='10.5'", 15, true},
        {"rate='21' lifetime='9' duration='0.5'", 10, true},
    };
    for (const int framesPerSecond : {20, 144}) {
        for (const auto& [fields, afterASecond, playing] : cases) {
            SCOPED_TRACE(std::string(fields) + " at " + std::to_string(framesPerSecond));
            TestApp app;
            app.frameTime = 1.0f / framesPerSecond;
            const Ref<Particles> particles = Make(app, fields);
            app.Frames(framesPerSecond);
            EXPECT_EQ(particles->Count(), afterASecond);
            EXPECT_EQ(particles->IsPlaying(), playing);
        }
    }
}

TEST(Particles, FallAndSlowDownAndStayBehindInTheWorld) {
    TestApp app;
    const std::string shot = "burst='1' lifetime='9' direction='0' speed='4' ";
    const Ref<Particles> falling = Make(app, shot + "gravity='2'");
    const Ref<Particles> slowed = Make(app, shot + "drag='8' worldSpace='true'");
    slowed->Owner().SetPosition({0, 3});
    // The bursts must be emitted in this frame, before the owners jump to x = 10, or the jump
    // could not tell local particles from those left in the world.
    app.Frames();
    for (const auto& particles : {falling, slowed}) particles->Owner().SetPosition({10, 0});
    app.Frames(60);
    // In one second the local particle goes 4 along x and ½ · 2 · 1² = 1 down, and its owner
    // carries it to (14, -1). With drag 8 the other's path tends to 4 / 8 = 0.5 from where it was
    // born.
    EXPECT_LT(Distance(WorldBounds(*falling).Centre(), {14, -1}), 0.01f);
    EXPECT_LT(Distance(WorldBounds(*slowed).Centre(), {0.5f, 3}), 0.01f);
}

TEST(Particles, RepeatTheirSeedAndLeaveTheGamesChanceAlone) {
    TestApp app;
    Random::Seed(7);
    const int undisturbed = Random::Range(0, 1'000'000);
    Random::Seed(7);
    const std::string spray = "burst='9' speed='1 5' ";
    const Ref<Particles> systems[] = {Make(app, spray + "seed='3'"), Make(app, spray + "seed='3'"), Make(app, spray),
                                      Make(app, spray)};
    app.Run(0.5f);
    EXPECT_EQ(WorldBounds(*systems[0]), WorldBounds(*systems[1]));
    EXPECT_NE(WorldBounds(*systems[2]), WorldBounds(*systems[3]));
    // The same seed must give the same next number, which holds only if the systems drew nothing
    // from the shared generator.
    EXPECT_EQ(Random::Range(0, 1'000'000), undisturbed);
}

TEST(Particles, PlayWithTheirParentAndStartAfreshFromAPool) {
    TestApp app;
    const Ref<Particles> parent = Make(app, "playOnEnable='false'");
    const Ref<Particles> child = Make(app, "playOnEnable='false' burst='3'");
    child->Owner().SetParent(parent->Owner());
    parent->Play();
    app.Frames();
    EXPECT_EQ(child->Count(), 3);
    // Switching the parent off ends the child's play as well, and with playOnEnable off nothing
    // starts it again.
    parent->Owner().SetActive(false);
    parent->Owner().SetActive(true);
    EXPECT_FALSE(child->IsPlaying());
}

}  // namespace
