#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace pugi {
class xml_node;
}

/// Something to be done at a time that the player cannot bring forward. `TrueTime` runs it, and forgets it when it
/// dies.
class ScheduledTask : public Object {
public:
    using Action = std::function<void()>;

    /// Times and spans as ticks; a key without a value, like a missing one, means "not set".
    using Dictionary = OrderedMap<std::string, std::optional<std::int64_t>>;

    struct NextCall {
        NextCall(Action action, DateTime time) : time(time), action(std::move(action)) {}
        /// Runs the action now, and is due again at the next tick.
        explicit NextCall(Action action);
        /// From the trusted now.
        NextCall(Action action, TimeSpan span);
        NextCall(Action action, float spanSeconds) : NextCall(std::move(action), TimeSpan::FromSeconds(spanSeconds)) {}

        DateTime time;  ///< UTC.
        Action action;
    };

    void Initialize(DateTime dateTime) { nextCall = OnStart(dateTime); }

    /// A due call is not cleared: its action sets the next one or unschedules the task, or else it runs on every tick.
    void Update(DateTime currentTime);

    /// `when` is a date-time, a span or seconds.
    template <class When>
    void SetNextCall(Action action, When when) {
        nextCall = NextCall(std::move(action), when);
    }

    /// The first call, asked for whenever the task is scheduled.
    virtual std::optional<NextCall> OnStart(DateTime time) = 0;

    virtual void Serialize(pugi::xml_node element) const;
    virtual void Deserialize(pugi::xml_node element);
    virtual Dictionary Serialize() const { return {}; }
    virtual void Deserialize(const Dictionary& /*dictionary*/) {}

    /// Scheduling a task removes those with the same id, unless it is empty.
    std::string uniqueID;

    /// Without one the task leaves the schedule.
    std::optional<NextCall> nextCall;
};
