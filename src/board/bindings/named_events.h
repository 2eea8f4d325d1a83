#pragma once

#include <string>
#include <vector>

using Names = std::vector<std::string>;

/// Keeps the list sorted, with each name once.
void MergeNames(Names& sorted, const Names& more);

/// Lists the event names that an object plays through its `ContentAnimator`. A template binds only those it needs.
struct IAnimated {
    virtual ~IAnimated() = default;
    virtual Names GetAnimationNames() const = 0;
};

/// Likewise for its `ContentSound`.
struct ISounded {
    virtual ~ISounded() = default;
    virtual Names GetSoundNames() const = 0;
};
