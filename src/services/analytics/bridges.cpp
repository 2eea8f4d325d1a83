/*
 * Starts three analytics services and passes events on to two of them. The social bridge holds one
 * waiting callback and drops events until its service has started. The app bridge only starts its
 * service, and the event bridge hands events straight to its own. The services themselves sit
 * together in one Services object.
 */
#include "services/analytics/bridges.h"

#include "engine/base/log.h"
#include "services/analytics/journal_analytics.h"

namespace {

struct Services {
    Pin<AnalyticsService> social = MakeJournalAnalytics("social");
    Pin<AnalyticsService> app = MakeJournalAnalytics("app");
    Pin<AnalyticsService> events = MakeJournalAnalytics("events");
    std::function<void()> onSocialReady;
};
PerRun<Services> services;

// Runs when a start has finished, and directly from Initialize when the service is already up. A
// finished start may have failed, hence the first check.
void OnSocialStarted() {
    if (!services->social->IsInitialized()) {
        Log::Warning("Failed to initialize the social SDK");
        return;
    }
    services->social->Activate();
    // Set before the callback, whose own LogEvent calls would otherwise be dropped.
    SocialSDKBridge::Initialized = true;
    // Works on a copy: a callback that calls Initialize replaces the stored function, which must
    // not be destroyed while it runs.
    if (const auto callback = services->onSocialReady) callback();
}

}  // namespace

void SocialSDKBridge::Initialize(std::function<void()> callback) {
    // Stored before the check, since OnSocialStarted takes the callback from there. After a failed
    // start, another call, such as that of the next resume, tries again.
    services->onSocialReady = std::move(callback);
    if (services->social->IsInitialized())
        OnSocialStarted();
    else
        services->social->Initialize({}, OnSocialStarted);
}

void SocialSDKBridge::LogEvent(const std::string& eventName, std::optional<float> valueToSum,
                               const AnalyticsParameters& parameters) {
    if (*Initialized)
        services->social->LogEvent(eventName, valueToSum, parameters);
    else
        Log::Info("The social SDK is not initialized");
}

void AppAnalyticsSDKBridge::Initialize(std::function<void()> onInitialized) {
    // The finish also comes after a failure; then the flag stays unset and onInitialized is not
    // called.
    services->app->Initialize({}, [onInitialized = std::move(onInitialized)] {
        if (!services->app->IsInitialized()) {
            Log::Warning("The dependencies of the app analytics SDK are unavailable");
            return;
        }
        Initialized = true;
        services->app->Activate();
        if (onInitialized) onInitialized();
    });
}

void EventAnalyticsSDKBridge::Initialize(const std::string& key) {
    // The empty second argument means that nobody is told when this start ends.
    services->events->Initialize({.appKey = key, .reportCrashes = true, .verbose = true}, {});
}

void EventAnalyticsSDKBridge::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    // Unlike the social bridge, this one does not check whether the service is up; that is left to
    // the service.
    services->events->LogEvent(eventName, {}, parameters);
}
