#pragma once

#include "services/analytics/analytics_service.h"
#include "services/provider_conditions.h"

/// `data/settings/analytics.xml`.
struct AnalyticsSettings {
    static constexpr const char* fileName = "analytics";
    void Fields(FieldList& fields);

    /// A service that is failing does not start; an empty one starts and keeps nothing.
    ProviderConditions conditions;
    std::string eventAnalyticsAppKey;
};

/// The analytics service of a build that has none: each event is a line of JSON in the device's journal, marked with
/// the service's name. Nothing leaves the machine.
Pin<AnalyticsService> MakeJournalAnalytics(std::string serviceName);
