#pragma once

#include <optional>

#include "engine/base/date_time.h"

namespace pugi {
class xml_node;
}

/// When the day's free spin of the wheel is next due.
class DailySpinTask {
public:
    void Serialize(pugi::xml_node element) const;
    void Deserialize(pugi::xml_node element);

    std::optional<DateTime> nextFreeSpin;  ///< Local time of `zone`.
    std::optional<TimeSpan> zone;
};

/// When an advert can next earn a spin.
class RewardedSpinTask {
public:
    void Serialize(pugi::xml_node element) const;
    void Deserialize(pugi::xml_node element);

    std::optional<DateTime> nextReward;  ///< UTC.
};
