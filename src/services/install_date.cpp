/*
 * Keeps a single moment in the preferences as decimal text, in Unix seconds, and counts the days
 * from it.
 */
#include "services/install_date.h"

#include <charconv>
#include <string>

#include "engine/base/date_time.h"
#include "engine/prefs/prefs.h"

namespace InstallDate {
namespace {
constexpr std::string_view key = "install_date";
}

bool IsRecorded() {
    return Prefs::Has(key);
}

std::int64_t Get() {
    const std::string text = Prefs::GetString(key);
    std::int64_t seconds = 0;
    // On empty or unreadable text from_chars leaves the value as it was, so the result is 0 and
    // nothing is thrown.
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

void Set(std::int64_t unixSeconds) {
    Prefs::SetString(key, std::to_string(unixSeconds));
    Prefs::Flush();
}

int DaysSince() {
    // With nothing recorded this counts from 1970, so ask IsRecorded() first.
    return (DateTime::UtcNow() - DateTime::FromUnixSeconds(Get())).Days();
}

}  // namespace InstallDate
