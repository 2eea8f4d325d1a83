#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

/// An element that the player works. It takes the pointer over its whole rectangle, with or without a picture.
class Control : public Visual, public IPressHandler {
public:
    void Fields(FieldList& fields) override;
    void Enclose(DrawScope& scope) const override;

    /// Its own flag, and that of every group around it.
    bool IsInteractable() const;

    /// The graphic on its own object.
    Graphic& TargetGraphic() const { return Graphic::PointerTargetOf(Owner()); }

    bool interactable = true;
    bool greyWhenLocked = true;  ///< Drains the colour from it and all below it while `interactable` is off.

protected:
    /// A derived class that overrides this calls it too.
    void OnConstruct() override { TargetGraphic(); }
};

/// Dips while it is held, and raises `onClick` when it is released.
class Button : public Control {
public:
    void Fields(FieldList& fields) override;

    /// The button on the first object of that name at any depth below `root`, or at that path. Throws without one.
    static Button& Below(const SceneObject& root, std::string_view nameOrPath);

    void OnPointerDown(const PointerEvent&) override { OnPointerReturn(); }
    void OnPointerReturn() override { SetHeld(IsInteractable()); }
    void OnPointerExit() override { SetHeld(false); }
    void OnPointerUp() override { SetHeld(false); }
    void OnPointerClick() override;

    Event<> onClick;
    float pressedScale = 0.92f;

protected:
    /// A derived class that overrides this calls it too.
    void OnDisable() override;

private:
    void SetHeld(bool held);
    Routine Dip();
    void SetDip(float factor);

    bool isHeld = false;
    float dip = 1;
    Vec2 restScale{1};
    Vec2 dippedScale{1};
    RoutineHandle dipping;
};

/// Makes the named button below a component call one of its methods; do it once, when the component is created.
template <class Owner, class Method>
Button& BindButton(Owner& owner, std::string_view nameOrPath, Method method) {
    Button& button = Button::Below(owner.Owner(), nameOrPath);
    button.onClick.Add(owner, method);
    return button;
}

/// A button that is on or off, and shows its `checkmark` while on.
class Toggle : public Button {
public:
    void Fields(FieldList& fields) override;

    bool IsOn() const { return isOn; }

    /// Raises `onValueChanged` when that is a change.
    void SetIsOn(bool on);

    void OnPointerClick() override;

    Event<bool> onValueChanged;
    Ref<SceneObject> checkmark;

protected:
    void OnCreate() override { ShowState(); }

private:
    void ShowState() const;

    bool isOn = false;
};
