#include "services/device/notifications.h"

#include <fmt/format.h>

#include "core/utils/text.h"
#include "services/debug/debug_panel.h"
#include "services/time/true_time.h"

namespace Notifications {

namespace {
const std::string category = "Notifications";
}

void ScheduleNotification(const std::string& name, DateTime when, const std::string& title,
                          const std::string& message) {
    if (TrueTime::IsKnown()) ScheduleNotificationUTC(name, when - TrueTime::Zone(), title, message);
}

void ScheduleNotificationUTC(const std::string& name, DateTime when, const std::string& title,
                             const std::string& message) {
    if (!TrueTime::IsKnown() || when < TrueTime::Now()) return;
    DebugPanel::Log("N@" + name, category, fmt::format("({})\n\t{}\n\t{}", when.ToString(), title, message));
    ScheduleNotification(name, when - TrueTime::Now(), title, message);
}

// A device with a notification service is handed DeviceId(name) and the span or the name here; this one has none.
void ScheduleNotification(const std::string& /*name*/, TimeSpan /*span*/, const std::string& /*title*/,
                          const std::string& /*message*/) {}

void CancelNotification(const std::string& name) {
    DebugPanel::Log("N@" + name, category, "REMOVED");
}

int DeviceId(const std::string& name) {
    return static_cast<int>(static_cast<std::int64_t>(Utils::CheckSum(name)));
}

}  // namespace Notifications
