/*
 * Plays one-shots on a fixed set of mixer channels and a single looping track, all mixed as
 * floats. A one-shot is decoded and repitched once, then kept in a map under its clip and pitch,
 * and the mixer plays straight from that memory. The finished mix passes through the limiter on
 * SDL's audio thread, so the limiter and the decoded samples must outlive the open device. If no
 * device opens, a silent one takes its place.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "platform/headless/headless_audio.h"
#include "platform/sdl/samples.h"

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int voiceCount = 24;

/// Copies of a sound that start closer together than this are heard as one, only louder: thirty gems crushed in one
/// frame get one voice.
constexpr Uint64 fusionMilliseconds = 30;

int MixerVolume(float gain) {
    // A gain of 0.5 gives 64 of SDL_mixer's 128 steps, and gains outside 0 to 1 are clamped.
    return RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME);
}

/// A clip decoded at one pitch.
struct Sound {
    std::vector<float> samples;
    // The vector must not be resized once this points into it.
    Mix_Chunk chunk{};  ///< Borrows `samples`.
    Uint64 nextStart = 0;
};

class SdlAudio final : public AudioDevice {
public:
    explicit SdlAudio(std::string dataFolder) : dataFolder(std::move(dataFolder)) {
        Mix_AllocateChannels(voiceCount);
        // The callback keeps the address of `limiter`, so this object must stay where it is; hence
        // no copying.
        Mix_SetPostMix(
            [](void* limiter, Uint8* bytes, int size) {
                // SDL counts bytes. The cast holds because the device was opened with float
                // samples.
                static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
            },
            &limiter);
    }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    ~SdlAudio() override {
        StopTrack();
        // Closing the device stops the callback and all channels before the members they read are
        // destroyed.
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayShot(const std::string& clip, float gain, float pitch) override {
        Sound& sound = Decoded(clip, pitch);
        const Uint64 now = SDL_GetTicks64();
        if (sound.samples.empty() || now < sound.nextStart) return;
        // Counted from the last copy that started, for one clip at one pitch: of calls at 0, 20
        // and 40 ms, the first and third play.
        sound.nextStart = now + fusionMilliseconds;

        int voice = Mix_GroupAvailable(-1);
        // With every channel busy, the one that has played longest is cut off for the new sound.
        if (voice < 0) voice = std::max(0, Mix_GroupOldest(-1));
        // A channel keeps the volume of its previous sound, so this is set before playing.
        Mix_Volume(voice, MixerVolume(gain));
        Mix_PlayChannel(voice, &sound.chunk, 0);
    }

    void SetShotsGain(float gain) override { Mix_MasterVolume(MixerVolume(gain)); }

    void PlayTrack(const std::string& clip) override {
        StopTrack();
        // The track is then played with -1 loops, which repeats it until it is stopped.
        track = Mix_LoadMUS(FileOf(clip).c_str());
        if (!track || Mix_PlayMusic(track, -1) != 0) ReportUnplayable(clip);
    }

    void StopTrack() override {
        // Clearing the pointer makes a second stop harmless, as when `PlayTrack` and the
        // destructor call this with nothing loaded.
        if (track) Mix_FreeMusic(std::exchange(track, nullptr));
    }

    void SetTrackGain(float gain) override { Mix_VolumeMusic(MixerVolume(gain)); }

private:
    std::string FileOf(const std::string& clip) const { return dataFolder + "/audio/" + clip + ".ogg"; }

    void ReportUnplayable(const std::string& clip) const {
        Log::Error("{} cannot be played: {}", FileOf(clip), Mix_GetError());
    }

    /// Without samples when the file is unreadable, which is reported once.
    Sound& Decoded(const std::string& clip, float pitch) {
        // Whole percents, so that a gliding pitch cannot fill the memory with copies.
        const int percent = std::clamp(RoundToInt(pitch * 100), 25, 400);
        // The entry is made before loading, so an unreadable clip stays as an empty sound and is
        // not tried again. Map nodes do not move, which keeps returned references and playing
        // chunks valid.
        const auto [entry, added] = sounds.try_emplace({clip, percent});
        Sound& sound = entry->second;
        if (!added) return sound;

        Mix_Chunk* file = Mix_LoadWAV(FileOf(clip).c_str());
        if (!file) {
            ReportUnplayable(clip);
            return sound;
        }
        // `Mix_LoadWAV` has already converted the clip to the device's rate, channels and float
        // format. At 100 percent the pitch is exactly 1 and the samples are simply copied.
        sound.samples = Repitched({reinterpret_cast<float*>(file->abuf), file->alen / sizeof(float)}, percent / 100.0);
        Mix_FreeChunk(file);
        sound.chunk = {.abuf = reinterpret_cast<Uint8*>(sound.samples.data()),
                       .alen = static_cast<Uint32>(sound.samples.size() * sizeof(float)),
                       .volume = MIX_MAX_VOLUME};
        return sound;
    }

    std::string dataFolder;
    std::map<std::pair<std::string, int>, Sound> sounds;
    Mix_Music* track = nullptr;
    Limiter limiter;  ///< Belongs to the audio thread.
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio(const std::string& dataFolder) {
    // Mixed as floats, so that a sum beyond full scale reaches the limiter unclipped.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The final 0 allows no change of format: SDL converts for the hardware, and the mix stays
        // stereo floats as the casts expect.
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, bufferFrames, nullptr, 0) == 0)
            return std::make_unique<SdlAudio>(dataFolder);
        // No `SdlAudio` exists to undo the initialisation in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("There is no sound device, so the game is silent.");
    return std::make_unique<HeadlessAudio>();
}
