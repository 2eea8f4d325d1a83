#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

/// The rectangle of the level's page that is kept free for the board. The camera fits the board into it.
class FieldArea final : public Component {
public:
    /// Absent while no page shows one.
    static Ref<FieldArea> main();
    static void UpdateParameters();

    // In canvas units.
    static inline PerRun<Vec2, 0> position;     ///< From the rectangle's anchor.
    static inline PerRun<Vec2, 0> size;         ///< Its own,
    static inline PerRun<Vec2, 0> screen_size;  ///< and its parent's.

private:
    void OnCreate() override;
    void OnEnable() override;

    static inline Ref<FieldArea> _main;
};
