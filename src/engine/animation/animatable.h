#pragma once

#include <string_view>

struct Color;
class Picture;

/// How a component opens its own state to clips. Each method answers the address of a member, or null for what the
/// component does not have; a clip then writes there directly, so the member must need no setter.
class IAnimatable {
public:
    /// For `<value name="...">` tracks. An `<opacity>` track asks for "opacity" before it falls back on the colour.
    virtual float* AnimatedValue(std::string_view /*name*/) { return nullptr; }
    virtual Color* AnimatedColor() { return nullptr; }
    virtual Picture* AnimatedPicture() { return nullptr; }

protected:
    ~IAnimatable() = default;
};
