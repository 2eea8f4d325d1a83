#pragma once

#include <memory>
#include <ostream>

#include "engine/prefs/prefs_store.h"

/// Passes a profile's reads and writes on, and tells of each: "loaded HASH" for what the start found, "storing HASH"
/// as a write begins and "stored HASH" once it has reached the file. HASH stands for every key and value that the
/// profile then holds, so that whoever kills the game knows what the next start must find: the last stored, or the
/// one being stored at the kill.
class ToldPrefsStore final : public PrefsStore {
public:
    ToldPrefsStore(std::shared_ptr<PrefsStore> inner, std::ostream& out) : inner(std::move(inner)), out(out) {}

    PrefValues Read() override;
    void Write(const PrefChanges& changes) override;

private:
    std::shared_ptr<PrefsStore> inner;
    std::ostream& out;
    PrefValues held;
};
