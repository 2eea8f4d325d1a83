#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"

/// Counts the player's sittings of a day, and tells whether the map is being entered for the first time in a day.
class SessionRecoder final : public Component {
public:
    static inline Ref<SessionRecoder> Instance;
    /// Five minutes away count as a new sitting.
    static constexpr std::int64_t TIME_OUT = 300;
    static inline PerRun<Event<>> onSessionTimeout;

    /// Stamps the end of a visit to the map.
    static void RecordMainScene();
    /// True unless the map was last left less than a day ago.
    static bool IsFirstEnterMainSceneOnToday();

    std::int64_t latestSessionDate = 0;  ///< Unix seconds
    std::int64_t leaveApplicationDate = 0;
    int SessionCount = 0;
    bool leavedApp = false;

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};

/// Shows a stored number on the slider beside it.
class SliderValueFromMemory final : public Component {
public:
    void Fields(FieldList& fields) override;

    std::string key;

private:
    void OnEnable() override;
};
