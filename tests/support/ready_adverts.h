#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/kit/advertising.h"

/// An advert network of the kit that always has an advert, and has it watched at once.
class ReadyAdverts final : public IAdIntegration {
public:
    bool IsReady(AdType) override { return true; }
    void Show(AdType, std::function<void()> onComplete) override { onComplete(); }
    std::string GetZoneID(AdType) const override { return "zone"; }
    std::string GetAppID() const override { return "app"; }
    std::string GetName() const override { return "Ready"; }

    /// Lets the next advert controller to start make one.
    static void Carry() {
        IAdIntegration::allTypes->push_back(
            {"Ready", [](const std::string&) { return std::make_unique<ReadyAdverts>(); }});
    }
};
