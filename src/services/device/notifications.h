#pragma once

#include <string>

#include "engine/base/date_time.h"

/// Reminders that the device shows while the game is closed, each known by its name. A time is taken on the trusted
/// clock, so nothing is scheduled while that is unknown, and a time that has passed is dropped. This build has no
/// notification service: what would be scheduled is only written to the debug console.
namespace Notifications {

/// `when` in local time.
void ScheduleNotification(const std::string& name, DateTime when, const std::string& title, const std::string& message);
void ScheduleNotificationUTC(const std::string& name, DateTime when, const std::string& title,
                             const std::string& message);
/// From now, on the device's own clock.
void ScheduleNotification(const std::string& name, TimeSpan span, const std::string& title, const std::string& message);
void CancelNotification(const std::string& name);

/// What the device knows a notification by.
int DeviceId(const std::string& name);

}  // namespace Notifications
