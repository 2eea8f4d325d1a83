#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/curve.h"
#include "engine/data/data_node.h"
#include "engine/draw/picture.h"

/// One number over time. A position, scale or colour in a clip file becomes one track for each of its numbers.
struct ClipTrack {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Opacity, Value, Picture, Active, Progress };

    Property property = Property::X;
    std::string path;               ///< of the target below the player's object; empty for that object itself
    std::string valueName;          ///< for `Value`
    Curve curve;                    ///< at least one key
    std::vector<Picture> pictures;  ///< for `Picture`, whose keys are indexes into this
    bool relative = false;          ///< to the target's rest pose
    bool optional = false;          ///< a missing target is no error
    DataPlace place;
};

/// A clip as read from its file. Nothing changes it afterwards, so all its players share it.
struct ClipData {
    static constexpr float shortestLoop = 0.001f;

    std::string name;
    float length = 0;  ///< seconds
    bool loop = false;
    std::string next;  ///< a clip of the same file that follows by itself
    std::string file;  ///< without folder and ending
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< in order of time
};

/// "clips/chips.xml" for "chips".
std::string ClipFilePath(std::string_view file);

/// Throws a `DataError` at the first mistake in the file.
std::vector<ClipData> ReadClipFile(const std::string& file);
