#pragma once

#include <string>
#include <string_view>

/// A handle to a sound or a piece of music, or to none.
class AudioClip {
public:
    AudioClip() = default;

    /// A clip built from data/audio, such as "board/crush". Throws when there is none.
    static AudioClip Named(std::string_view name);

    /// No clip when there is none of that name.
    static AudioClip Find(std::string_view name);

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }

    friend bool operator==(const AudioClip&, const AudioClip&) = default;

private:
    std::string name;
};

template <class T>
struct FieldCodec;

/// Its name; "" is none.
template <>
struct FieldCodec<AudioClip> {
    static AudioClip Parse(std::string_view text) { return text.empty() ? AudioClip() : AudioClip::Named(text); }
};
