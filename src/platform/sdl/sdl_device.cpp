/*
 * Answers questions about the desktop through SDL and the system: its language, a stable hashed
 * identifier, the kind of build, and the opening of links.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace {

/// FNV-1a, which unlike `std::hash` is the same in every build.
std::uint64_t Digest(std::string_view text) {
    std::uint64_t digest = 0xcbf29ce484222325;
    // The byte must be unsigned, since a negative `char` would be widened with set high bits and
    // alter the digest.
    for (const unsigned char byte : text) digest = (digest ^ byte) * 0x100000001b3;
    return digest;
}

SystemLanguage LanguageOf(std::string_view code) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> codes[] = {{"en", English}, {"fr", French},   {"de", German},
                                                                     {"it", Italian}, {"ja", Japanese}, {"ko", Korean},
                                                                     {"es", Spanish}};
    for (const auto& [known, language] : codes)
        if (known == code) return language;
    return Unknown;
}

}  // namespace

SystemLanguage SdlDevice::Language() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Only the most preferred language counts: if it is not in the table the answer is `Unknown`,
    // even when the second choice is. A list can end at its first entry, with a null language.
    const SystemLanguage language =
        locales && locales->language ? LanguageOf(locales->language) : SystemLanguage::Unknown;
    SDL_free(locales);
    return language;
}

std::string SdlDevice::Id() const {
    std::string machine;
    // Without a readable machine file the host's numeric id stands in. Changing the source, the
    // prefix or the digest gives machines new identifiers.
    if (!(std::ifstream("/etc/machine-id") >> machine)) machine = std::to_string(gethostid());
    // The machine's own identifier must not leave it.
    return fmt::format("{:016x}", Digest("ombrelia " + machine));
}

bool SdlDevice::IsDebugBuild() const {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool SdlDevice::OpenUrl(const std::string& url) {
    // Success means that the request was handed on, not that a page was shown.
    return SDL_OpenURL(url.c_str()) == 0;
}
