/*
 * Turns the mouse into calls on the handlers of UI objects. `Dispatch` feeds one per-run gesture,
 * which remembers who was pressed and who may be dragged until the release. Receivers are found by
 * taking the topmost hit and climbing its parents to the first object with an enabled handler of
 * the wanted kind. `Send` delivers every call, and copes with handlers that throw or change the
 * scene.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace {

constexpr float dragThreshold = 0.02f;  // of the screen's width

Vec2 ToWorld(Vec2 position) {
    const Box view = Camera::MainView();
    return view.min + view.Size() * position / Screen::Size();
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object) {
    if (!object) return {};
    auto handlers = object->GetComponents<Handler>();
    std::erase_if(handlers, [](const auto& handler) { return !handler.template As<Component>()->Enabled(); });
    return handlers;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler, class... Parameters, class... Args>
void Send(Ref<SceneObject> receiver, void (Handler::*call)(Parameters...), const Args&... args) {
    for (const auto& handler : HandlersOn<Handler>(receiver)) {
        // An earlier handler may have destroyed this one or switched the object off. The handler
        // is tested first, so that the receiver is not touched once its components are gone.
        if (!handler || !receiver->ActiveInTree()) continue;
        // One handler's exception is logged and the next still gets its call.
        try {
            (*handler.*call)(args...);
        } catch (const std::exception& failure) {
            Log::Error("{} (in answer to the pointer on {})", failure.what(), receiver ? receiver->Path() : "?");
        }
    }
}

Ref<SceneObject> TopAt(Vec2 position) {
    const auto hits = Pointer::Raycast(position);
    return hits.empty() ? nullptr : &hits.front()->Owner();
}

/// One press, from the button going down to its release.
class Gesture {
public:
    void Begin(Vec2 position) {
        *this = {};
        event = {position, ToWorld(position), TopAt(position)};
        start = position;
        pressed = NearestWith<IPressHandler>(event.under);
        // The two searches are separate, so a press on a button inside a scrolling area can find
        // the button as `pressed` and the area as `dragged`.
        dragged = NearestWith<IDragHandler>(event.under);
        // A drag handler that answers true here takes the press away from another object, which
        // then gets neither down nor click. The question comes first in the condition, so each
        // handler is asked.
        for (const auto& handler : HandlersOn<IDragHandler>(dragged))
            if (handler->OnDragPossible() && dragged != pressed) pressed = nullptr;
        Send(pressed, &IPressHandler::OnPointerDown, event);
    }

    void MoveTo(Vec2 position) {
        if (position == event.position) return;
        // On a screen 1000 wide the pointer must get more than 20 away from the start. The event
        // still holds the previous position when the drag begins; the new one follows with
        // `OnDrag`.
        if (dragged && !isDragging && Distance(start, position) > dragThreshold * Screen::Size().x) BeginDrag();
        event.position = position;
        event.world = ToWorld(position);
        if (isDragging) Send(dragged, &IDragHandler::OnDrag, event);
        // This needs the updated event, since `IsOnPressed` looks at its position. Calls go out
        // only when the pointer crosses the edge, not on every move.
        if (pressed && IsOnPressed() != isInside) {
            isInside = !isInside;
            Send(pressed, isInside ? &IPressHandler::OnPointerReturn : &IPressHandler::OnPointerExit);
        }
    }

    void End() {
        // Settled before `OnPointerUp`, whose handlers may move or hide what lies under the
        // pointer.
        const bool isClick = pressed && !isDragging && IsOnPressed();
        Send(pressed, &IPressHandler::OnPointerUp);
        if (isClick) Send(pressed, &IPressHandler::OnPointerClick);
        if (isDragging) Send(dragged, &IDragHandler::OnEndDrag);
        *this = {};
    }

private:
    // Whatever now lies on top counts, so a pressed object that gets covered by another one is no
    // longer under the pointer.
    bool IsOnPressed() const { return NearestWith<IPressHandler>(TopAt(event.position)) == pressed; }

    void BeginDrag() {
        isDragging = true;
        // Emptying `pressed` ends the press here, so `End` sends it no second release. An object
        // that is both pressed and dragged keeps its press until `End`, but gets no click.
        if (pressed != dragged) Send(std::exchange(pressed, {}), &IPressHandler::OnPointerUp);
        Send(dragged, &IDragHandler::OnBeginDrag, event);
    }

    PointerEvent event;
    Vec2 start{0};
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isInside = true;
    bool isDragging = false;
};

PerRun<Gesture> gesture;

}  // namespace

bool Pointer::IsOverUI() {
    const Vec2 world = ToWorld(Input::MousePosition());
    return std::ranges::any_of(Graphic::PointerTargets(),
                               [&](const Ref<Graphic>& graphic) { return graphic && graphic->IsHitAt(world); });
}

std::vector<Ref<Graphic>> Pointer::Raycast(Vec2 position) {
    return TopmostFirst(HitsAt(position));
}

std::vector<Ref<Graphic>> Pointer::HitsAt(Vec2 position) {
    const Vec2 world = ToWorld(position);
    std::vector<Ref<Graphic>> hits;
    for (const auto& graphic : Graphic::PointerTargets())
        if (graphic && graphic->IsHitAt(world)) hits.push_back(graphic);
    return hits;
}

std::vector<Ref<Graphic>> Pointer::TopmostFirst(std::vector<Ref<Graphic>> hits) {
    // Nothing to sort, so the walk through the draw order is spared.
    if (hits.size() < 2) return hits;

    std::vector<Ref<Graphic>> sorted;
    for (const DrawItem& item : DrawOrder())
        for (const auto& hit : hits)
            if (hit.Get() == item.drawable) sorted.push_back(hit);
    // The draw order runs from back to front, so the last one drawn comes first.
    std::ranges::reverse(sorted);
    return sorted;
}

Ref<SceneObject> Pointer::PressReceiverOf(SceneObject& element) {
    return NearestWith<IPressHandler>(element);
}

void Pointer::SendPress(SceneObject& receiver, const PointerEvent& event) {
    Send(receiver, &IPressHandler::OnPointerDown, event);
    Send(receiver, &IPressHandler::OnPointerUp);  // nobody else would end it
}

void Pointer::Dispatch() {
    const Vec2 position = Input::MousePosition();
    if (Input::MouseDown()) {
        gesture->Begin(position);
    } else if (Input::MouseHeld()) {
        gesture->MoveTo(position);
    } else if (Input::MouseUp()) {
        gesture->End();
    }
    // The wheel goes to what is under the pointer now, whether or not a press is under way.
    if (Input::Wheel() != 0) Send(NearestWith<IWheelHandler>(TopAt(position)), &IWheelHandler::OnWheel, Input::Wheel());
}
