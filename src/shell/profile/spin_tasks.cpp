/*
 * Hands the player spins as items through two scheduled tasks: one at a fixed local hour each day,
 * one after a rewarded advert, which then locks itself for a while. Each task keeps one optional
 * moment, saved with the profile either as XML or as a dictionary of ticks. OnStart turns that
 * moment into the next call, Update acts once it has passed, and GetTimer shows what is left of
 * it. The daily task reckons in local time and so stores the zone beside its moment; the advert
 * task reckons in UTC and needs none.
 */
#include "shell/profile/spin_tasks.h"

#include <pugixml.hpp>

#include "core/utils/time_extension.h"
#include "services/device/notifications.h"
#include "services/kit/advertising.h"
#include "services/time/true_time.h"
#include "shell/display/item_counter.h"
#include "shell/localization/localization_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/stored_times.h"

namespace {

constexpr const char* reminderName = "DailyBonus";
const TimeSpan halfADay = TimeSpan::FromHours(12);

void Grant(CurrentUser& user, ItemID item) {
    user.SetItem(item, user.Item(item) + 1);
}

std::optional<std::int64_t> Ticks(std::optional<DateTime> date) {
    return date ? std::optional(date->Ticks()) : std::nullopt;
}

// Gives nothing both for an absent key and for a key with an empty value, which is what Ticks
// yields for a missing date.
std::optional<DateTime> DateOf(const ScheduledTask::Dictionary& dictionary, const std::string& key) {
    const auto* ticks = dictionary.find(key);
    return ticks && *ticks ? std::optional(DateTime::FromTicks(**ticks)) : std::nullopt;
}

}  // namespace

DailySpinTask::DailySpinTask(CurrentUser& user) : user(user) {
    uniqueID = "DailySpin";
}

DateTime DailySpinTask::GetNextFreeSpin(DateTime time) {
    // From 07:30 this gives 08:00 of the same day, from 08:01 that of the next. At 08:00 sharp it
    // gives that same moment, as the comparison is strict.
    DateTime spin = time.Date() + TimeSpan::FromHours(eventHour);
    while (spin < time) spin = spin.AddDays(1);
    return spin;
}

std::optional<ScheduledTask::NextCall> DailySpinTask::OnStart(DateTime /*time*/) {
    const TimeSpan currentZone = TrueTime::Zone();
    if (!zone) {
        zone = currentZone;
        // A local date without its zone names no instant, so it is dropped here and worked out
        // afresh below.
        nextFreeSpin.reset();
    } else if (nextFreeSpin && *zone != currentZone) {
        // The device has moved to another zone or into summer time: the same instant, in the new local time.
        nextFreeSpin = *nextFreeSpin - *zone + currentZone;
        // A spin due at 08:00 under +2 hours now reads 09:00 under +3. The zone must change along
        // with it, since Update subtracts it to get back to UTC.
        zone = currentZone;
        user.Save();
        UpdateNotification();
    }
    if (!nextFreeSpin) {
        nextFreeSpin = GetNextFreeSpin(TrueTime::NowLocal());
        user.Save();
        UpdateNotification();
    }
    return NextCall([this] { Update(); });
}

void DailySpinTask::Update() {
    // Relies on OnStart having filled nextFreeSpin and zone, which are read here unchecked.
    if (*nextFreeSpin <= TrueTime::NowLocal()) {
        Grant(user, spinID);
        zone = TrueTime::Zone();
        // Counts from now and not from the old date, which skips missed days: a spin due on Monday
        // and taken on Thursday at 10:00 is followed by Friday's.
        DateTime next = GetNextFreeSpin(TrueTime::NowLocal());
        // At exactly eight the spin just granted would come round again.
        if (next - *nextFreeSpin < halfADay) next = next.AddDays(1);
        nextFreeSpin = next;
        user.Save();
        ItemCounter::RefreshAll();
    }
    // The call is set in UTC: 08:00 under +3 hours becomes 05:00. This runs whether or not a spin
    // was granted, so an early call simply waits again.
    SetNextCall([this] { Update(); }, *nextFreeSpin - *zone);
    UpdateNotification();
}

std::string DailySpinTask::GetTimer() const {
    if (!TrueTime::IsKnown() || !nextFreeSpin) return "...";
    return TimeExtension::CountdownText(*nextFreeSpin - TrueTime::NowLocal());
}

void DailySpinTask::UpdateNotification() const {
    if (nextFreeSpin) {
        Notifications::ScheduleNotification(reminderName, *nextFreeSpin + notificationSpan,
                                            Phrase("notifications/daily-title"), Phrase("notifications/daily-message"));
    } else {
        Notifications::CancelNotification(reminderName);
    }
}

void DailySpinTask::Serialize(pugi::xml_node element) const {
    Stored::Write(element, "time", nextFreeSpin);
    Stored::Write(element, "zone", zone);
}

void DailySpinTask::Deserialize(pugi::xml_node element) {
    nextFreeSpin = Stored::Date(element, "time");
    zone = Stored::Span(element, "zone");
}

ScheduledTask::Dictionary DailySpinTask::Serialize() const {
    Dictionary dictionary;
    dictionary["time"] = Ticks(nextFreeSpin);
    dictionary["zone"] = zone ? std::optional(zone->ticks) : std::nullopt;
    return dictionary;
}

void DailySpinTask::Deserialize(const Dictionary& dictionary) {
    nextFreeSpin = DateOf(dictionary, "time");
    const auto* ticks = dictionary.find("zone");
    zone = ticks && *ticks ? std::optional(TimeSpan{**ticks}) : std::nullopt;
}

RewardedSpinTask::RewardedSpinTask(CurrentUser& user) : user(user) {
    uniqueID = "RewardedSpin";
}

std::optional<ScheduledTask::NextCall> RewardedSpinTask::OnStart(DateTime /*time*/) {
    // Without a lock there is nothing to wait for, and the task asks for no call.
    if (!nextReward) return std::nullopt;
    return NextCall([this] { Update(); }, *nextReward);
}

void RewardedSpinTask::Update() {
    if (nextReward && *nextReward <= TrueTime::Now()) {
        nextReward.reset();
        user.Save();
        ItemCounter::RefreshAll();
    }
    TrueTime::Unschedule(*this);
}

bool RewardedSpinTask::IsAvailable() const {
    return TrueTime::IsKnown() && !nextReward && Advertising::main &&
           Advertising::main->CountOfReadyAds(AdType::Rewarded) > 0;
}

void RewardedSpinTask::Get() {
    if (!IsAvailable()) return;
    // The profile may have been replaced by the time the advert pays.
    Advertising::main->ShowAds(
        [self = Ref(this)] {
            if (!self) return;
            Grant(self->user, spinID);
            // The wait runs from the moment the advert pays, not from the click, and is set before
            // the save so that the spin and its lock are stored together.
            self->nextReward = TrueTime::Now() + self->delay;
            self->user.Save();
            TrueTime::Schedule(*self);
            ItemCounter::RefreshAll();
        },
        false);
}

std::string RewardedSpinTask::GetTimer() const {
    if (!TrueTime::IsKnown() || !nextReward) return "...";
    return TimeExtension::CountdownText(*nextReward - TrueTime::Now());
}

void RewardedSpinTask::Serialize(pugi::xml_node element) const {
    Stored::Write(element, "time", nextReward);
}

void RewardedSpinTask::Deserialize(pugi::xml_node element) {
    nextReward = Stored::Date(element, "time");
}

ScheduledTask::Dictionary RewardedSpinTask::Serialize() const {
    Dictionary dictionary;
    dictionary["time"] = Ticks(nextReward);
    return dictionary;
}

void RewardedSpinTask::Deserialize(const Dictionary& dictionary) {
    nextReward = DateOf(dictionary, "time");
}
