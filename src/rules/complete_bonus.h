#pragma once

#include "core/content/live_content.h"

/// Turns the moves that are left when all goals are met into points. The rule runs `Logic`, lets the board settle and
/// asks again, until the bonus is complete or no move is left; so every run must burn moves.
class CompleteBonus : public ILiveContent {
public:
    virtual Routine Logic() = 0;
    virtual bool IsComplete() const = 0;
};
