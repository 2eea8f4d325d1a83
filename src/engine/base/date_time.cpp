/*
 * Converts between tick counts, calendar dates and text, leaving the calendar rules to
 * `std::chrono`. The constructor and `Parse` both validate through `FromParts`, but one throws
 * where the other returns nothing. Tick arithmetic ends in `FromTicks`, which clamps to the
 * supported years, and spans are limited before they are added so that the sum cannot overflow
 * first.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/base/time.h"

namespace {

namespace chrono = std::chrono;

constexpr int lastYear = 9999;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;

constexpr int64_t TicksAt(chrono::sys_days day) {
    return (day - firstDay).count() * TimeSpan::ticksPerDay;
}

constexpr int64_t unixEpoch = TicksAt(chrono::year(1970) / 1 / 1);
// The tick just before 1 January 10000.
constexpr int64_t lastTick = TicksAt(chrono::year(lastYear + 1) / 1 / 1) - 1;

// Division drops the time of day. It rounds down because a `DateTime` never holds negative ticks.
chrono::sys_days DayAt(int64_t ticks) {
    return firstDay + chrono::days(ticks / TimeSpan::ticksPerDay);
}

/// Keeps a stored number, whatever it is, from overflowing the arithmetic.
int64_t Limited(int64_t count, int64_t ticksEach = 1) {
    // The bound is divided rather than the count multiplied, so the product stays within
    // `lastTick`. That is about 3.2e18, so two such numbers still add up within 64 bits.
    return std::clamp(count, -lastTick / ticksEach, lastTick / ticksEach) * ticksEach;
}

/// Year, month, day, hour, minute and second, and the letters that stand for each in a pattern.
using Parts = std::array<int, 6>;
// In the order of `Parts`. The length of each entry is also the number of digits written and read.
constexpr std::array<std::string_view, 6> partLetters{"yyyy", "MM", "dd", "HH", "mm", "ss"};

std::optional<size_t> LeadingPart(std::string_view pattern) {
    for (size_t part = 0; part < partLetters.size(); ++part)
        if (pattern.starts_with(partLetters[part])) return part;
    return std::nullopt;
}

// The ranges are checked first, then the calendar: 31 April passes the loop but fails `ok()`.
std::optional<DateTime> FromParts(const Parts& parts) {
    constexpr Parts lowest{1, 1, 1, 0, 0, 0};
    constexpr Parts highest{lastYear, 12, 31, 23, 59, 59};
    for (size_t part = 0; part < parts.size(); ++part)
        if (parts[part] < lowest[part] || parts[part] > highest[part]) return std::nullopt;
    const auto [year, month, day, hour, minute, second] = parts;
    const auto date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime::FromTicks(TicksAt(date) + ((hour * 60 + minute) * 60 + second) * TimeSpan::ticksPerSecond);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {Limited(std::llround(seconds * 1000), ticksPerMillisecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto made = FromParts({year, month, day, hour, minute, second});
    if (!made) throw std::out_of_range("There is no such date or time");
    *this = *made;
}

DateTime DateTime::UtcNow() {
    return FromTicks(unixEpoch) + TimeSpan::FromMilliseconds(Time::UtcMilliseconds());
}

TimeSpan DateTime::Zone() {
    return TimeSpan::FromMinutes(Time::ZoneOffsetMinutes());
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime result;
    result.ticks = std::clamp<int64_t>(ticks, 0, lastTick);
    return result;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromTicks(unixEpoch + Limited(seconds, TimeSpan::ticksPerSecond));
}

int64_t DateTime::UnixSeconds() const {
    // Each side is divided by itself so that times before 1970 round down: half a second before
    // the epoch gives -1, where subtracting first would give 0.
    return ticks / TimeSpan::ticksPerSecond - unixEpoch / TimeSpan::ticksPerSecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Parts parts{Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    // Each part prints exactly as many characters as it has letters, so the length of the text is
    // also the position in the pattern.
    while (text.size() < pattern.size()) {
        if (const auto part = LeadingPart(pattern.substr(text.size())))
            text += fmt::format("{:0{}}", parts[*part], partLetters[*part].size());
        else
            text += pattern[text.size()];
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    // Parts that the pattern leaves out keep these values, so a pattern with only a time yields 1
    // January of the year 1.
    Parts parts{1, 1, 1, 0, 0, 0};
    for (size_t at = 0; at < text.size();) {
        const auto part = LeadingPart(pattern.substr(at));
        const std::string_view piece = text.substr(at, part ? partLetters[*part].size() : 1);
        // The digit check also turns away signs and spaces, which `std::stoi` would accept, and
        // leaves it nothing to throw on.
        if (part ? piece.find_first_not_of("0123456789") != std::string_view::npos : piece[0] != pattern[at])
            return std::nullopt;
        if (part) parts[*part] = std::stoi(std::string(piece));
        at += piece.size();
    }
    return FromParts(parts);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks)).day()));
}

DayOfWeek DateTime::Weekday() const {
    // `c_encoding` counts from Sunday as 0, so the order of `DayOfWeek` must stay as it is.
    return static_cast<DayOfWeek>(chrono::weekday(DayAt(ticks)).c_encoding());
}

DateTime DateTime::AddYears(int years) const {
    // Only the year is clamped: 10 May 9998 plus five years is 10 May 9999, not the last day of
    // the range.
    const auto month = chrono::year(std::clamp(Year() + years, 1, lastYear)) / Month();
    const chrono::day day = std::min(chrono::day(Day()), (month / chrono::last).day());
    return FromTicks(TicksAt(month / day)) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks(ticks + Limited(span.ticks));
}

DateTime DateTime::operator-(TimeSpan span) const {
    return FromTicks(ticks - Limited(span.ticks));
}
