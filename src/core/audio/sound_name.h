#pragma once

#include <string>
#include <string_view>

/// The name of a sound that `ostrel::SoundManager` can play. As a field it is checked when its template is loaded,
/// where a plain text with a slip in it would just be silent.
struct SoundName {
    std::string text;

    operator std::string_view() const { return text; }
    friend bool operator==(const SoundName&, const SoundName&) = default;
};

template <class T>
struct FieldCodec;

/// "" is no sound.
template <>
struct FieldCodec<SoundName> {
    static SoundName Parse(std::string_view text);
};
