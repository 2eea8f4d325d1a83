/*
 * Records sound requests in place of playing them, so that they can be inspected afterwards. Shots
 * go into a bounded list, while the track and the two gains hold just their latest values.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <string_view>

#include "engine/audio/audio_device.h"

/// Makes no sound, and remembers what would have been heard.
class HeadlessAudio final : public AudioDevice {
public:
    struct Shot {
        std::string clip;
        float gain;
        float pitch;

        friend bool operator==(const Shot&, const Shot&) = default;
    };

    void PlayShot(const std::string& clip, float gain, float pitch) override {
        // At 1000 entries the oldest makes room, so the list never grows beyond that.
        if (shots.size() == rememberedShots) shots.pop_front();
        // The gain is stored as passed, without `shotsGain`.
        shots.push_back({clip, gain, pitch});
    }
    void SetShotsGain(float gain) override { shotsGain = gain; }
    void PlayTrack(const std::string& clip) override { track = clip; }
    void StopTrack() override { track.clear(); }
    void SetTrackGain(float gain) override { trackGain = gain; }

    // Counts only among the remembered shots, so the answer is at most 1000.
    int TimesPlayed(std::string_view clip) const {
        return static_cast<int>(
            std::count_if(shots.begin(), shots.end(), [&](const Shot& shot) { return shot.clip == clip; }));
    }

    std::deque<Shot> shots;  ///< The latest ones, oldest first.
    float shotsGain = 1;
    std::string track;  ///< Empty when none plays.
    float trackGain = 1;

private:
    static constexpr std::size_t rememberedShots = 1000;
};
