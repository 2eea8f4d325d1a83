#pragma once

#include <string>
#include <string_view>

#include "core/singletons.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"

class ClipPlayer;
class Label;
struct ScoreBonus;

/// The praise over the board for a notable move. The rule's `ScoreBonus` of the same name gives its text and points.
class Feedback final : public Velmora::GameCore::SceneSingleton<Feedback> {
public:
    /// Every praise that is asked for, whether or not the rule has a text for it.
    static inline PerRun<Event<const std::string&>> OnPlayFeedback;

    void Fields(FieldList& fields) override;

    static void Play(std::string_view name);
    /// Adds the points; while a praise still shows, only those.
    Routine Playing(ScoreBonus bonus);

    Ref<ClipPlayer> animation;
    Ref<Label> text;

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// The warning as the player enters the last five moves. Activating it plays it; it then hides itself.
class MoveCountWarnningEffect final : public Component {
public:
    /// Set while a warning is owed no more: until the moves rise above five again.
    static inline PerRun<bool> IsStarted;

    void Fields(FieldList& fields) override;

    void Play();
    Routine Logic();

    AudioClip appearAudio;
    AudioClip count5Aduio;

private:
    void OnEnable() override { Play(); }
};
