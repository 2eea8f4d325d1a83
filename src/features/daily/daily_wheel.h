#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/draw/picture.h"
#include "shell/pages/popup.h"

class Label;
class RouletteSlot;

/// A wheel of eight slots that turns a few whole turns and a few slots, eased, and then tells which slot stopped
/// under its pointer.
class Roulette final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Decides where the wheel stops, then turns it there. Answers the index in `slots` of that slot, or -1 when it
    /// turns already or would stop on none.
    int Spin();
    bool IsSpinning() const { return spinning.IsRunning(); }

    /// The index in `slots` of the one nearest the pointer, or -1 when none lies within reach.
    int Result() const;
    /// Turns the wheel at once to where that slot lies under the pointer, as a spin leaves it.
    void RestOn(int slot);

    Ref<SceneObject> panel;  ///< What turns.
    int circleMixCount = 3;  ///< The whole turns: at least this,
    int circleMaxCount = 6;  ///< and fewer than this.
    Curve ease;              ///< From 0 to 1; it must end at 1.
    float duration = 1;      ///< Seconds.
    float timeScale = 1;
    Ref<SceneObject> handle;  ///< The pointer.
    std::vector<Ref<RouletteSlot>> slots;
    std::function<void()> onSpinStart = [] {};
    std::function<void(const Ref<RouletteSlot>&)> onSpinEnd = [](const Ref<RouletteSlot>&) {};

private:
    void OnEnable() override;

    Routine Spinning(float to, Ref<RouletteSlot> landing);

    RoutineHandle spinning;
};

/// A prize on the wheel: which kind, its picture and how many.
class RouletteSlot final : public Component {
public:
    void Fields(FieldList& fields) override;

    int index = 0;
    Picture icon;
    int count = 0;
};

/// What has been spun on one local day.
struct DailyWheelRecord {
    std::string date;       ///< "MM/dd/yyyy 00:00:00".
    int recordedCount = 0;  ///< 0 before the free spin, 1 after it, up to 6 after the fifth advert spin.
};

/// The daily wheel: each local day one free spin, then up to five more, each for a rewarded advert. Every spin's prize
/// is decided and granted at its tap, and shown as the wheel stops.
class DailyWheelReward final : public BasePopup {
public:
    static constexpr const char* panelName = "DailyWheelReward";

    using DailyWheelSavedData = DailyWheelRecord;

    /// Whether a spin is left today. Hands out today's record, or a fresh one when the stored one is older or cannot
    /// be read; the fresh one is not stored yet.
    static bool IsDailyWheelAvailable(DailyWheelSavedData& savedData);
    static void Save();
    /// A prize granted at its tap whose turn was cut short, by leaving or by the game's close, waits to be shown.
    static bool HasUnshownPrize();

    static inline PerRun<DailyWheelSavedData> SavedData;
    static constexpr int RewardedMaxCount = 5;
    /// After every spin.
    static inline PerRun<Event<DailyWheelReward&>> onValueChange;

    void Fields(FieldList& fields) override;
    Routine Show() override;
    Routine Hide() override;
    void BtnCloseClicked() override;

    void FreeSpin();
    void AdSpin();
    void Exit();

    bool IsSpining() const { return isSpining; }

    Ref<SceneObject> freeSpin;
    Ref<SceneObject> adSpin;
    Ref<Label> rewardedCountText;
    Ref<SceneObject> rewardItemEffect;  ///< Each has "Root/Icon" and "Root/Counter".
    Ref<SceneObject> rewardCoinEffect;
    Ref<Roulette> roulette;

private:
    void OnCreate() override;
    void OnDisable() override;

    void UpdateButtons() const;
    void HandleWheelStarted();
    void HandleWheelEnded(const Ref<RouletteSlot>& slot);
    static void Grant(int index, int count);
    Routine StartRewardEffect(int index, Picture icon, int count) const;
    void ShowUnshownPrize();
    Routine RestOnceShown(int slot) const;

    bool isSpining = false;
};

/// The wheel's button on the map. It goes once the day's spins are all used, and asks again each time it is shown.
class DailyWheelButton final : public Component {
public:
    void OnClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleWheelSpinEnded(DailyWheelReward& popup);
};
