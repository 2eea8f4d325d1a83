#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "services/kit/kit_plugin.h"

/// One analytics network, as the kit's hub reaches it. None is built into this game. An integration that overrides
/// one `Event` says `using IAnalyticsIntegration::Event;` to keep the others.
class IAnalyticsIntegration : public KitPlugin<IAnalyticsIntegration> {
public:
    using Segmentation = OrderedMap<std::string, std::string>;

    virtual void Initialize() {}
    virtual void Event(const std::string& eventName) = 0;
    /// The sum is dropped unless the integration keeps it.
    virtual void Event(const std::string& eventName, float /*sum*/) { Event(eventName); }
    virtual void Event(const std::string& eventName, const Segmentation& /*segmentation*/) { Event(eventName); }
    virtual void Event(const std::string& eventName, const std::vector<std::string>& keys) {
        Event(eventName, KeysToSementation(keys));
    }
    virtual void Event(const std::string& eventName, float /*sum*/, const std::vector<std::string>& keys) {
        Event(eventName, KeysToSementation(keys));
    }

    /// "name:value" pairs; a key without a colon has no value. Throws for two keys of one name.
    static Segmentation KeysToSementation(const std::vector<std::string>& keys);
};

/// The kit's analytics hub, beside the game's own: it hands each event to every integration, and reports the
/// errors that the game logs.
class PlovetAnalytics final : public SceneSingleton<PlovetAnalytics> {
public:
    void Fields(FieldList& fields) override;

    static void Event(const std::string& eventName);
    static void Event(const std::string& eventName, float sum);
    static void Event(const std::string& eventName, const IAnalyticsIntegration::Segmentation& segmentation);
    static void Event(const std::string& eventName, const std::vector<std::string>& keys);
    static void Event(const std::string& eventName, float sum, const std::vector<std::string>& keys);

    bool log = true;  ///< Off: nothing is forwarded.
    std::vector<IAnalyticsIntegration::Parameters> parameters;
    std::vector<std::unique_ptr<IAnalyticsIntegration>> integrations;

protected:
    void OnCreate() override;

private:
    template <class... Arguments>
    static void Forward(const Arguments&... arguments);
    void OnLogMessage(Log::Level level, const std::string& message);
};
