#include "playtest/told_stores.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>

namespace {

/// FNV-1a over each key and its typed value, in the order of the keys.
std::string HashOf(const PrefValues& values) {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&](std::string_view bytes) {
        for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
        hash = (hash ^ 0xFF) * 1099511628211ULL;  // ends the field, so that "ab" + "c" differs from "a" + "bc"
    };
    for (const auto& [key, value] : values) {
        mix(key);
        std::visit(
            [&](const auto& held) {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<Held, std::string>)
                    mix("s" + held);
                else if constexpr (std::is_same_v<Held, int>)
                    mix("i" + std::to_string(held));
                else
                    mix("f" + std::to_string(std::bit_cast<std::uint32_t>(held)));
            },
            value);
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace

PrefValues ToldPrefsStore::Read() {
    held = inner->Read();
    // Each line is flushed at once: a test kills the game between them and reads what came out.
    out << "loaded " << HashOf(held) << '\n' << std::flush;
    return held;
}

void ToldPrefsStore::Write(const PrefChanges& changes) {
    PrefValues next = held;
    for (const auto& [key, value] : changes) {
        if (value)
            next[key] = *value;
        else
            next.erase(key);
    }
    const std::string hash = HashOf(next);
    out << "storing " << hash << '\n' << std::flush;
    inner->Write(changes);
    held = std::move(next);
    out << "stored " << hash << '\n' << std::flush;
}
