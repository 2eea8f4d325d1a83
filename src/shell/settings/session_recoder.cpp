/*
 * Keeps stamps in Unix seconds to tell days and sittings apart, and sets a slider from a stored
 * number. RecordMainScene writes the stamp that IsFirstEnterMainSceneOnToday tests, while OnCreate
 * and OnApplicationPause keep the session count. A day here means 24 hours from a stamp, not a
 * calendar date.
 */
#include "shell/settings/session_recoder.h"

#include <charconv>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/data/fields.h"
#include "engine/data/parse.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/slider.h"

namespace {

constexpr std::int64_t secondsADay = std::int64_t{24} * 60 * 60;
constexpr const char* firstSessionKey = "todayFirstSessionDate";
constexpr const char* mapEntryKey = "mainSceneSessionDate";

std::int64_t Now() {
    return DateTime::UtcNow().UnixSeconds();
}

std::optional<std::int64_t> StoredStamp(const char* key) {
    const std::string text(Trimmed(Prefs::GetString(key)));
    std::int64_t stamp = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    // The number must take up the whole text: "12x", an empty text and a value too large for 64
    // bits all count as no stamp.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return stamp;
}

bool WithinADay(std::int64_t stamp) {
    // A stamp from the future (a clock set back) counts as today.
    return Now() - stamp < secondsADay;
}

}  // namespace

void SessionRecoder::RecordMainScene() {
    Prefs::SetString(mapEntryKey, std::to_string(Now()));
}

bool SessionRecoder::IsFirstEnterMainSceneOnToday() {
    const std::optional<std::int64_t> stamp = StoredStamp(mapEntryKey);
    return !stamp || !WithinADay(*stamp);
}

void SessionRecoder::OnCreate() {
    const std::optional<std::int64_t> stamp = StoredStamp(firstSessionKey);
    // A stamp from this very second counts as a first session too, and is written again.
    if (stamp && WithinADay(*stamp) && *stamp != Now()) {
        latestSessionDate = *stamp;
        ++SessionCount;
    } else {
        latestSessionDate = Now();
        Prefs::SetString(firstSessionKey, std::to_string(latestSessionDate));
        SessionCount = 0;
    }
    Instance = this;
}

void SessionRecoder::OnApplicationPause(bool paused) {
    if (paused) {
        leavedApp = true;
        leaveApplicationDate = Now();
        return;
    }
    // Exactly 300 seconds away is still the same sitting, 301 is a new one. The flag keeps out a
    // resume without a pause before it, when the leave date could still be 0.
    if (leavedApp && Now() - leaveApplicationDate > TIME_OUT) {
        latestSessionDate = Now();
        ++SessionCount;
        onSessionTimeout->Invoke();
    }
    leavedApp = false;
}

void SliderValueFromMemory::Fields(FieldList& fields) {
    fields("key", key);
}

void SliderValueFromMemory::OnEnable() {
    if (const auto slider = GetComponent<Slider>()) slider->SetValue(Prefs::GetFloat(key));
}
