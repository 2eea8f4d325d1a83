#pragma once

#include <string_view>

/// A component with numbers of its own that clips may move, such as the fill of a bar.
class IAnimatable {
public:
    /// The member that a `<value name="...">` track writes, or null. An `<opacity>` track asks for "opacity".
    virtual float* AnimatedValue(std::string_view name) = 0;

protected:
    ~IAnimatable() = default;
};

/// A component that a clip's `<drive>` track runs from progress 0 to 1, which makes the clip a sequence of tweens.
class ISequenceClip {
public:
    /// When the whole sequence starts, which may be well before this stretch of it.
    virtual void OnSequenceStart() {}
    virtual void OnSequenceFrame(float progress) = 0;
    /// When the whole sequence ends or is cut short.
    virtual void OnSequenceStop() {}

protected:
    ~ISequenceClip() = default;
};
