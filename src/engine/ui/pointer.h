#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class Graphic;

struct PointerEvent {
    Vec2 position{0};        ///< Screen pixels.
    Vec2 world{0};           ///< The same point in the world.
    Ref<SceneObject> under;  ///< The topmost element that the press hit.
};

/// A press goes to the nearest object, from the hit element upward, that has enabled handlers.
class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    /// The held pointer has left the element, or has come back.
    virtual void OnPointerExit() {}
    virtual void OnPointerReturn() {}

    /// The press is over: released anywhere, or taken over by something above that is being dragged.
    virtual void OnPointerUp() {}

    /// After `OnPointerUp`, when the press ended on the element on which it began.
    virtual void OnPointerClick() {}

protected:
    ~IPressHandler() = default;
};

/// A drag begins once a press has moved a little, and stays with its handler wherever it goes.
class IDragHandler {
public:
    /// At the press, before it is known whether it will be a drag. True keeps the press from everything else.
    virtual bool OnDragPossible() { return false; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag() {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Brings the mouse or the finger to the UI. Positions are screen pixels.
namespace Pointer {

/// Whether the pointer is on an element that takes it. Cheap enough to ask in every frame.
bool IsOverUI();

/// The elements that take the pointer at that place, the topmost first.
std::vector<Ref<Graphic>> Raycast(Vec2 position);

/// The same elements in no order: cheaper, since the order needs every drawn thing sorted.
std::vector<Ref<Graphic>> HitsAt(Vec2 position);

/// Those elements, the topmost first.
std::vector<Ref<Graphic>> TopmostFirst(std::vector<Ref<Graphic>> hits);

/// The object whose handlers get a press that hits that element.
Ref<SceneObject> PressReceiverOf(SceneObject& element);

/// Hands a press to the enabled handlers on that very object.
void SendPress(SceneObject& receiver, const PointerEvent& event);

/// Turns this frame's input into calls of the handlers. The application does this before anything is updated.
void Dispatch();

}  // namespace Pointer
