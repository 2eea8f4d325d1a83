#pragma once

#include <string>
#include <vector>

/// Declares the phrases that an object looks up in code, so that a language file can be checked for them.
class ILocalized {
public:
    virtual ~ILocalized() = default;

    virtual std::vector<std::string> RequriedLocalizationKeys() const = 0;
};
