/*
 * Checks when free and rewarded spins are granted, on a simulated device whose zone and time each
 * test chooses. Start builds the machine, and a second Start in the same test acts as a restart,
 * since the stored preferences move over. Play then installs a profile and spawns TrueTime, and
 * the spin tasks act once the time is known. The current time is given in UTC, while
 * dailySpin.nextFreeSpin is local to dailySpin.zone.
 */
#include <gmock/gmock.h>

#include "services/kit/advertising.h"
#include "services/time/true_time.h"
#include "shell/profile/current_user.h"
#include "shell/profile/spin_tasks.h"
#include "shell/profile/user_utils.h"
#include "support/debug_console.h"
#include "support/ready_adverts.h"
#include "support/sntp_responder.h"
#include "support/test_app.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// SNTP counts seconds from 1900, Unix time from 1970.
constexpr std::int64_t secondsFrom1900To1970 = 2'208'988'800;
constexpr int oneHour = 60;  // minutes east of UTC

/// The game on a device whose clock and time servers both say `utc`, in a zone of `zoneMinutes`.
class SpinTasks : public testing::Test {
protected:
    void Start(DateTime utc, int zoneMinutes = oneHour) {
        HeadlessPlatform machine = DebugBuild();
        machine.clock = std::make_shared<SimulatedClock>(utc.UnixSeconds() * 1000, zoneMinutes);
        // Taken from the old game before emplace destroys it.
        if (game) machine.prefs = game->machine.prefs;
        game.emplace(std::move(machine));
        game->Spawn("DebugConsole");
        // For a date in 2027 the sum is about 4.01 billion, which still fits into 32 unsigned
        // bits.
        const auto seconds = static_cast<std::uint32_t>(utc.UnixSeconds() + secondsFrom1900To1970);
        static_cast<HeadlessNetwork&>(*game->machine.network).answer = [seconds](const std::string&) {
            return SntpResponder::Reply(seconds);
        };
    }

    /// The stored profile, or a new one, as the current player's; and the clock, which then learns the time.
    CurrentUser& Play(Pin<CurrentUser> profile = UserUtils::ReadProfileFromDevice()) {
        CurrentUser::SetMain(std::move(profile));
        game->Spawn<TrueTime>();
        EXPECT_TRUE(game->RunUntil(TrueTime::IsKnown, 1));
        game->Frames(2);
        return *CurrentUser::main;
    }

    static int Spins() { return CurrentUser::main->Item(ItemID::spin); }
    static DateTime Local(DateTime time) { return time + TimeSpan::FromHours(1); }

    std::optional<TestApp> game;
};

TEST_F(SpinTasks, TheFirstSpinComesAtTheFirstEightOClockAndThenDaily) {
    Start(DateTime(2027, 3, 10, 6, 59));  // 07:59 local
    CurrentUser& user = Play();
    EXPECT_EQ(user.dailySpin.nextFreeSpin, DateTime(2027, 3, 10, 8));
    EXPECT_EQ(Spins(), 0);
    // Learning the time has used up part of a second, so a full minute is no longer shown.
    EXPECT_EQ(user.dailySpin.GetTimer(), "00:00:59");

    game->Run(61);
    EXPECT_EQ(Spins(), 1);
    EXPECT_EQ(user.dailySpin.nextFreeSpin, DateTime(2027, 3, 11, 8));
    // A little over 61 seconds after 07:59:00 it is past 08:00:01, which leaves 23:59:58 and a
    // fraction.
    EXPECT_EQ(user.dailySpin.GetTimer(), "23:59:58");
}

TEST_F(SpinTasks, AFirstStartAtEightSharpGrantsASpinAtOnce) {
    // 08:00 local, the very moment at which a spin falls due.
    Start(DateTime(2027, 3, 10, 7));
    CurrentUser& user = Play();
    EXPECT_EQ(Spins(), 1);
    EXPECT_EQ(user.dailySpin.nextFreeSpin, DateTime(2027, 3, 11, 8));
    // The grant must not repeat while the game runs on.
    game->Run(5);
    EXPECT_EQ(Spins(), 1);
}

TEST_F(SpinTasks, ThreeDaysAwayGrantOneSpin) {
    // 12:00 local on the 13th. Eight o'clock has come four times since the stored date, on the
    // 10th to the 13th, but the missed spins do not add up.
    Start(DateTime(2027, 3, 13, 11));
    auto profile = Pin<CurrentUser>::Make();
    profile->dailySpin.nextFreeSpin = DateTime(2027, 3, 10, 8);
    profile->dailySpin.zone = TimeSpan::FromHours(1);
    CurrentUser& user = Play(profile);
    EXPECT_EQ(Spins(), 1);
    EXPECT_EQ(user.dailySpin.nextFreeSpin, DateTime(2027, 3, 14, 8));
}

TEST_F(SpinTasks, ADeviceThatChangesZoneWaitsForTheSameInstant) {
    // 08:00 local at UTC+3. The stored 08:00 at UTC+1 is 07:00 UTC, or 10:00 here, so two hours
    // remain although the local clock already shows eight.
    Start(DateTime(2027, 3, 10, 5), 3 * oneHour);
    auto profile = Pin<CurrentUser>::Make();
    profile->dailySpin.nextFreeSpin = DateTime(2027, 3, 10, 8);  // at UTC+1
    profile->dailySpin.zone = TimeSpan::FromHours(1);
    CurrentUser& user = Play(profile);
    EXPECT_EQ(user.dailySpin.nextFreeSpin, DateTime(2027, 3, 10, 10));
    EXPECT_EQ(user.dailySpin.zone, TimeSpan::FromHours(3));
    EXPECT_EQ(Spins(), 0);
    EXPECT_EQ(user.dailySpin.GetTimer(), "01:59:59");
}

TEST_F(SpinTasks, TheReminderComesFourHoursAfterTheSpinAndNeedsTheClock) {
    Start(DateTime(2027, 3, 10, 12));
    Play();
    // The next spin is at 08:00 local on the 11th, which is 07:00 UTC; four hours later makes
    // 11:00 UTC.
    EXPECT_THAT(ConsoleLines(), Contains(HasSubstr("N@DailyBonus: (03/11/2027 11:00:00)")));

    // Without the trusted time no reminder is set.
    Start(DateTime(2027, 3, 10, 12));
    // Play would spawn TrueTime, so the profile is set directly. It gets a date for its next spin,
    // which leaves the unknown time as the only reason for having no reminder.
    CurrentUser::SetMain(Pin<CurrentUser>::Make());
    CurrentUser::main->dailySpin.nextFreeSpin = DateTime(2027, 3, 11, 8);
    CurrentUser::main->dailySpin.UpdateNotification();
    EXPECT_THAT(ConsoleLines(), Not(Contains(HasSubstr("N@DailyBonus"))));
    EXPECT_EQ(CurrentUser::main->dailySpin.GetTimer(), "...");
}

TEST_F(SpinTasks, AProfileReplacedWhileItWaitsForTheClockIsForgotten) {
    Start(DateTime(2027, 3, 10, 12));
    CurrentUser::SetMain(Pin<CurrentUser>::Make());
    const Ref<CurrentUser> cleared = CurrentUser::main;
    // Lets the first profile begin its wait before it is replaced.
    game->Frames(1);
    CurrentUser& user = Play(Pin<CurrentUser>::Make());
    // The pending wait must not keep the replaced profile alive.
    EXPECT_FALSE(cleared);
    EXPECT_TRUE(user.dailySpin.nextFreeSpin);
    // Runs on past the replacement, in case something still reaches for the old profile.
    game->Run(1);
}

TEST_F(SpinTasks, AnAdvertSpinLocksTheNextForFourHoursAlsoOverARestart) {
    Start(DateTime(2027, 3, 10, 12));
    ReadyAdverts::Carry();
    game->Spawn<Advertising>();
    CurrentUser& user = Play();
    ASSERT_TRUE(user.rewardedSpin.IsAvailable());
    user.rewardedSpin.Get();
    EXPECT_EQ(Spins(), 1);
    EXPECT_FALSE(user.rewardedSpin.IsAvailable());
    EXPECT_EQ(user.rewardedSpin.GetTimer(), "04:00:00");

    // One minute before the lock ends at 16:00 UTC. From here on only `later` may be used, as Play
    // replaces the first profile.
    Start(DateTime(2027, 3, 10, 15, 59));
    ReadyAdverts::Carry();
    game->Spawn<Advertising>();
    CurrentUser& later = Play();
    ASSERT_TRUE(later.rewardedSpin.nextReward);
    // The spin was taken moments after 12:00, so the lock ends just as little after 16:00.
    EXPECT_LT(*later.rewardedSpin.nextReward - DateTime(2027, 3, 10, 16), TimeSpan::FromSeconds(1));
    EXPECT_FALSE(later.rewardedSpin.IsAvailable());
    game->Run(61);
    EXPECT_TRUE(later.rewardedSpin.IsAvailable());
    // The end of the lock only offers another advert. The daily spin is not due before the next
    // morning, so the one spin is still the advert's.
    EXPECT_EQ(Spins(), 1);
}

}  // namespace
