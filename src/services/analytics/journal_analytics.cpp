/*
 * Plays the part of an analytics provider. Start-up waits out the configured delay and then
 * settles whether the service counts as initialized, while an event is written to the journal as
 * long as the configured conditions are working. Both read the same settings at the moment of use,
 * and neither waits for the other: an event logged before start-up has finished is still written.
 */
#include "services/analytics/journal_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/device/journal.h"
#include "engine/platform.h"
#include "services/service_settings.h"

namespace {

using Json = nlohmann::ordered_json;

const ProviderConditions& Conditions() {
    return ServiceSettings<AnalyticsSettings>().conditions;
}

class JournalAnalytics final : public AnalyticsService {
public:
    explicit JournalAnalytics(std::string serviceName) : serviceName(std::move(serviceName)) {}

    void Initialize(const Options& /*options*/, std::function<void()> onFinished) override {
        // A call made while an earlier start is still waiting is dropped together with its
        // onFinished, which is then never called.
        if (!starting.IsRunning()) starting = StartTask(Starting(std::move(onFinished)));
    }

    bool IsInitialized() const override { return isInitialized; }
    void Activate() override { LogEvent("Activate", {}, {}); }

    void LogEvent(const std::string& name, std::optional<float> valueToSum,
                  const AnalyticsParameters& parameters) override {
        if (!Conditions().IsWorking()) return;

        Json line{{"time", DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")},
                  {"service", serviceName},
                  {"event", name},
                  {"parameters", Json::object()}};
        // Left out when there is no value, so that a reader can tell it from a sum of 0.
        if (valueToSum) line["valueToSum"] = *valueToSum;
        // The visitor builds the JSON from the value's own type, so a number is written as a
        // number and not as quoted text.
        for (const auto& [key, value] : parameters)
            line["parameters"][key] = std::visit([](const auto& plain) { return Json(plain); }, value);

        // dump() throws on text that is not valid UTF-8, and an event is not worth stopping the
        // game for.
        try {
            Platform::Current().journal->Append(line.dump());
        } catch (const std::exception& failure) {
            Log::Warning("An analytics event was lost: {}", failure.what());
        }
    }

private:
    Routine Starting(std::function<void()> onFinished) {
        co_await RealSeconds(Conditions().delay);
        // onFinished is called after a failed start too, so a caller learns the outcome from
        // IsInitialized().
        isInitialized = Conditions().state != ProviderConditions::State::Failing;
        if (onFinished) onFinished();
    }

    std::string serviceName;
    RoutineHandle starting;
    bool isInitialized = false;
};

}  // namespace

void AnalyticsSettings::Fields(FieldList& fields) {
    fields("conditions", conditions)("eventAnalyticsAppKey", eventAnalyticsAppKey);
}

Pin<AnalyticsService> MakeJournalAnalytics(std::string serviceName) {
    return Pin<JournalAnalytics>::Make(std::move(serviceName));
}
