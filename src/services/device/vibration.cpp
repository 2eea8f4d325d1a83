/*
 * Turns the list of clips into a map from name to duration when the object is created, and on Shot
 * looks the name up and passes its duration to the scene's vibrator.
 */
#include "services/device/vibration.h"

#include <stdexcept>

#include "engine/data/fields.h"

void Vibration::Vibrate(std::int64_t /*milliseconds*/) {
    // A device with a vibrator sets vibrationTime here; the late update then hands it over.
}

void Vibration::OnLateUpdate() {
    if (vibrationTime) vibrationTime.reset();
}

void ContentVibration::VibroClip::Fields(FieldList& fields) {
    fields("name", name)("duration", duration);
}

void ContentVibration::Fields(FieldList& fields) {
    fields("clips", clips);
}

void ContentVibration::OnCreate() {
    for (const VibroClip& clip : clips) {
        // The map holds one duration for a name, so a second clip would silently replace the
        // first.
        if (_clips.find(clip.name)) throw std::runtime_error("Two vibrations are called " + clip.name);
        _clips[clip.name] = clip.duration;
    }
}

void ContentVibration::Shot(std::string_view name) {
    const std::int64_t* duration = _clips.find(std::string(name));
    // A name without a clip, or a scene without a vibrator, is passed over quietly.
    if (duration && Vibration::main) Vibration::main->Vibrate(*duration);
}

Names ContentVibration::GetClipNames() const {
    const auto sound = GetComponent<ContentSound>();
    return sound ? sound->GetClipNames() : Names{};
}
