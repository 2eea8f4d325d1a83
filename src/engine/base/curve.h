#pragma once

#include <string_view>
#include <vector>

/// How a motion spends its time. `Back` overshoots, `Elastic` swings, `Bounce` bounces and `Step` jumps at the end.
enum class Ease {
    Linear,
    Step,
    In,
    Out,
    InOut,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    InSine,
    OutSine,
    InOutSine,
};

constexpr std::string_view EnumNames(Ease) {
    return "linear step in out in-out in-cubic out-cubic in-out-cubic in-back out-back in-out-back out-elastic "
           "out-bounce in-sine out-sine in-out-sine";
}

/// The way made at time `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

/// A function drawn through a few keys, level before the first and after the last.
///
/// In data it is an easing from 0 to 1, "out-back", or keys, each with the easing of the way to it:
/// "0: 0; 0.3: 1.2 out; 1: 1".
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    /// By ascending time. With none, the curve gives back its argument.
    std::vector<Key> keys;

    float Evaluate(float time) const;
};
