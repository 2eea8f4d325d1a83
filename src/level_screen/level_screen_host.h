#pragma once

#include "engine/scene/component.h"

/// Puts the level screen within the playfield's reach: its board camera, its offer of moves and its praise take the
/// place of the plain stand-alone parts while the scene lives.
class LevelScreenHost final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};
