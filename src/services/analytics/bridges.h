#pragma once

#include "engine/base/per_run.h"
#include "services/analytics/analytics_service.h"

// The three services that the game reports to, each with its own way of starting.

/// The social network's event log.
struct SocialSDKBridge {
    /// Its own event for a level achieved, and that event's parameter.
    static constexpr const char* achievedLevelEvent = "AchievedLevel";
    static constexpr const char* levelParameter = "Level";

    /// The callback replaces an earlier one that still waits, and runs at once when the service is already up.
    static void Initialize(std::function<void()> callback = {});

    /// Dropped until the service is up.
    static void LogEvent(const std::string& eventName, std::optional<float> valueToSum,
                         const AnalyticsParameters& parameters);

    static inline PerRun<bool> Initialized;
};

/// Only started: it gets no events from the game.
struct AppAnalyticsSDKBridge {
    static void Initialize(std::function<void()> onInitialized = {});

    static inline PerRun<bool> Initialized;
};

struct EventAnalyticsSDKBridge {
    static void Initialize(const std::string& key);
    static void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters);
};
