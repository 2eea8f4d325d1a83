#pragma once

#include <optional>

#include "core/item_id.h"
#include "services/time/scheduled_task.h"

class CurrentUser;

/// A free spin of the wheel every day at eight in the morning, local time, with a reminder four hours after it.
class DailySpinTask final : public ScheduledTask {
public:
    explicit DailySpinTask(CurrentUser& user);

    std::optional<NextCall> OnStart(DateTime time) override;
    using ScheduledTask::Update;
    /// Grants the spin when it is due, one however many days were missed, and waits for the next.
    void Update();

    /// The first eight o'clock at or after `time`.
    static DateTime GetNextFreeSpin(DateTime time);
    /// "hh:mm:ss" until the next spin, or "..." while that is unknown.
    std::string GetTimer() const;
    void UpdateNotification() const;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Dictionary Serialize() const override;
    void Deserialize(const Dictionary& dictionary) override;

    static constexpr int eventHour = 8;
    static constexpr ItemID spinID = ItemID::spin;

    CurrentUser& user;
    std::optional<DateTime> nextFreeSpin;  ///< Local time of `zone`.
    TimeSpan notificationSpan = TimeSpan::FromHours(4);
    std::optional<TimeSpan> zone;
};

/// A spin for each rewarded advert watched; the next such spin then waits four hours of trusted time.
class RewardedSpinTask final : public ScheduledTask {
public:
    explicit RewardedSpinTask(CurrentUser& user);

    std::optional<NextCall> OnStart(DateTime time) override;
    using ScheduledTask::Update;
    /// Lifts the lock once it is over.
    void Update();

    bool IsAvailable() const;
    /// Offers the advert, when one is ready.
    void Get();
    std::string GetTimer() const;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Dictionary Serialize() const override;
    void Deserialize(const Dictionary& dictionary) override;

    static constexpr ItemID spinID = ItemID::spin;

    TimeSpan delay = TimeSpan::FromHours(4);
    CurrentUser& user;
    std::optional<DateTime> nextReward;  ///< UTC; the advert spin is locked until then.
};
