#pragma once

#include "shell/profile/player.h"

/// A part of a popup that dresses itself for the difficulty of the level about to begin.
class IThemeElement {
public:
    virtual ~IThemeElement() = default;

    virtual void SetTheme(LevelDifficulty difficulty) = 0;
};
