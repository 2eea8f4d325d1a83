#pragma once

/// The number of the level being played or last played; 0 before the first.
int RunningLevel();
