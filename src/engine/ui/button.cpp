#include "engine/ui/button.h"

#include <stdexcept>

#include "engine/base/time.h"
#include "engine/draw/draw_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_fields.h"

namespace {
constexpr float dipSpeed = 1.4f;  // scale per second
constexpr float heldSlack = 60;   // canvas units that a held button gains around it, so that its dip loses no press
}  // namespace

void Control::Fields(FieldList& fields) {
    fields("interactable", interactable)("greyWhenLocked", greyWhenLocked);
}

void Control::Enclose(DrawScope& scope) const {
    if (greyWhenLocked && !interactable) scope.Grey();
}

bool Control::IsInteractable() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent())
        if (const auto group = object->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    return interactable;
}

void Button::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("pressedScale", pressedScale);
}

Button& Button::Below(const SceneObject& root, std::string_view nameOrPath) {
    auto object = root.Find(nameOrPath);
    if (!object) object = root.FindDescendant(nameOrPath);
    const auto button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) throw std::runtime_error(root.Path() + " has no button \"" + std::string(nameOrPath) + "\"");
    return *button;
}

void Button::OnPointerClick() {
    if (IsInteractable()) onClick();
}

void Button::OnDisable() {
    dipping.Stop();
    SetHeld(false);
    if (dip != 1) SetDip(1);
}

void Button::SetHeld(bool held) {
    if (std::exchange(isHeld, held) == held) return;
    if (const auto graphic = GetComponent<Graphic>()) graphic->hitPadding += held ? heldSlack : -heldSlack;
    if (held && !dipping.IsRunning()) dipping = StartRoutine(Dip());
}

Routine Button::Dip() {
    // A tap may last a single frame, so the dip always goes all the way down before it comes back.
    do {
        co_await EndOfFrame();
        SetDip(MoveTowards(dip, pressedScale, dipSpeed * Time::UnscaledDelta()));
    } while (dip != pressedScale);

    while (isHeld || dip != 1) {
        co_await EndOfFrame();
        SetDip(MoveTowards(dip, isHeld ? pressedScale : 1, dipSpeed * Time::UnscaledDelta()));
    }
}

void Button::SetDip(float factor) {
    // Clips and code scale buttons too. A scale that we did not write is the new one to dip from and to return to.
    if (dip == 1 || Owner().LocalScale() != dippedScale) restScale = Owner().LocalScale();
    dip = factor;
    dippedScale = restScale * dip;
    Owner().SetLocalScale(dippedScale);
}

void Toggle::Fields(FieldList& fields) {
    Button::Fields(fields);
    fields("isOn", isOn)("checkmark", checkmark);
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    ShowState();
    onValueChanged(on);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn);
    Button::OnPointerClick();
}

void Toggle::ShowState() const {
    if (checkmark) checkmark->SetActive(isOn);
}
