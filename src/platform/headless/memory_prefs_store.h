#pragma once

#include <functional>
#include <stdexcept>

#include "engine/prefs/prefs_store.h"

/// Preferences that last as long as this object: a throw-away profile.
class MemoryPrefsStore final : public PrefsStore {
public:
    PrefValues Read() override { return values; }

    void Write(const PrefChanges& changes) override {
        if (full) throw std::runtime_error("the store is full");
        for (const auto& [key, value] : changes) {
            if (value)
                values[key] = *value;
            else
                values.erase(key);
        }
        if (onWritten) onWritten(values);
    }

    PrefValues values;  ///< What has been flushed.
    bool full = false;  ///< Makes every write fail.
    /// Hears what is stored after each write: what a stop at that moment would leave.
    std::function<void(const PrefValues&)> onWritten;
};
