#pragma once

#include <optional>

#include "engine/base/per_run.h"
#include "engine/data/fields.h"

/// The record in `data/settings/<T::fileName>.xml`, read at its first use in a run. A test may change it.
template <Record T>
T& ServiceSettings() {
    static PerRun<std::optional<T>> settings;
    if (!*settings) settings = LoadSettings<T>(T::fileName);
    return **settings;
}
