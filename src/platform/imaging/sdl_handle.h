#pragma once

#include <memory>

template <auto release>
struct SdlRelease {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something that SDL made, and gives it back with `release`.
template <class T, auto release>
using SdlHandle = std::unique_ptr<T, SdlRelease<release>>;
