#pragma once

#include <string>
#include <string_view>

enum class SystemLanguage {
    Unknown = 0,
    English = 10,
    French = 11,
    German = 12,
    Italian = 13,
    Japanese = 14,
    Korean = 23,
    Spanish = 24
};

constexpr std::string_view EnumNames(SystemLanguage) {
    return "Unknown English=10 French German Italian Japanese Korean=23 Spanish";
}

/// What the platform knows of the machine that the game runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    virtual SystemLanguage Language() const = 0;
    virtual std::string Id() const = 0;
    virtual bool IsDebugBuild() const = 0;

    /// Hands a web address to the browser; false when that failed.
    virtual bool OpenUrl(const std::string& url) = 0;
};

/// Facts about the device and this build of the game.
struct Device {
    static SystemLanguage Language();

    /// The same on every run on this machine, and of no use outside the game.
    static std::string Id();

    static std::string ProductName();
    static std::string CompanyName();
    static std::string Version();
    static bool IsDebugBuild();

    /// Shows a web page. An empty address does nothing, and one that is not plainly http(s) is refused with a warning.
    static bool OpenUrl(const std::string& url);
};
