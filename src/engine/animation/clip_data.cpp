/*
 * Turns a clip file into checked ClipData. ReadClipFile takes the clips one by one through
 * ReadClip, which passes each child to ReadEvent or ReadTracks; the latter splits an element into
 * tracks of single numbers by way of ReadKeys, ReadKey and ReadValue. Eases are inherited: the
 * clip's is the default for its tracks, and a track's for its keys. Checks that need the whole
 * file, such as whether a following clip exists, come last.
 */
#include "engine/animation/clip_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/fields.h"

namespace {

using Property = ClipTrack::Property;

/// An element of a clip, and the tracks that it stands for.
struct TrackKind {
    std::string_view element;
    Property first;
    // ReadKeys counts up from `first`, so the order of ClipTrack::Property matters: "color" with 4
    // stands for Red, Green, Blue and Opacity.
    int count = 1;  // of consecutive properties
};

constexpr TrackKind trackKinds[] = {
    {"position", Property::X, 2},
    {"x", Property::X},
    {"y", Property::Y},
    {"rotation", Property::Rotation},
    {"scale", Property::ScaleX, 2},
    {"scale-x", Property::ScaleX},
    {"scale-y", Property::ScaleY},
    {"color", Property::Red, 4},
    {"opacity", Property::Opacity},
    {"value", Property::Value},
    {"picture", Property::Picture},
    {"active", Property::Active},
    {"drive", Property::Progress},
};

/// One "time: value easing" of a track.
struct KeyText {
    float time;
    std::string_view value;
    Ease ease;
};

const TrackKind& KindOf(const DataNode& node) {
    for (const TrackKind& kind : trackKinds)
        if (kind.element == node.name) return kind;
    throw DataError(node.place, fmt::format("a clip has no <{}>", node.name));
}

void ReadAttributes(const DataNode& node, const FieldList& fields) {
    // Leaves out the text and the children, which the callers deal with themselves.
    fields.Read({.name = node.name, .attributes = node.attributes, .place = node.place}, {});
}

KeyText ReadKey(std::string_view text, Ease ease) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) ThrowUnexpected(text, "a key such as \"0.5: 1 out\"");
    std::string_view value = Trimmed(text.substr(colon + 1));
    // A last word is an ease only if it begins with a letter and follows another word. "0.5: 1
    // out" gives the value "1" and the ease "out", "0: 1 2" keeps both numbers, and in "0: none"
    // the single word is the value.
    if (const auto words = Words(value);
        words.size() > 1 && (std::isalpha(static_cast<unsigned char>(words.back()[0])) != 0)) {
        ease = ParseEnum<Ease>(words.back());
        value = Trimmed(value.substr(0, value.size() - words.back().size()));
    }
    return {ParseFloat(text.substr(0, colon)), value, ease};
}

/// The numbers of one key, one for each track of the kind.
std::vector<float> ReadValue(std::string_view text, const TrackKind& kind, ClipTrack& track) {
    if (kind.first == Property::Active) return {ParseBool(text) ? 1.0f : 0.0f};
    if (kind.first == Property::Picture) {
        // The key's number is the index of its picture: the third key gets 2, even if it names a
        // picture used before.
        track.pictures.push_back(text == "none" ? Picture() : Picture::Named(text));
        return {static_cast<float>(track.pictures.size() - 1)};
    }
    if (kind.first == Property::Red) {
        const Color color = FieldCodec<Color>::Parse(text);
        return {color.r, color.g, color.b, color.a};
    }
    if (kind.count == 1) return {ParseFloat(text)};
    const Vec2 pair = FieldCodec<Vec2>::Parse(text);
    return {pair.x, pair.y};
}

/// `track` holds the element's attributes, which all its tracks share.
std::vector<ClipTrack> ReadKeys(std::string_view text, const TrackKind& kind, ClipTrack track, Ease ease, float delay) {
    // These values cannot be blended: halfway between pictures 0 and 2 lies picture 1. Step
    // therefore replaces any ease that a key names.
    const bool jumps = kind.first == Property::Active || kind.first == Property::Picture;
    std::vector<Curve> curves(kind.count);
    float latest = 0;
    for (const std::string_view keyText : Split(text, ";\n")) {
        const KeyText key = ReadKey(keyText, ease);
        // `latest` starts at 0, so a negative first time is refused as well. Two keys at the same
        // time are accepted.
        if (key.time < std::exchange(latest, key.time)) ThrowUnexpected(keyText, "later than the key before it");
        const std::vector<float> numbers = ReadValue(key.value, kind, track);
        for (int i = 0; i < kind.count; ++i)
            curves[i].keys.push_back({delay + key.time, numbers[i], jumps ? Ease::Step : key.ease});
    }
    if (curves[0].keys.empty()) throw std::invalid_argument("a track needs at least one key");

    std::vector<ClipTrack> tracks;
    for (int i = 0; i < kind.count; ++i) {
        track.property = static_cast<Property>(static_cast<int>(kind.first) + i);
        track.curve = std::move(curves[i]);
        tracks.push_back(track);
    }
    // Colours that are all opaque leave the opacity to a track of its own.
    const auto isOpaque = [](const Curve::Key& key) { return key.value == 1; };
    if (kind.first == Property::Red && std::ranges::all_of(tracks.back().curve.keys, isOpaque)) tracks.pop_back();
    return tracks;
}

void ReadTracks(const DataNode& node, Ease ease, ClipData& clip) {
    const TrackKind& kind = KindOf(node);
    ClipTrack track{.place = node.place};
    std::vector<std::string> paths{""};
    float delay = 0;
    float stagger = 0;
    FieldList fields;
    fields("of", paths)("ease", ease)("delay", delay)("stagger", stagger);
    fields("relative", track.relative)("optional", track.optional);
    if (kind.first == Property::Value) fields("name", track.valueName);
    ReadAttributes(node, fields);
    if (!node.children.empty()) throw DataError(node.place, "a track holds only keys");

    // An `of` that lists nothing means the player's own object, as "." does.
    if (paths.empty()) paths.emplace_back();
    for (const std::string& path : paths) {
        track.path = path == "." ? "" : path;
        // The text is read anew for each path, because the delay goes into the key times. ReadKeys
        // does not know the element's place, so it runs under Blame.
        for (ClipTrack& read : node.place.Blame([&] { return ReadKeys(node.text, kind, track, ease, delay); }))
            clip.tracks.push_back(std::move(read));
        // With a delay of 0.2 and a stagger of 0.1, three paths start at 0.2, 0.3 and 0.4.
        delay += stagger;
    }
}

void ReadEvent(const DataNode& node, std::vector<ClipEvent>& events) {
    ClipEvent event{.name = node.Require("name").value};
    FieldList()("at", event.time)("name", event.name)("argument", event.argument).Read(node, {});
    if (event.time < 0) throw DataError(node.place, "an event cannot come before its clip");
    // Goes in after events of the same time, so that these keep the order of the file.
    events.insert(std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time), event);
}

ClipData ReadClip(const DataNode& node) {
    if (node.name != "clip") throw DataError(node.place, fmt::format("expected <clip>, not <{}>", node.name));
    ClipData clip{.name = node.Require("name").value};
    Ease ease = Ease::Linear;
    ReadAttributes(node, FieldList()("name", clip.name)("length", clip.length)("loop", clip.loop)("next", clip.next)(
                             "ease", ease));

    for (const DataNode& child : node.children) {
        if (child.name == "event")
            ReadEvent(child, clip.events);
        else
            ReadTracks(child, ease, clip);
    }
    // The written length can extend a clip but not cut it: with length 1 and a last key at 1.5 the
    // clip lasts 1.5. Looking at the last key is enough, because ReadKeys insists on rising times.
    for (const ClipTrack& track : clip.tracks) clip.length = std::max(clip.length, track.curve.keys.back().time);
    if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);

    // ClipPlayer::Advance goes on for as long as it reaches ends, so a loop or a circle of clips
    // without length would hold it forever.
    if (clip.length < ClipData::shortestLoop && (clip.loop || !clip.next.empty()))
        throw DataError(node.place, "a clip that loops or leads on to another needs a length");
    return clip;
}

}  // namespace

std::string ClipFilePath(std::string_view file) {
    return fmt::format("clips/{}.xml", file);
}

std::vector<ClipData> ReadClipFile(const std::string& file) {
    const DataNode root = DataNode::Load(ClipFilePath(file), "clips");
    std::vector<ClipData> clips;
    clips.reserve(root.children.size());
    for (const DataNode& node : root.children) clips.push_back(ReadClip(node));

    const auto countNamed = [&](const std::string& name) { return std::ranges::count(clips, name, &ClipData::name); };
    // A second pass, since `next` may name a clip further down the file. Clip i comes from child
    // i, which supplies the place for errors.
    for (size_t i = 0; i < clips.size(); ++i) {
        ClipData& clip = clips[i];
        const DataPlace& place = root.children[i].place;
        clip.file = file;
        if (countNamed(clip.name) > 1) throw DataError(place, fmt::format("two clips are named \"{}\"", clip.name));
        if (!clip.next.empty() && countNamed(clip.next) == 0)
            throw DataError(place, fmt::format("this file has no clip \"{}\"", clip.next));
    }
    return clips;
}
