/*
 * Plays the sound bound to a game event, and stays silent outside a running session if so
 * configured. Vibration comes after the lookup, so an event without a bound sound is not felt
 * either.
 */
#include "board/bindings/content_sound.h"

#include "core/audio/sound_manager.h"
#include "engine/data/fields.h"
#include "rules/session/session_info.h"

void ContentSound::Fields(FieldList& fields) {
    fields("clips", clips)("onlyDuringSession", onlyDuringSession);
}

void ContentSound::Play(std::string_view name) {
    if (onlyDuringSession && !(SessionInfo::current && SessionInfo::current->isPlaying)) return;
    const SoundName* sound = clips.find(std::string(name));
    if (!sound) return;
    ostrel::SoundManager::Shot(*sound);
    if (vibration) vibration->Shot(name);
}

Names ContentSound::GetClipNames() const {
    Names names;
    for (const Ref<ISounded>& user : Owner().GetComponents<ISounded>()) MergeNames(names, user->GetSoundNames());
    return names;
}
