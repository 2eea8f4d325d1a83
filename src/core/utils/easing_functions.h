#pragma once

/// Curves from 0 to 1 for motion written in code. `t` is not clamped.
namespace Velmora::GameCore::EasingFunctions {

float linear(float t);
float easeInQuad(float t);
float easeOutQuad(float t);
float easeInOutQuad(float t);
float easeInCubic(float t);
float easeOutCubic(float t);
float easeInOutCubic(float t);
float easeInQuart(float t);
float easeOutQuart(float t);
float easeInOutQuart(float t);
float easeInQuint(float t);
float easeOutQuint(float t);
float easeInOutQuint(float t);
float easeInElastic(float t);
float easeOutElastic(float t);
float easeInOutElastic(float t);

}  // namespace Velmora::GameCore::EasingFunctions

namespace EasingFunctions = Velmora::GameCore::EasingFunctions;
