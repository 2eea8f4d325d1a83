/*
 * Runs a task's pending call once its time has come, and takes a task without one off the
 * schedule.
 */
#include "services/time/scheduled_task.h"

#include <pugixml.hpp>

#include "engine/base/log.h"
#include "services/time/true_time.h"

ScheduledTask::NextCall::NextCall(Action action) : action(std::move(action)) {
    // `this->` matters: the parameter of the same name has been moved from.
    this->action();
}

ScheduledTask::NextCall::NextCall(Action action, TimeSpan span) : NextCall(std::move(action), TrueTime::Now() + span) {}

void ScheduledTask::Update(DateTime currentTime) {
    if (!nextCall) {
        TrueTime::Unschedule(*this);
        return;
    }
    if (nextCall->time > currentTime) return;

    try {
        // A copy, since the action replaces the call that holds it.
        const Action action = nextCall->action;
        action();
    } catch (const std::exception& failure) {
        // The pending call survives a failure, so an action that throws before replacing it runs
        // again on the next tick.
        Log::Error("The task {} failed: {}", uniqueID, failure.what());
    }
}

void ScheduledTask::Serialize(pugi::xml_node /*element*/) const {}

void ScheduledTask::Deserialize(pugi::xml_node /*element*/) {}
