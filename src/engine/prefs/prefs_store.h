#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The new value of each changed key; none for a deleted key.
using PrefChanges = std::map<std::string, std::optional<PrefValue>>;

/// Where the preferences rest between runs.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual PrefValues Read() = 0;

    /// Stores all of the changes, or throws and stores none.
    virtual void Write(const PrefChanges& changes) = 0;
};
