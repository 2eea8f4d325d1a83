#include "services/kit/kit_analytics.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/data/parse.h"
#include "engine/device/device.h"

IAnalyticsIntegration::Segmentation IAnalyticsIntegration::KeysToSementation(const std::vector<std::string>& keys) {
    Segmentation segmentation;
    for (const std::string& key : keys) {
        const std::vector<std::string_view> pieces = Split(key, ":");
        const std::string name(pieces.empty() ? "" : pieces[0]);
        if (segmentation.contains(name)) throw std::invalid_argument("Two keys are called " + name);
        segmentation[name] = pieces.size() > 1 ? std::string(pieces[1]) : "";
    }
    return segmentation;
}

void PlovetAnalytics::Fields(FieldList& fields) {
    fields("log", log)("parameters", parameters);
}

void PlovetAnalytics::OnCreate() {
    Log::OnMessage().Add(*this, &PlovetAnalytics::OnLogMessage);
    integrations = IAnalyticsIntegration::MakeAll(parameters);
    for (const auto& integration : integrations) integration->Initialize();
}

template <class... Arguments>
void PlovetAnalytics::Forward(const Arguments&... arguments) {
    if (!main || !main->log) return;
    for (const auto& integration : main->integrations) integration->Event(arguments...);
}

void PlovetAnalytics::Event(const std::string& eventName) {
    Forward(eventName);
}

void PlovetAnalytics::Event(const std::string& eventName, float sum) {
    Forward(eventName, sum);
}

void PlovetAnalytics::Event(const std::string& eventName, const IAnalyticsIntegration::Segmentation& segmentation) {
    Forward(eventName, segmentation);
}

void PlovetAnalytics::Event(const std::string& eventName, const std::vector<std::string>& keys) {
    Forward(eventName, keys);
}

void PlovetAnalytics::Event(const std::string& eventName, float sum, const std::vector<std::string>& keys) {
    Forward(eventName, sum, keys);
}

void PlovetAnalytics::OnLogMessage(Log::Level level, const std::string& message) {
    // The engine logs an exception as an error, with no stack to give.
    if (level != Log::Level::Error) return;
    Event("Error", std::vector<std::string>{"Condition:" + message, "Stack Trace:", "Version:" + Device::Version()});
}
