#pragma once

#include "engine/platform.h"

/// The device's own time and date.
class SystemClock final : public Clock {
public:
    SystemClock();

    double Elapsed() const override;
    std::int64_t UtcMilliseconds() const override;
    int ZoneOffsetMinutes() const override;

private:
    double start;
};
