/*
 * Steps each started routine to a wait, records that wait, and steps it again once it is over. All
 * ways lead through `Resume`, which goes on to `BeginWait` when the routine has stopped at a wait
 * and to `Finish` when it has ended. `Finish` puts those that waited for the routine into
 * `released`, which `ResumeReleased` empties. An ended run may stay in `running` until the end of
 * `ResumeDue`.
 */
#include "engine/routines/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/base/type_name.h"

// Shared by the handles and the queues, so it can outlive its coroutine, which `Finish` destroys.
struct RunningRoutine {
    Routine routine;
    const std::type_info* origin = nullptr;
    // True while the routine's own code runs, when its frame must not be destroyed.
    bool isStepping = false;
    bool hasEnded = false;

    Wait::Kind waitsFor = Wait::Kind::Frame;
    std::int64_t waitsSince = 0;  // frame
    // In scaled or unscaled time, depending on `waitsFor`.
    double deadline = 0;
    std::vector<std::weak_ptr<RunningRoutine>> waiters;
};

namespace {

/// Frame times are floats: thirty sixtieths must not miss half a second by a rounding error.
constexpr double timerSlack = 1e-6;

PerRun<Scheduler> scheduler;

/// Runs some of the routine's own code and answers as that does. An exception ends the routine alone.
template <class Work>
bool Enter(RunningRoutine& run, Work work) {
    bool answer = false;
    run.isStepping = true;
    try {
        answer = work();
    } catch (const std::exception& failure) {
        Log::Error("{} (in a routine of {})", failure.what(), TypeName(*run.origin));
        run.hasEnded = true;
    }
    run.isStepping = false;
    // The work may have stopped its own routine. The answer is then false, whatever the work said.
    return answer && !run.hasEnded;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    return run && !run->hasEnded;
}

void RoutineHandle::Stop() const {
    // A copy, since this handle may itself live in the frame that is about to go.
    if (const auto target = run; IsRunning()) scheduler->Stop(*target);
}

RoutineHandle StartTask(Routine routine) {
    return scheduler->Start(std::move(routine), typeid(Scheduler));
}

Scheduler& Scheduler::Current() {
    return *scheduler;
}

RoutineHandle Scheduler::Start(Routine routine, const std::type_info& origin,
                               const std::function<void(const RoutineHandle&)>& adopt) {
    RoutineHandle handle;
    handle.run = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &origin});
    // Listed before its first step, so routines started within that step come after it.
    running.push_back(handle.run);
    if (adopt) adopt(handle);
    // Does nothing if `adopt` has already stopped the routine.
    Resume(handle.run);
    return handle;
}

void Scheduler::Stop(RunningRoutine& run) {
    run.hasEnded = true;
    // A routine that stops itself is only marked here; `Resume` or `IsDue` finishes it once its
    // code has returned.
    if (!run.isStepping) Finish(run);
}

void Scheduler::StopAll() {
    // Destructors of a stopped routine's locals may start new routines. Those land in the emptied
    // list, and the outer loop stops them too.
    while (!running.empty())
        for (const Run& run : std::exchange(running, {})) Stop(*run);
}

void Scheduler::ResumeDue() {
    ResumeReleased();
    // By index, since routines start others; those are not due before the next frame.
    for (std::size_t i = 0; i < running.size(); ++i) {  // NOLINT(modernize-loop-convert): as said above
        // The copy of the pointer keeps the run in place while its step may grow `running` and
        // move the elements.
        if (IsDue(*running[i])) Resume(Run(running[i]));
        ResumeReleased();
    }
    // Only after the loop, since erasing within it would shift the indexes.
    std::erase_if(running, [](const Run& run) { return run->hasEnded; });
}

void Scheduler::ResumeEndOfFrame() {
    // A routine that awaits the end of the frame again joins the fresh list, and so waits for the
    // next call.
    for (const Run& run : std::exchange(atEndOfFrame, {})) {
        Resume(run);
        ResumeReleased();
    }
    ResumeReleased();
}

void Scheduler::ResumeReleased() {
    // One resumed here may end and release others: if A waits for B and B for C, the end of C can
    // carry through to A in one call.
    while (!released.empty())
        for (const Run& run : std::exchange(released, {})) Resume(run);
}

std::size_t Scheduler::RunningCount() const {
    return std::ranges::count_if(running, [](const Run& run) { return !run->hasEnded; });
}

bool Scheduler::IsDue(RunningRoutine& run) {
    // A wait begun in this frame is not due in it, which is why even `Seconds(0)` costs a frame.
    if (run.hasEnded || run.waitsSince == Time::Frame()) return false;
    switch (run.waitsFor) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Seconds:
            return Time::Now() >= run.deadline;
        case Wait::Kind::RealSeconds:
            return Time::UnscaledNow() >= run.deadline;
        case Wait::Kind::Condition: {
            const bool holds = Enter(run, [&] { return run.routine.Current().condition(); });
            // The condition may have thrown or stopped the routine. The answer is then false, so
            // `Resume` will not come to finish it.
            if (run.hasEnded) Finish(run);
            return holds;
        }
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::Routine:
            break;  // these have queues of their own
    }
    return false;
}

void Scheduler::Resume(const Run& run) {
    // A routine may have been stopped while it stood in a queue.
    if (run->hasEnded) return;
    if (Enter(*run, [&] { return run->routine.Step(); })) {
        BeginWait(run);
    } else {
        Finish(*run);
    }
}

void Scheduler::BeginWait(const Run& run) {
    const Wait& wait = run->routine.Current();
    run->waitsFor = wait.kind;
    run->waitsSince = Time::Frame();
    // At 10 s a wait of 0.5 s is due from 10.499999 s.
    if (wait.kind == Wait::Kind::Seconds) run->deadline = Time::Now() + wait.seconds - timerSlack;
    if (wait.kind == Wait::Kind::RealSeconds) run->deadline = Time::UnscaledNow() + wait.seconds - timerSlack;
    if (wait.kind == Wait::Kind::EndOfFrame) atEndOfFrame.push_back(run);
    // The handle has a run, since `await_transform` suspends only for a routine that is still
    // running.
    if (wait.kind == Wait::Kind::Routine) wait.routine.run->waiters.push_back(run);
}

void Scheduler::Finish(RunningRoutine& run) {
    run.hasEnded = true;
    // Queued and not resumed here, since `Finish` may be called from the middle of another
    // routine's step.
    for (const auto& waiter : std::exchange(run.waiters, {}))
        if (Run alive = waiter.lock()) released.push_back(std::move(alive));
    run.routine = {};  // last, since the destructors of its locals may do anything
}
