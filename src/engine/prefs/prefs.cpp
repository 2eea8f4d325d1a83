/*
 * Holds the player's preferences in memory and hands changes to the platform's store in batches.
 * The getters answer from `values`, a copy of what the store held. The setters and deletions alter
 * that copy at once and note the same change in `unwritten`, which `Flush` writes out and then
 * empties.
 */
#include "engine/prefs/prefs.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/platform.h"
#include "engine/prefs/prefs_store.h"

namespace {

struct Cache {
    PrefValues values = Platform::Current().prefs->Read();
    // Holds the last change to each key, so a key set three times between two flushes is written
    // once.
    PrefChanges unwritten;
    int held = 0;  // the `OneWrite`s alive
};

PerRun<Cache> cache;

template <class T>
T Get(std::string_view key, T fallback) {
    // A stored int 3 read as a float gives the fallback and not 3.0, since `get_if` answers null
    // for any other type.
    const auto entry = cache->values.find(key);
    const T* value = entry == cache->values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const PrefValue& value) {
    const auto [entry, isNew] = cache->values.try_emplace(std::string(key));
    // `try_emplace` gives a new key the int 0, so without `isNew` a first `SetInt(key, 0)` would
    // look unchanged and never be written. The comparison includes the type: float 1 replaces int
    // 1.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    cache->unwritten[entry->first] = value;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Prefs::Has(std::string_view key) {
    return cache->values.contains(key);
}

void Prefs::Delete(std::string_view key) {
    const std::string name(key);
    // Replaces a pending new value by a deletion mark. An absent key leaves no mark.
    if (cache->values.erase(name) > 0) cache->unwritten[name].reset();
}

void Prefs::DeleteAll() {
    // Must come before the clearing, which loses the keys. Keys deleted earlier already have their
    // marks.
    for (const auto& [key, value] : cache->values) cache->unwritten[key].reset();
    cache->values.clear();
}

void Prefs::Flush() {
    try {
        if (cache->held > 0 || cache->unwritten.empty()) return;
        Platform::Current().prefs->Write(cache->unwritten);
        // Not reached when `Write` throws, so the changes stay for the next flush.
        cache->unwritten.clear();
    } catch (const std::exception& error) {
        Log::Error("The preferences were not saved, and will be tried again: {}", error.what());
    }
}

Prefs::OneWrite::OneWrite() {
    ++cache->held;
}

Prefs::OneWrite::~OneWrite() {
    // With nested holders only the outermost brings the count to 0 and flushes.
    if (--cache->held == 0) Flush();
}
