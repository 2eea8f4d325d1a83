#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

/// Resumes the started routines when their waits are over, in the order in which they were started.
class Scheduler {
public:
    static Scheduler& Current();

    /// Runs the routine to its first wait. `origin` is the class named in the log should it fail.
    /// `adopt` gets the handle before that first step, in which the routine may already be asked to stop.
    RoutineHandle Start(Routine routine, const std::type_info& origin,
                        const std::function<void(const RoutineHandle&)>& adopt = {});
    void Stop(RunningRoutine& run);
    void StopAll();

    void ResumeDue();
    void ResumeEndOfFrame();

    /// Resumes those that waited for a routine which has ended since the last call.
    void ResumeReleased();

    std::size_t RunningCount() const;

private:
    using Run = std::shared_ptr<RunningRoutine>;

    bool IsDue(RunningRoutine& run);
    void Resume(const Run& run);
    void BeginWait(const Run& run);
    void Finish(RunningRoutine& run);

    std::vector<Run> running;
    std::vector<Run> atEndOfFrame;
    std::vector<Run> released;
};
