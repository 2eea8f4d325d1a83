#pragma once

#include "engine/device/device.h"

/// The desktop that the game runs on.
class SdlDevice final : public DeviceInfo {
public:
    SystemLanguage Language() const override;
    std::string Id() const override;
    bool IsDebugBuild() const override;
    bool OpenUrl(const std::string& url) override;
};
