#include "rules/control_assistant.h"

#include "board/slot.h"
#include "core/utils/waits.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/box_collider.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"

namespace {

/// Seconds, so that the tap that closes a popup does not fall through to the board.
constexpr float resumeDelay = 0.2f;

}  // namespace

void ControlAssistant::Fields(FieldList& fields) {
    fields("controlCamera", controlCamera);
}

bool ControlAssistant::IsControl() const {
    return Time::Scale() != 0 && SessionInfo::current && SessionInfo::current->isPlaying;
}

bool ControlAssistant::IsOverUI() const {
    return Pointer::IsOverUI();
}

// The engine reports a finger as the mouse too.
bool ControlAssistant::isBegan() const {
    return Input::MouseDown();
}

bool ControlAssistant::isPress() const {
    return Input::MouseHeld();
}

Vec2 ControlAssistant::getPoint() const {
    return (controlCamera ? controlCamera : Camera::Main())->ScreenToWorld(Input::MousePosition());
}

Ref<Slot> ControlAssistant::SlotAt(Vec2 point) {
    const Ref<SceneObject> hit = BoxCollider::Pick(point);
    return hit ? hit->GetComponent<Slot>() : Ref<Slot>{};
}

Ref<Slot> ControlAssistant::GetSlotFromTouch() const {
    return SlotAt(getPoint());
}

void ControlAssistant::ClickControl() const {
    if (!isBegan() || IsOverUI()) return;
    if (const Ref<Slot> slot = GetSlotFromTouch()) onClick(slot);
}

Routine ControlAssistant::ControlRoutine(Ref<LevelRule> rule) {
    // A booster that was waiting for its tap when the last level was left never got to switch this back.
    if (currentMode == ControlMode::Click) currentMode = ControlMode::Regular;

    while (SessionInfo::current) {
        co_await WaitWithDelay([this] { return IsControl(); }, resumeDelay);
        for (; IsControl(); co_await NextFrame()) {
            if (currentMode == ControlMode::Click)
                ClickControl();
            else if (currentMode == ControlMode::Regular)
                rule->Control(isBegan(), isPress(), IsOverUI(), isPress() ? getPoint() : Vec2(0));
        }
    }
}
