#pragma once

#include "core/content/live_content.h"
#include "core/grid/area.h"

/// The two markers along the top and the bottom border of a deep level's window. They glide after the window
/// whenever it moves, at a pace of their own that ignores the game's time scale.
class DeepLevelEdges final : public ILiveContent {
public:
    static constexpr float speed = 9;  ///< cells a second

    void Fields(FieldList& fields) override;
    void Initialize() override;

    /// Places one marker at the border on that row, or moves it a step there; answers whether it has arrived.
    static bool MoveEdge(SceneObject& edge, int row, bool immediate);

    Ref<SceneObject> top;
    Ref<SceneObject> bottom;

private:
    Routine Logic();
    void OnLevelEnd();
    bool MoveBoth(const area& window, bool immediate) const;

    RoutineHandle logic;
};
