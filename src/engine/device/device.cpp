/*
 * Answers questions about the device by asking the current platform, and those about the product
 * from constants. Web addresses are checked before they are handed on.
 */
#include "engine/device/device.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform.h"

namespace {

bool IsWebAddress(const std::string& url) {
    // Covers the space and the control characters below it. Taken as unsigned, the bytes of
    // non-ASCII letters are not mistaken for these.
    const auto isBlank = [](unsigned char byte) { return byte <= ' '; };
    return (url.starts_with("https://") || url.starts_with("http://")) && std::ranges::none_of(url, isBlank);
}

}  // namespace

SystemLanguage Device::Language() {
    return Platform::Current().device->Language();
}

std::string Device::Id() {
    return Platform::Current().device->Id();
}

std::string Device::ProductName() {
    return "Ombrelia";
}

std::string Device::CompanyName() {
    return "Velmora";
}

std::string Device::Version() {
    return OMBRELIA_VERSION;
}

bool Device::IsDebugBuild() {
    return Platform::Current().device->IsDebugBuild();
}

bool Device::OpenUrl(const std::string& url) {
    if (url.empty()) return false;
    if (IsWebAddress(url) && Platform::Current().device->OpenUrl(url)) return true;
    Log::Warning("\"{}\" cannot be opened as a web page", url);
    return false;
}
