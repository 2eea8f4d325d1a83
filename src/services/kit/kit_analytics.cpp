/*
 * Passes game events to the analytics integrations that a build carries, and turns logged errors
 * into events too. The hub's static `Event` overloads all go through `Forward`, which calls the
 * overload of the same arguments on each integration. Colon-joined keys travel unparsed and become
 * a segmentation in the integration's default overload. `OnCreate` builds the list that `Forward`
 * walks, so an event sent earlier reaches nobody.
 */
#include "services/kit/kit_analytics.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/device/device.h"

IAnalyticsIntegration::Segmentation IAnalyticsIntegration::KeysToSementation(const std::vector<std::string>& keys) {
    Segmentation segmentation;
    for (const std::string& key : keys) {
        // Only the first colon parts name from value: a message or a stack may hold more of them.
        const std::size_t colon = key.find(':');
        // "a:b:c" gives the name "a" and the value "b:c"; without a colon the whole key is the
        // name.
        const std::string name = key.substr(0, colon);
        // Tested before the write, which would put the second value over the first.
        if (segmentation.contains(name)) throw std::invalid_argument("Two keys are called " + name);
        segmentation[name] = colon == std::string::npos ? "" : key.substr(colon + 1);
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
    // With no hub or with `log` off the event is dropped, not kept for later.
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
    // The message may hold colons of its own, as it follows the first one.
    Event("Error", std::vector<std::string>{"Condition:" + message, "Stack Trace:", "Version:" + Device::Version()});
}
