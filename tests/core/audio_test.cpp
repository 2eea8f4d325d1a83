/*
 * Plays effects and music through the game's own audio entry points and reads back what the
 * headless device recorded: the shots, the current track and the gains. The fixture spawns the
 * Audio template and stops game time, so a fade that followed scaled time would never move here.
 * Because requests only start a fade, the music tests let the app run before they look at the
 * track.
 */
#include <gmock/gmock.h>

#include "core/audio/audio_assistant.h"
#include "core/audio/sound_manager.h"
#include "core/audio/sound_name.h"
#include "engine/audio/mixer.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "support/test_app.h"

namespace {

using ostrel::SoundManager;
using Shot = HeadlessAudio::Shot;

class Audio : public testing::Test {
protected:
    Audio() { Start(); }

    /// With the game standing still, which must not stop a fade.
    void Start() {
        app.Spawn("Audio");
        Time::SetScale(0);
    }

    // The gain of a track that has faded in completely, 0.2, against which the tests measure
    // partial fades.
    static constexpr float fullMusic = 0.5f * 0.4f;

    TestApp app;
    // Bound once, so it must stay declared after app, and the device has to outlive app.Restart().
    HeadlessAudio& heard = *app.machine.audio;
};

// Two requests at the same moment reach the device once through the assistant but twice through
// the manager. After 0.05 seconds the same name may sound again.
TEST_F(Audio, OnlyTheAssistantDropsRepeats) {
    for (int i = 0; i < 2; ++i) {
        AudioAssistant::Shot("UIButton");
        SoundManager::Shot("board/crush");
    }
    EXPECT_EQ(heard.TimesPlayed("ui/button"), 1);
    EXPECT_EQ(heard.TimesPlayed("board/crush"), 2);

    app.Run(0.05f);
    AudioAssistant::Shot("UIButton");
    EXPECT_EQ(heard.TimesPlayed("ui/button"), 2);
}

// Names are case sensitive: "goal/complete" is not "Goal/Complete". Both entry points refuse it,
// hence two errors, while the empty and the blank name add neither a shot nor an error.
TEST_F(Audio, ShotsKeepTheirOwnVolumeAndPitchAndUnknownNamesAreSilentButLogged) {
    SoundManager::Shot("Goal/Complete", 0.5f, 2);
    SoundManager::Instance->ShotSFX("Hit", "board/swap", 0, 0.25f);
    for (const char* name : {"", " ", "goal/complete"}) {
        SoundManager::Shot(name);
        AudioAssistant::Shot(name);
    }
    EXPECT_THAT(heard.shots, testing::ElementsAre(Shot{"ui/goal_complete", 0.5f, 2}, Shot{"board/swap", 0.25f, 1}));
    // A name that the data or the code misspells is a fault to see; no name at all is a wish for silence.
    const auto misspelt = testing::HasSubstr("no sound \"goal/complete\"");
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(misspelt, misspelt));
}

TEST_F(Audio, MusicFadesFromTrackToTrack) {
    AudioAssistant::main->PlayMusic("Map");
    app.Run(0.15f);
    EXPECT_NEAR(heard.trackGain, fullMusic / 2, 0.02f);
    app.Run(0.2f);
    AudioAssistant::main->PlayMusic("Map");
    app.Run(0.05f);
    // Exact equality shows that asking again for the playing track does not restart its fade.
    EXPECT_EQ(heard.trackGain, fullMusic);

    AudioAssistant::main->PlayMusic("None");
    app.Run(0.05f);
    // The old track stays on the device until its fade-out has ended; only then is it cleared.
    EXPECT_EQ(heard.track, "music/map");
    EXPECT_NEAR(heard.trackGain, fullMusic / 2, 0.04f);
    app.Run(0.1f);
    EXPECT_EQ(heard.track, "");

    // The last request wins, however quickly they come.
    for (const char* track : {"Map", "Level", "Level2"}) AudioAssistant::main->PlayMusic(track);
    app.Run(0.5f);
    EXPECT_EQ(heard.track, "music/caravan");
    EXPECT_EQ(heard.trackGain, fullMusic);
}

// If silence left "Map" remembered as the current track, the second request would pass for a
// repeat and nothing would play.
TEST_F(Audio, SilenceForgetsTheTrackSoThatItCanComeBack) {
    AudioAssistant::main->PlayMusic("Map");
    app.Run(0.5f);
    AudioAssistant::main->PlayMusic("");  // a page that wants quiet
    app.Run(0.5f);
    EXPECT_EQ(heard.track, "");
    AudioAssistant::main->PlayMusic("Map");
    app.Run(0.5f);
    EXPECT_EQ(heard.track, "music/map");
    EXPECT_EQ(heard.trackGain, fullMusic);
}

TEST_F(Audio, MutingHoldsOverARestartAndSparesTheEffects) {
    AudioAssistant::main->MuteButton();
    app.Restart();
    Start();
    AudioAssistant::main->PlayMusic("Map");
    AudioAssistant::Shot("Buy");
    app.Run(0.5f);
    EXPECT_EQ(heard.track, "");
    EXPECT_EQ(heard.shots.size(), 1u);

    // The second press unmutes. The track asked for during the mute starts without another
    // PlayMusic call.
    AudioAssistant::main->MuteButton();
    app.Run(0.5f);
    EXPECT_EQ(heard.track, "music/map");
}

TEST_F(Audio, ASwitchedOffChannelStaysSilentWhateverPlays) {
    SoundManager::Instance->SetMusicVolume(Mixer::offDecibels);
    AudioAssistant::main->PlayMusic("Map");
    app.Run(0.5f);
    EXPECT_EQ(heard.trackGain, 0);
    EXPECT_EQ(heard.shotsGain, 1);

    SoundManager::Instance->SetMusicVolume(-20);
    SoundManager::Instance->SetEffectVolume(Mixer::offDecibels);
    // Minus 20 decibels is a tenth of the amplitude, so 0.2 becomes 0.02, and it applies without a
    // frame in between.
    EXPECT_FLOAT_EQ(heard.trackGain, fullMusic / 10);
    EXPECT_EQ(heard.shotsGain, 0);
}

struct Noisy final : Component {
    void Fields(FieldList& fields) override { fields("sounds", sounds)("clip", clip); }

    std::vector<SoundName> sounds;
    AudioClip clip;
};

// Define accepts the faulty templates and Spawn throws. The expected positions are lines within
// the text below, so its line breaks matter.
TEST_F(Audio, AMisspeltSoundInATemplateNamesItsLine) {
    ComponentTypes::Current().Add<Noisy>();
    app.Define(R"(<template name="Good"><Noisy sounds="UIButton, board/swap" clip="ui/coin"/></template>
                  <template name="Sound"><Noisy sounds="board/swop"/></template>
                  <template name="Clip"><Noisy clip="UIButton"/></template>)");
    app.Spawn("Good");
    EXPECT_THAT([&] { app.Spawn("Sound"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("test.xml:2")));
    EXPECT_THAT([&] { app.Spawn("Clip"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("test.xml:3")));
}

}  // namespace
