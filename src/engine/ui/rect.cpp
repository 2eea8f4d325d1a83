/*
 * Resolves a UI element's size and origin from its parent's box, its anchors, margins, added size
 * and pivot. The setters store a value and call `Refresh`, which recomputes the element and goes
 * down to the children when its own box has changed. Clips write sizes without any such call, so
 * `RefreshAnimated` has to run after them.
 */
#include "engine/ui/rect.h"

#include <glm/common.hpp>

#include "engine/base/per_run.h"
#include "engine/draw/camera.h"
#include "engine/ui/ui_fields.h"

namespace {
PerRun<std::vector<Ref<Rect>>> animatedRects;
}

Rect& Rect::Of(SceneObject& object) {
    const auto rect = object.GetComponent<Rect>();
    return rect ? *rect : *object.AddComponent<Rect>();
}

void Rect::Fields(FieldList& fields) {
    fields("anchor", anchor)("margin", margin)("size", size)("pivot", pivot);
}

// Stores only what stretching leaves over: in an element that fills a parent 400 wide, a wanted
// width of 300 is kept as -100.
void Rect::SetSize(Vec2 wanted) {
    if (wanted == resolvedSize) return;
    size = wanted - AnchorBox().Size();
    Refresh();
}

void Rect::SetAnchors(Anchors anchors) {
    anchor = anchors;
    Refresh();
}

void Rect::SetMargins(const Margins& margins) {
    margin = margins;
    Refresh();
}

void Rect::SetPivot(Vec2 shares) {
    pivot = shares;
    Refresh();
}

void Rect::FillParent() {
    margin = {};
    size = Vec2(0);
    Owner().SetLocalPosition(Vec2(0));
    SetAnchors(Anchors::Fill());
}

std::array<Vec2, 4> Rect::WorldCorners() const {
    const Affine world = Owner().World();
    const auto [min, max] = LocalBox();
    return {world.Point(min), world.Point({min.x, max.y}), world.Point(max), world.Point({max.x, min.y})};
}

Box Rect::WorldBox() const {
    const auto corners = WorldCorners();
    Box box{corners[0], corners[0]};
    for (const Vec2 corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    return box;
}

Vec2 Rect::WorldCentre() const {
    return Owner().World().Point(LocalBox().Centre());
}

Vec2 Rect::ScreenCentre() const {
    const Box view = Camera::MainView();
    return (WorldCentre() - view.min) / view.Size() * Screen::Size();
}

// The first placement clears the local position; later ones keep it, so an offset from the place
// survives a new layout. `OnParentChanged` starts this over.
void Rect::PlaceIn(const Box& place) {
    if (placedCentre == place.Centre()) return;
    if (!placedCentre) Owner().SetLocalPosition(Vec2(0));
    placedCentre = place.Centre();
    Refresh();
}

// The pointer leads to the added `size`, not to the resolved one. Asking for it enters the element
// once in the list for `RefreshAnimated`.
float* Rect::AnimatedValue(std::string_view name) {
    if (name != "width" && name != "height") return nullptr;
    if (!std::exchange(isAnimated, true)) animatedRects->emplace_back(this);
    return name == "width" ? &size.x : &size.y;
}

void Rect::RefreshAnimated() {
    std::erase_if(*animatedRects, [](const Ref<Rect>& rect) { return !rect; });
    for (const auto& rect : *animatedRects)
        if (rect->Owner().ActiveInTree()) rect->Refresh();
}

void Rect::OnParentChanged() {
    placedCentre.reset();
    Refresh();
}

Box Rect::AnchorBox() const {
    const auto parent = Owner().Parent();
    const auto parentRect = parent ? parent->GetComponent<Rect>() : nullptr;
    const Box outer = parentRect ? parentRect->LocalBox() : Box{};
    return margin.Inset({outer.min + outer.Size() * anchor.min, outer.min + outer.Size() * anchor.max});
}

void Rect::Refresh() {
    const Box anchored = AnchorBox();
    // Has to come before any use of `LocalBox`, which reads it.
    resolvedSize = glm::max(anchored.Size() + size, Vec2(0));
    Owner().SetOrigin(placedCentre ? *placedCentre - LocalBox().Centre() : anchored.min + anchored.Size() * pivot);

    // Children depend on nothing here but this box, so a mere move ends the recursion.
    if (std::exchange(sharedBox, LocalBox()) == LocalBox()) return;
    for (const auto& child : Owner().ChildList())
        if (const auto rect = child->GetComponent<Rect>()) rect->Refresh();
}
