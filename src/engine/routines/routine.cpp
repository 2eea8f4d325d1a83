/*
 * Makes the waits and steps the coroutines that await them. A routine that awaits another keeps it
 * as `inner` in its promise, so a chain of them is stepped from the outermost, and `Step` and
 * `Current` both pass down to the innermost.
 */
#include "engine/routines/routine.h"

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait Seconds(float seconds) {
    return {.kind = Wait::Kind::Seconds, .seconds = seconds};
}

Wait RealSeconds(float seconds) {
    return {.kind = Wait::Kind::RealSeconds, .seconds = seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([holds = std::move(condition)] { return !holds(); });
}

// Say A awaits B, and B waits a frame. The first step resumes A, which stores B as `inner`; the
// loop then steps B to its wait and answers true. The next step runs B to its end, drops it and
// resumes A, all in one call.
bool Routine::Step() {
    if (!frame) return false;
    Promise& promise = frame.promise();
    while (!frame.done()) {
        if (promise.inner) {
            try {
                if (promise.inner.Step()) return true;
            } catch (...) {
                // Kept for `await_resume`, which throws it at the `co_await` of the awaiting
                // routine, where that can catch it.
                promise.failure = std::current_exception();
            }
            // The inner routine's locals are destroyed before the awaiting one goes on, which may
            // then store a new `inner`.
            promise.inner = {};
        }
        frame.resume();
        // With an `inner` the stop was only to await it, so the loop goes round to step it at
        // once.
        if (!frame.done() && !promise.inner) return true;
    }
    // What the body itself let out, stored by `unhandled_exception`.
    if (promise.failure) promise.Rethrow();
    return false;
}

const Wait& Routine::Current() const {
    static const Wait none;
    if (!frame || frame.done()) return none;
    const Promise& promise = frame.promise();
    return promise.inner ? promise.inner.Current() : promise.wait;
}

Routine::Promise::Promise() = default;
Routine::Promise::~Promise() = default;

Routine::Promise::Suspension Routine::Promise::await_transform(Wait next) {
    // Worked out before the move below empties `next`. A handle without a routine counts as over.
    const bool isOver = (next.kind == Wait::Kind::Condition && next.condition()) ||
                        (next.kind == Wait::Kind::Routine && !next.routine.IsRunning());
    wait = std::move(next);
    return {*this, isOver};
}

Routine::Promise::Suspension Routine::Promise::await_transform(RoutineHandle other) {
    return await_transform(Wait{.kind = Wait::Kind::Routine, .routine = std::move(other)});
}

Routine::Promise::Suspension Routine::Promise::await_transform(Routine next) {
    inner = std::move(next);
    // An empty routine has nothing to step, so the awaiting one does not suspend.
    return {*this, !inner};
}

void Routine::Promise::KeepObject(const Object* object) {
    if (object) pins.emplace_back(object);
}

void Routine::Promise::Rethrow() {
    // Emptied before the throw, or the next await would throw the same failure again.
    std::rethrow_exception(std::exchange(failure, {}));
}
