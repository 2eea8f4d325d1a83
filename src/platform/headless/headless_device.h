#pragma once

#include <vector>

#include "engine/device/device.h"

/// A device whose facts are whatever a test sets, and which only notes the addresses it is asked to open.
class HeadlessDevice final : public DeviceInfo {
public:
    SystemLanguage Language() const override { return language; }
    std::string Id() const override { return id; }
    bool IsDebugBuild() const override { return debugBuild; }

    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }

    SystemLanguage language = SystemLanguage::English;
    std::string id = "headless";
    bool debugBuild = false;
    std::vector<std::string> openedUrls;
};
