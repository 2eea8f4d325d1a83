#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

/// A service tells the number 12 from the text "12".
using AnalyticsParameters = OrderedMap<std::string, std::variant<std::string, int>>;

/// All that the game needs of an analytics service.
class AnalyticsService : public Object {
public:
    struct Options {
        std::string appKey;  ///< Never to be logged.
        bool reportCrashes = false;
        bool verbose = false;
    };

    /// `onFinished` comes in a later frame, also when the start has failed.
    virtual void Initialize(const Options& options, std::function<void()> onFinished) = 0;
    virtual bool IsInitialized() const = 0;

    /// Tells the service that the game is being played, and lets it collect what it does by itself.
    virtual void Activate() = 0;

    virtual void LogEvent(const std::string& name, std::optional<float> valueToSum,
                          const AnalyticsParameters& parameters) = 0;
};
