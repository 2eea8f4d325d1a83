/*
 * Parses the two dates once at creation, then checks the window and rewrites the countdown at each
 * update.
 */
#include "features/timers/limited_time_item.h"

#include "core/utils/time_extension.h"
#include "engine/data/fields.h"
#include "engine/ui/label.h"

void LimitedTimeItem::Fields(FieldList& fields) {
    fields("timerText", timerText)("target", target)("ignoreYear", ignoreYear);
    fields("startDateString", startDateString)("endDateString", endDateString);
}

bool LimitedTimeItem::IsEventExpired(DateTime start, DateTime end) {
    const std::int64_t now = DateTime::UtcNow().UnixSeconds();
    // Both ends belong to the window: at the very second of the start or the end the event still
    // runs.
    return now < start.ToUtc().UnixSeconds() || now > end.ToUtc().UnixSeconds();
}

void LimitedTimeItem::OnCreate() {
    startDate = ReadDate(startDateString);
    endDate = ReadDate(endDateString);
}

void LimitedTimeItem::OnUpdate() {
    if (IsEventExpired(startDate, endDate)) {
        // Nothing here turns the object on again.
        Owner().SetActive(false);
        return;
    }
    if (!timerText) return;
    timerText->text = TimeExtension::CountdownText(endDate - DateTime::Now());
}

DateTime LimitedTimeItem::ReadDate(const std::string& text) const {
    const auto date = DateTime::Parse(text, "yyyy/MM/dd HH:mm:ss");
    if (!date) ThrowUnexpected(text, "a date such as \"2021/10/01 00:00:00\"");
    // Read in 2024, 2021/10/01 becomes 2024/10/01.
    return ignoreYear ? date->AddYears(DateTime::Now().Year() - date->Year()) : *date;
}
