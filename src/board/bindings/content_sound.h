#pragma once

#include <string>
#include <string_view>

#include "board/bindings/named_events.h"
#include "core/audio/sound_name.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

/// A component beside a `ContentSound` that makes its events felt as well as heard.
struct IContentVibration {
    virtual ~IContentVibration() = default;
    virtual void Shot(std::string_view name) = 0;
};

/// Lets the template decide which sound, if any, answers an event of the game.
class ContentSound final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Play(std::string_view name);

    /// The names that the object's components say they play: sorted, each once.
    Names GetClipNames() const;

    /// In data: <clips Destroying="board/crush"/>, which adds to the bindings of the template that is extended.
    OrderedMap<std::string, SoundName> clips;
    bool onlyDuringSession = true;  ///< Silent unless a level is being played.

private:
    void OnCreate() override { vibration = GetComponent<IContentVibration>(); }

    Ref<IContentVibration> vibration;
};
