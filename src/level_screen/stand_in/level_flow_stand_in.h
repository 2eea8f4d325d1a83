#pragma once

#include "engine/scene/component.h"
#include "level_screen/level_flow.h"

/// Runs levels in the scene "LevelScreen", where the level screen is tried on its own: it starts, restarts and leaves
/// levels, opens the goal preview as a board stands, keeps the plays in the profile and gates interstitial adverts.
/// The game scene has its own level flow, which does all this behind its screen transition.
class LevelFlowStandIn final : public Component, public ILevelFlow {
public:
    void StartLevel(int levelNum) override;
    void StartLevel(const LevelDesign& design) override;
    void RestartLevel() override;
    void BackToMain() override;
    void ShowFullScreenAd(int limitedLevel) override;
    int FailCount() const override { return failCount; }
    void SetFailCount(int count) override { failCount = count; }

    /// More than this many seconds of game time apart.
    static constexpr double advertInterval = 100;

private:
    void OnCreate() override;

    void OnLevelCreated();
    Routine OnLevelEnter();

    int failCount = 0;
    bool isLoadingLevel = false;
    int levelEntries = 0;
    double recordGameTime = 0;
};
