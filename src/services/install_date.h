#pragma once

#include <cstdint>

/// When the game was first started on this device, as the preferences keep it.
namespace InstallDate {

bool IsRecorded();

/// Unix seconds; 0 until it is recorded.
std::int64_t Get();
void Set(std::int64_t unixSeconds);

/// Whole days since then.
int DaysSince();

}  // namespace InstallDate
