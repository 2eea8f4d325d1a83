#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/bindings/content_sound.h"
#include "core/singletons.h"

/// The device's vibrator. This build has none, so a request goes no further than here.
class Vibration final : public SceneSingleton<Vibration> {
public:
    void Vibrate(std::int64_t milliseconds);

protected:
    void OnLateUpdate() override;

private:
    std::optional<std::int64_t> vibrationTime;  ///< Pending until the end of the frame.
};

/// Makes a content's sounds felt: each clip gives a vibration to the sound of its name.
class ContentVibration final : public Component, public IContentVibration {
public:
    struct VibroClip {
        void Fields(FieldList& fields);
        friend bool operator==(const VibroClip& a, const VibroClip& b) { return a.name == b.name; }

        std::string name;
        std::int64_t duration = 0;  ///< Milliseconds.
    };

    void Fields(FieldList& fields) override;

    void Shot(std::string_view name) override;

    /// The names that the sounds of this object answer to, from which the clips take theirs.
    Names GetClipNames() const;

    std::vector<VibroClip> clips;

protected:
    void OnCreate() override;

private:
    OrderedMap<std::string, std::int64_t> _clips;
};
