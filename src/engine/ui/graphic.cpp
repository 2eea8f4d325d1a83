/*
 * Keeps the per-run list of graphics that can stop the pointer, and decides whether a point hits
 * one of them. Enabling, disabling and `SetTakesPointer` all go through `Enlist`, so the flag and
 * the list stay in step. A hit needs the point inside the padded rectangle and then a walk up the
 * parents that finds nothing in the way.
 */
#include "engine/ui/graphic.h"

#include "engine/base/per_run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_fields.h"

namespace {

PerRun<std::vector<Ref<Graphic>>> pointerTargets;

template <class T>
const T* EnabledOn(const SceneObject& object) {
    const T* component = object.GetComponent<T>().Get();
    return component && component->Enabled() ? component : nullptr;
}

/// Whether the masks, groups and canvases around an element let a press through to it.
bool IsExposed(SceneObject& element, Vec2 world) {
    bool inNearestCanvas = true;
    for (Ref<SceneObject> object = element; object; object = object->Parent()) {
        if (const auto* group = EnabledOn<CanvasGroup>(*object); group && !group->takesPointer) return false;
        if (!inNearestCanvas) continue;
        if (const auto* mask = EnabledOn<Mask>(*object); (mask != nullptr) && !mask->WorldBox().Contains(world))
            return false;
        if (const auto* canvas = EnabledOn<Canvas>(*object)) {
            if (!canvas->takesPointer) return false;
            // A canvas with its own sorting ends the reach of masks and canvases further out.
            // Groups count right up to the root, which is why their check stands before the
            // `continue`.
            inNearestCanvas = !canvas->HasOwnSorting();
        }
    }
    return true;
}

}  // namespace

void Graphic::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("takesPointer", takesPointer)("hitPadding", hitPadding);
}

void Graphic::SetTakesPointer(bool value) {
    takesPointer = value;
    // A graphic that is not active only stores the flag; `OnEnable` enlists it later.
    Enlist(value && IsActiveAndEnabled());
}

Graphic& Graphic::PointerTargetOf(SceneObject& object) {
    Ref<Graphic> graphic = object.GetComponent<Graphic>();
    if (!graphic) graphic = object.AddComponent<HitArea>();
    graphic->SetTakesPointer(true);
    return *graphic;
}

const std::vector<Ref<Graphic>>& Graphic::PointerTargets() {
    return *pointerTargets;
}

bool Graphic::IsHitAt(Vec2 world) const {
    if (!IsActiveAndEnabled()) return false;
    const Affine frame = Owner().World();
    // A frame squashed to nothing has no inverse to bring the point into local space.
    if (frame.Determinant() == 0) return false;
    const Box box = GetRect().LocalBox();
    return Box{box.min - hitPadding, box.max + hitPadding}.Contains(frame.LocalPoint(world)) &&
           IsExposed(Owner(), world);
}

void Graphic::Enlist(bool listed) {
    // Repeated calls change nothing, so a graphic is never listed twice.
    if (std::exchange(isListed, listed) == listed) return;
    if (listed) {
        pointerTargets->emplace_back(this);
    } else {
        std::erase_if(*pointerTargets, [this](const Ref<Graphic>& other) { return !other || other == this; });
    }
}
