/*
 * Keeps the outermost canvases laid over the camera's view, and tells the draw scope how canvases,
 * groups and masks affect what they enclose. A new canvas joins a per-run list and learns from
 * `OnParentChanged` whether another encloses it. `FollowCamera` goes through that list when the
 * view differs from the remembered one.
 */
#include "engine/ui/canvas.h"

#include "engine/base/per_run.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_fields.h"

namespace {
PerRun<std::vector<Ref<Canvas>>> canvases;
PerRun<Box> coveredView;
}  // namespace

void Canvas::Fields(FieldList& fields) {
    fields("layer", sorting.layerID)("order", sorting.order)("overrideSorting", overrideSorting);
    fields("takesPointer", takesPointer);
}

void Canvas::Enclose(DrawScope& scope) const {
    if (HasOwnSorting()) scope.BeginCanvas(sorting);
}

void Canvas::FollowCamera() {
    const Box view = Camera::MainView();
    if (std::exchange(*coveredView, view) == view) return;
    for (const auto& canvas : *canvases)
        if (canvas && canvas->isOutermost) canvas->Cover(view);
}

void Canvas::OnConstruct() {
    std::erase_if(*canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    canvases->emplace_back(this);
    if (!GetComponent<Rect>()) Rect::Of(Owner()).FillParent();
    OnParentChanged();
}

void Canvas::OnParentChanged() {
    const auto parent = Owner().Parent();
    const bool wasOutermost = std::exchange(isOutermost, !parent || !parent->GetComponentInParent<Canvas>());
    if (isOutermost) {
        Cover(Camera::MainView());
        // Say the others cover view A and this one is laid over B. If the camera returned to A
        // before the next `FollowCamera`, the views would compare equal and this canvas would stay
        // at B. Forgetting the view forces a new pass.
        coveredView = Box{};  // the camera may yet go back to where the others lie
    } else if (wasOutermost) {
        Owner().SetLocalScale(1);
        Rect::Of(Owner()).FillParent();
    }
}

void Canvas::Cover(const Box& view) {
    // A view 15.36 units wide gives a scale of 0.01, while the rectangle stays 1536 across.
    const float unit = view.Size().x / width;
    Rect::Of(Owner()).SetSize({width, width / Screen::Aspect()});
    Owner().SetLocalScale(unit);
    Owner().SetPosition(view.Centre());
}

void CanvasGroup::Fields(FieldList& fields) {
    fields("opacity", opacity)("interactable", interactable)("takesPointer", takesPointer);
}

void CanvasGroup::Enclose(DrawScope& scope) const {
    scope.Fade(Clamp01(opacity));
}

void Mask::Enclose(DrawScope& scope) const {
    scope.ClipTo(WorldBox());
}

Box Mask::WorldBox() const {
    const auto rect = GetComponent<Rect>();
    return rect ? rect->WorldBox() : Box{};
}
