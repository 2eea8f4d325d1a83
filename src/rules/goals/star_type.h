#pragma once

/// The three score thresholds of a level.
enum class StarType { None = 0, First = 1, Second = 2, Third = 3 };
