/*
 * Runs coroutines on components and checks in which frame each resumes, in what order, and what
 * becomes of them when an owner is switched off, destroyed or an exception escapes. Actor supplies
 * the coroutines and records progress in `steps` and `doneAt`. StartRoutine ties a routine to the
 * component it is called on, which may differ from the one whose method runs. A routine runs at
 * once up to its first real wait, so some effects show before any frame has passed.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "support/test_app.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Signal { Red, Green };

class Actor final : public Component {
public:
    std::string steps;
    // Stays -1 if the routine never gets past its wait.
    std::int64_t doneAt = -1;  // frame

    Routine After(Wait wait) {
        co_await std::move(wait);
        doneAt = Time::Frame();
    }

    Routine Follow(RoutineHandle other) {
        co_await other;
        doneAt = Time::Frame();
    }

    Routine NoteAfter(float seconds, char mark) {
        co_await Seconds(seconds);
        steps += mark;
    }

    // The unnamed pointer is copied into the coroutine's frame, so its use count shows when that
    // frame is freed.
    Routine EndOwner(std::function<void(Actor&)> end, std::shared_ptr<int> /*heldByTheFrame*/) {
        steps += 'a';
        end(*this);
        steps += 'b';
        co_await NextFrame();
        steps += 'c';
    }

    Routine Signals() {
        co_yield Signal::Red;
        co_await Seconds(0.5f);
        co_await Green();
    }

    Routine Green() { co_yield Signal::Green; }

    Routine Relay() {
        Routine signals = Signals();
        // Each Step runs `signals` to its next stop, and awaiting Current passes that stop's wait
        // on to the routine running Relay.
        while (signals.Step()) {
            const auto signal = signals.Yielded<Signal>();
            // A stop at a plain wait has no yielded value and is noted as a dot.
            steps += !signal ? '.' : signal == Signal::Red ? 'R' : 'G';
            co_await signals.Current();
        }
        doneAt = Time::Frame();
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine FailInside() {
        // The exception from Fail comes out of this await, so the "x" is never written.
        co_await Fail();
        steps += 'x';
    }
};

}  // namespace

TEST(Routine, EachWaitCostsItsFrames) {
    // At 60 frames a second half a second takes 30 frames, and 3 at tenfold speed. Zero seconds
    // still cost a frame, even with time stood still, while a condition that already holds costs
    // none.
    const struct {
        const char* name;
        Wait wait;
        float timeScale;
        int frames;
    } cases[] = {
        {"a frame", NextFrame(), 1, 1},
        {"no time", Seconds(0), 0, 1},
        {"half a second", Seconds(0.5f), 1, 30},
        {"sped up", Seconds(0.5f), 10, 3},
        {"stood still", Seconds(0.5f), 0, -1},
        {"unscaled", RealSeconds(0.5f), 0, 30},
        {"already true", Until([] { return true; }), 1, 0},
        {"true later", While([] { return Time::Frame() < 7; }), 1, 7},
    };
    for (const auto& row : cases) {
        TestApp app;
        Time::SetScale(row.timeScale);
        const auto actor = app.Spawn<Actor>();
        actor->StartRoutine(actor->After(row.wait));
        app.Frames(100);
        EXPECT_EQ(actor->doneAt, row.frames) << row.name;
    }
}

TEST(Routine, EqualTimersResumeInStartOrder) {
    TestApp app;
    const auto actor = app.Spawn<Actor>();
    const auto other = app.Spawn<Actor>();
    // Three different starters share one timer length, and all write to the same actor, so the
    // string shows the order of starting alone.
    other->StartRoutine(actor->NoteAfter(0.1f, '1'));
    actor->StartRoutine(actor->NoteAfter(0.1f, '2'));
    StartTask(actor->NoteAfter(0.1f, '3'));
    app.Run(0.1f);
    EXPECT_EQ(actor->steps, "123");
}

TEST(Routine, OneThatEndsItsOwnerRunsOnToItsNextWait) {
    const std::function<void(Actor&)> endings[] = {
        [](Actor& actor) { actor.StopAllRoutines(); },
        [](Actor& actor) { actor.Owner().SetActive(false); },
        [](Actor& actor) { actor.Owner().DestroyNow(); },
    };
    for (const auto& end : endings) {
        TestApp app;
        // The pin keeps the actor's memory after DestroyNow, so `steps` can still be read below.
        const Pin<Actor> actor = app.Spawn<Actor>();
        const auto local = std::make_shared<int>();
        EXPECT_FALSE(actor->StartRoutine(actor->EndOwner(end, local)).IsRunning());
        // The coroutine's frame must be gone by now, yet not before "b" was written, as the
        // routine was still running in it when its owner ended.
        EXPECT_EQ(local.use_count(), 1);
        app.Frames(3);
        EXPECT_EQ(actor->steps, "ab");
    }
}

TEST(Routine, AWaiterResumesInTheFrameInWhichTheOtherEnds) {
    TestApp app;
    const auto waiter = app.Spawn<Actor>();
    const auto worker = app.Spawn<Actor>();

    waiter->StartRoutine(waiter->Follow(worker->StartRoutine(worker->After(Seconds(0.1f)))));
    app.Frames(10);
    // 0.1 seconds are 6 frames, and the waiter loses no extra frame.
    EXPECT_EQ(waiter->doneAt, 6);

    waiter->StartRoutine(waiter->Follow(worker->StartRoutine(worker->After(Seconds(100)))));
    worker->Owner().Destroy();
    app.Frames(10);
    // The destroyed worker's routine is cut off in frame 11, long before its 100 seconds, and that
    // releases the waiter too.
    EXPECT_EQ(waiter->doneAt, 11);
}

TEST(Routine, PinsTheObjectWhoseMethodItIs) {
    TestApp app;
    const auto owner = app.Spawn<Actor>();
    const auto subject = app.Spawn<Actor>();
    const RoutineHandle handle = owner->StartRoutine(subject->NoteAfter(0.1f, 'x'));
    subject->Owner().Destroy();
    app.Frames(3);
    EXPECT_FALSE(subject);
    EXPECT_TRUE(handle.IsRunning());
    app.Frames(3);  // writes to the dead subject, which the address sanitizer would catch
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, DoesNotStartOnAnInactiveObject) {
    TestApp app;
    const auto actor = app.Spawn<Actor>();
    actor->Owner().SetActive(false);
    // This condition costs no frame, so on an active object `doneAt` would be set before
    // StartRoutine returned.
    actor->StartRoutine(actor->After(Until([] { return true; })));
    EXPECT_EQ(actor->doneAt, -1);
}

TEST(Routine, CanBeSteppedByAnotherThatForwardsItsWaits) {
    TestApp app;
    const auto actor = app.Spawn<Actor>();
    actor->StartRoutine(actor->Relay());
    app.Run(1);
    EXPECT_EQ(actor->steps, "R.G");
    // Each of the two yields costs a frame and the wait between them 30, which makes 32.
    EXPECT_EQ(actor->doneAt, 32);
}

TEST(Routine, AnExceptionEndsThatRoutineAlone) {
    TestApp app;
    const auto actor = app.Spawn<Actor>();
    actor->StartRoutine(actor->Follow(actor->StartRoutine(actor->FailInside())));
    // The frame check holds back the access through an empty handle until frame 2, so its error
    // comes after the one from frame 1. The throw leaves `doneAt` as Follow set it.
    actor->StartRoutine(actor->After(Until([] { return Time::Frame() > 1 && Ref<Actor>()->Enabled(); })));
    actor->StartRoutine(actor->NoteAfter(0.1f, 'o'));
    app.Run(0.2f);
    EXPECT_EQ(actor->doneAt, 1);
    EXPECT_EQ(actor->steps, "o");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("broken (in a routine of Actor)", HasSubstr("absent Actor")));
}
