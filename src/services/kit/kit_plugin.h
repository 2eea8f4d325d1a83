#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/data/fields.h"

/// The base of the kit's plug-ins of one family (`Integration`): the kinds that a build carries, and the stored
/// settings from which one of each is made.
template <class Integration>
class KitPlugin {
public:
    /// A kind: its name, and how to make one from its fields as a JSON object, throwing for text it cannot read.
    struct Kind {
        std::string typeName;
        std::function<std::unique_ptr<Integration>(const std::string& json)> make;
    };

    /// The stored settings of one plug-in.
    struct Parameters {
        void Fields(FieldList& fields) { fields("typeName", typeName)("json", json); }

        static Parameters Serialize(const Integration& plugin) { return {plugin.GetName(), plugin.FieldsAsJson()}; }

        /// None when no kind has that name, or when the text cannot be read (which is logged).
        std::unique_ptr<Integration> Deserialize() const {
            const auto kind = std::ranges::find(*allTypes, typeName, &Kind::typeName);
            if (kind == allTypes->end()) return nullptr;
            try {
                return kind->make(json);
            } catch (const std::exception& failure) {
                Log::Warning("The integration {} cannot be read: {}", typeName, failure.what());
                return nullptr;
            }
        }

        std::string typeName;
        std::string json;
    };

    /// Every kind this build carries: none in the game.
    static inline PerRun<std::vector<Kind>> allTypes;

    /// One of each kind, from its stored settings or else as it comes; those that cannot be made are left out.
    static std::vector<std::unique_ptr<Integration>> MakeAll(const std::vector<Parameters>& stored) {
        std::vector<std::unique_ptr<Integration>> made;
        for (const Kind& kind : *allTypes) {
            const auto settings = std::ranges::find(stored, kind.typeName, &Parameters::typeName);
            auto plugin = settings != stored.end() ? settings->Deserialize() : kind.make("{}");
            if (plugin) made.push_back(std::move(plugin));
        }
        return made;
    }

    virtual ~KitPlugin() = default;

    virtual std::string GetName() const = 0;
    virtual std::string FieldsAsJson() const { return "{}"; }

private:
    // Only the family itself derives from its base.
    KitPlugin() = default;
    friend Integration;
};
