#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ClipData;

template <class T>
struct FieldCodec;

/// A marker: a moment of a clip at which code is told something.
struct ClipEvent {
    std::string name;
    std::string argument;
    float time = 0;
};

/// A cheap handle to a keyframe clip, or to none. See docs/clips.md.
class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::shared_ptr<const ClipData> data) : data(std::move(data)) {}

    /// "chips/Awake" is the clip "Awake" of data/clips/chips.xml. Throws when there is none or its file is faulty.
    static AnimationClip Named(std::string_view id);
    /// Every clip of data/clips/<file>.xml, in order.
    static const std::vector<AnimationClip>& InFile(std::string_view file);

    explicit operator bool() const { return data != nullptr; }

    /// Without its file: the name by which a player knows it. Empty for no clip.
    const std::string& Name() const;
    /// In seconds; 0 for no clip.
    float Length() const;
    /// The clip that follows this one by itself, if any.
    AnimationClip Next() const;

    const ClipData& Data() const { return *data; }

    friend bool operator==(const AnimationClip&, const AnimationClip&) = default;

private:
    std::shared_ptr<const ClipData> data;
};

/// The clips that a template gives its player, shared by all its copies.
class ClipSet {
public:
    ClipSet() = default;
    /// Whole files and single clips, parted by commas or blanks: "chips, popups/Show".
    explicit ClipSet(std::string_view names);

    const std::vector<AnimationClip>& All() const;

private:
    std::shared_ptr<const std::vector<AnimationClip>> clips;
};

/// A clip's id, or "" for none.
template <>
struct FieldCodec<AnimationClip> {
    static AnimationClip Parse(std::string_view id) { return id.empty() ? AnimationClip() : AnimationClip::Named(id); }
};

template <>
struct FieldCodec<ClipSet> {
    static ClipSet Parse(std::string_view names) { return ClipSet(names); }
};
