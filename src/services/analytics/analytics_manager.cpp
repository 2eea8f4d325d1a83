/*
 * Turns what happens in the game into events for two services, the social log and the event log.
 * The Log methods build the parameters and pass them to ToSocial and ToEvents, which drop them
 * while there is no Instance. A session start is logged on launch and on each resume, once the
 * install date and the user are known. It passes through SocialSDKBridge::Initialize, so that it
 * waits until that service is up.
 */
#include "services/analytics/analytics_manager.h"

#include <fmt/core.h>

#include "core/utils/time_extension.h"
#include "engine/device/device.h"
#include "services/analytics/bridges.h"
#include "services/analytics/journal_analytics.h"
#include "services/service_settings.h"
#include "shell/app/app_manager.h"
#include "shell/profile/current_user.h"

namespace {

using AnalyticsManager::EventType::Click;
using AnalyticsManager::EventType::Impression;
using std::to_string;

// Days are cut in Pacific time, not UTC: an event at 03:00 UTC belongs to the day before. Install
// dates and event dates both come through here, so they can be compared.
std::string DateStamp(DateTime utc) {
    return TimeExtension::UTC2PST(utc).ToString("yyyyMMdd");
}

std::string Today() {
    return DateStamp(DateTime::UtcNow());
}

template <class Kind>
void ToSocial(Kind kind, const AnalyticsParameters& rows) {
    // The service sees the kind, such as "Click", as the event's name; the game's own name is
    // among the rows.
    if (AnalyticsManager::Instance) SocialSDKBridge::LogEvent(EnumName(kind), {}, rows);
}

template <class Kind>
void ToEvents(Kind kind, const AnalyticsParameters& parameters) {
    if (AnalyticsManager::Instance) EventAnalyticsSDKBridge::LogEvent(EnumName(kind), parameters);
}

/// A first start writes it as it begins.
bool IsInstallDateKnown() {
    // Zero stands for a date not yet written.
    return AppManager::InstalledDate() != 0;
}

AnalyticsParameters NameAndLevel(const std::string& name, int level) {
    return {{"name", name}, {"level", to_string(level)}};
}

}  // namespace

void AnalyticsManager::OnCreate() {
    // Set before anything else, since the helpers and the session callback do nothing without it.
    Instance = this;
    SocialSDKBridge::Initialize();
    AppAnalyticsSDKBridge::Initialize();
    EventAnalyticsSDKBridge::Initialize(ServiceSettings<AnalyticsSettings>().eventAnalyticsAppKey);
    StartRoutine(ResumeAfterLaunch());
}

/// The launch counts as a resume, but its event needs the install date, which a first start has yet to write.
Routine AnalyticsManager::ResumeAfterLaunch() {
    co_await Until([] { return IsInstallDateKnown() && CurrentUser::main; });
    // Goes the way of a real resume, so launch and resume share one path to LogSessionStart.
    OnApplicationPause(false);
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    // A resume that comes too early is dropped here; ResumeAfterLaunch makes up for it when both
    // values exist.
    if (paused || !IsInstallDateKnown() || !CurrentUser::main) return;
    SocialSDKBridge::Initialize([] {
        // The callback may run in a later frame, when the manager could be gone.
        if (Instance) Instance->LogSessionStart();
    });
}

void AnalyticsManager::LogSessionStart() {
    // Refreshed first, because the row below and later LogLevelClearEvent calls send this value.
    DDay = AppManager::DDay();
    const std::string installed = DateStamp(TimeExtension::GetUTCWithUnixTime(AppManager::InstalledDate()));
    // Four values in a fixed order, split by commas: install day, version, level, days since
    // install. At level 12 on day 3 the text ends in ",12,3".
    const std::string more = fmt::format("{},{},{},{}", installed, Device::Version(), CurrentUser::main->level(), DDay);
    ToSocial(EventType::User, {{"Date", Today()}, {"Install_Date", installed}, {"MoreInfos", more}});
}

void AnalyticsManager::LogButtonClickEvent(const std::string& buttonName, int level) {
    ToSocial(Click, {{"Name", buttonName}, {"Date", Today()}, {"Option1", to_string(level)}});
    ToEvents(Click, NameAndLevel(buttonName, level));
}

void AnalyticsManager::LogCustomEvent(const std::string& name) {
    // The same event goes out under two kinds: Impression in the social log and Click in the event
    // log.
    ToSocial(Impression, {{"Name", name}, {"Date", Today()}});
    ToEvents(Click, {{"name", name}});
}

void AnalyticsManager::LogCustomEvent(const std::string& name, int level) {
    // The level travels as a number here, where LogButtonClickEvent sends it as text; the services
    // tell the two apart.
    ToSocial(Impression, {{"Name", name}, {"Date", Today()}, {"Option1", level}});
    ToEvents(Click, NameAndLevel(name, level));
}

void AnalyticsManager::LogLevelBeganEvent(int level) {
    LogCustomEvent("Scene_Level_LevelBegan", level);
}

void AnalyticsManager::LogLevelTargetIsReachedEvent(int level, int movesCount) {
    const std::string name = "Scene_Level_TargetIsReached";
    const std::string moves = to_string(movesCount);
    // The social log knows the moves left as Option2, the event log as remainingMoves.
    ToSocial(Impression, {{"Name", name}, {"Date", Today()}, {"Option1", to_string(level)}, {"Option2", moves}});
    ToEvents(Click, {{"name", name}, {"level", to_string(level)}, {"remainingMoves", moves}});
}

void AnalyticsManager::LogSinkEvent(const std::string& name, int level) {
    ToSocial(SourceFlowType::Sink, {{"Name", name}, {"Option1", to_string(level)}});
    ToEvents(SourceFlowType::Sink, NameAndLevel(name, level));
}

void AnalyticsManager::LogLevelClearEvent(int level) {
    // Needed besides the checks in the helpers: the second event reads Instance->DDay and goes to
    // the bridge directly.
    if (!Instance) return;
    const std::string name = "Scene_Level_LevelClear";
    ToSocial(Impression, {{"Name", name}, {"Option1", to_string(level)}});
    // Repeats the level under the social service's own event name, with the days since install
    // beside it.
    SocialSDKBridge::LogEvent(SocialSDKBridge::achievedLevelEvent, {},
                              {{SocialSDKBridge::levelParameter, to_string(level)}, {"UserProperty", Instance->DDay}});
    ToEvents(Impression, NameAndLevel(name, level));
}

void AnalyticsManager::LogCompletedTutorialEvent(int level) {
    const std::string name = "Scene_Level_TutorialComplete";
    ToSocial(Impression, {{"Name", name}, {"Date", Today()}, {"Option1", to_string(level)}});
    ToEvents(Impression, NameAndLevel(name, level));
}

void AnalyticsManager::LogExitLevelInGamingEvent(int level, const std::string& key) {
    const std::string name = "Scene_Level_ExitApp";
    // The key reaches the social log alone; the event log gets just name and level.
    ToSocial(Impression, {{"Name", name}, {"Date", Today()}, {"Option1", to_string(level)}, {"Option2", key}});
    ToEvents(Impression, NameAndLevel(name, level));
}
