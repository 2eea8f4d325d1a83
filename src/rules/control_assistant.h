#pragma once

#include <string_view>

#include "core/singletons.h"
#include "engine/base/event.h"

class Camera;
class LevelRule;
class Slot;

/// The one way by which touch and mouse reach a level: it turns the pointer into a point on the board and hands it
/// to the rule, or, while a booster waits for its target, hands the tapped cell to that booster.
class ControlAssistant final : public SceneSingleton<ControlAssistant> {
public:
    enum class ControlMode { Regular = 0, Click = 1, Autopilot = 2 };
    friend constexpr std::string_view EnumNames(ControlMode) { return "Regular Click Autopilot"; }

    void Fields(FieldList& fields) override;

    void ChangeMode(ControlMode mode) { currentMode = mode; }
    ControlMode GetMode() const { return currentMode; }

    /// Whether the level takes input at all: it is playing, and time is running.
    bool IsControl() const;
    bool IsOverUI() const;

    bool isBegan() const;
    bool isPress() const;
    /// In the world.
    Vec2 getPoint() const;

    /// The cell at a point of the world, if any.
    static Ref<Slot> SlotAt(Vec2 point);
    Ref<Slot> GetSlotFromTouch() const;

    /// Raises `onClick` when a press has just begun on a cell.
    void ClickControl() const;
    /// Runs on the rule for the whole level.
    Routine ControlRoutine(Ref<LevelRule> rule);

    Ref<Camera> controlCamera;  ///< the main camera when absent
    ControlMode currentMode = ControlMode::Regular;
    Event<Ref<Slot>> onClick;
};
