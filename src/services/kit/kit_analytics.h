#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"

/// One analytics network, as the kit's hub reaches it. None is built into this game. An integration that overrides
/// one `Event` says `using IAnalyticsIntegration::Event;` to keep the others.
class IAnalyticsIntegration {
public:
    using Segmentation = OrderedMap<std::string, std::string>;

    /// The stored settings of one integration: its kind and its fields as a JSON object.
    struct Parameters {
        void Fields(FieldList& fields);

        static Parameters Serialize(const IAnalyticsIntegration& integration);
        /// None when no kind has that name, or when the text cannot be read (which is logged).
        std::unique_ptr<IAnalyticsIntegration> Deserialize() const;

        std::string typeName;
        std::string json;
    };

    struct Kind {
        std::string typeName;
        std::function<std::unique_ptr<IAnalyticsIntegration>(const std::string& json)> make;
    };

    /// Every kind this build carries: none in the game.
    static inline PerRun<std::vector<Kind>> allTypes;

    virtual ~IAnalyticsIntegration() = default;

    virtual void Initialize() {}
    virtual std::string GetName() const = 0;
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
    virtual std::string FieldsAsJson() const { return "{}"; }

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
