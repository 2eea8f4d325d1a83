#pragma once

#include "engine/scene/component.h"

/// Gives the debug console buttons for what no screen of the game opens: the spin wheel's page, the popup of a single
/// reward and the box of two boosters.
class EventConsoleButtons final : public Component {
public:
    static constexpr const char* spinWheelPage = "SpinWheel";

private:
    void OnCreate() override;
};
