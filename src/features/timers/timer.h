#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

/// Counts down, once a second of game time, to a moment of the device's clock. It looks at that clock only when it
/// is started, and stops when its object is deactivated.
class Timer final : public Component {
public:
    /// Counts the first second at once. A count that is under way is dropped.
    void Delay(std::int64_t expired);

    /// The time left as every countdown reads it: "01:02:05".
    std::string GetTimerString() const;

    Event<> onValueChange;
    /// One second after the last change.
    Event<> onComplete;

    std::int64_t currentTime = 0;  ///< Unix seconds
    std::int64_t expiredTime = 0;
    bool playing = false;

private:
    Routine Logic();
};
