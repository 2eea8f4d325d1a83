#include "shell/pages/popup_room.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "services/ads/ad_manager.h"
#include "shell/pages/banner_room.h"
#include "shell/pages/panel.h"

namespace {

constexpr float stepBackTime = 0.15f;  // seconds of real time

PerRun<std::vector<Ref<KeepInSight>>> marks;

bool Overlaps(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Box Union(const Box& a, const Box& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// A world box as it lies in the frame of that object.
Box BoxIn(const SceneObject& frame, const Box& world) {
    const Affine affine = frame.World();
    const Vec2 corners[] = {world.min, {world.min.x, world.max.y}, world.max, {world.max.x, world.min.y}};
    Box box{affine.LocalPoint(corners[0]), affine.LocalPoint(corners[0])};
    for (const Vec2 corner : corners) {
        const Vec2 local = affine.LocalPoint(corner);
        box = {glm::min(box.min, local), glm::max(box.max, local)};
    }
    return box;
}

/// What an object adds to a popup's shown parts: a mask stands for all that it holds, an enabled graphic for itself.
/// Walked once through its visuals, since this is asked of every part of a popup in every frame.
struct Showing {
    bool isMask = false;
    bool isShown = false;
};

Showing ShowingOf(const SceneObject& object) {
    Showing showing;
    bool hasGraphic = false;
    for (const Pin<Component>& component : object.ComponentList()) {
        Visual* visual = component->AsVisual();
        if (!visual) continue;
        if (dynamic_cast<const Mask*>(visual)) {
            showing.isMask = true;
        } else if (Drawable* drawable = visual->AsDrawable(); drawable && !hasGraphic) {
            // The first graphic says, as the object's graphic.
            if (const auto* graphic = dynamic_cast<const Graphic*>(drawable)) {
                hasGraphic = true;
                showing.isShown = graphic->Enabled();
            }
        }
    }
    return showing;
}

/// The shown parts below `object`, in the frame of the layout that `toFrame` takes `object`'s own frame into: a mask
/// stands for all that it holds. Each child's frame is its parent's times its own, so that no part walks up the tree.
void Gather(const Affine& toFrame, const SceneObject& object, const Box& sight, std::optional<Box>& bounds) {
    for (const auto& child : object.ChildList()) {
        if (!child->ActiveSelf() || child->LocalScale().x == 0 || child->LocalScale().y == 0) continue;
        const Affine childToFrame = toFrame * child->Local();
        const auto rect = child->GetComponent<Rect>();
        const auto [isMask, isShown] = ShowingOf(*child);
        if (rect && (isMask || isShown)) {
            const auto [min, max] = rect->LocalBox();
            Box box{childToFrame.Point(min), childToFrame.Point(min)};
            for (const Vec2 corner : {Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
                const Vec2 point = childToFrame.Point(corner);
                box = {glm::min(box.min, point), glm::max(box.max, point)};
            }
            // Parked out of sight until it slides in.
            if (Overlaps(box, sight)) bounds = bounds ? Union(*bounds, box) : box;
        }
        if (!isMask) Gather(childToFrame, *child, sight, bounds);
    }
}

/// Whether the nearest canvas above that object which sorts itself draws on the popups' layer.
bool IsOnAPopup(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get())
        if (const auto canvas = above->GetComponent<Canvas>(); canvas && canvas->HasOwnSorting())
            return canvas->sorting.layerID == SortingLayer::Popup;
    return false;
}

/// Fades an element out while it is covered, and back in after; its fade is added the first time it is covered.
void FadeAway(SceneObject& object, Ref<CanvasGroup>& fade, bool covered) {
    if (!fade) {
        if (!covered) return;
        fade = object.GetComponent<CanvasGroup>();
        if (!fade) fade = object.AddComponent<CanvasGroup>();
    }
    const float step = Time::UnscaledDelta() / stepBackTime;
    fade->opacity = std::clamp(fade->opacity + (covered ? -step : step), 0.0f, 1.0f);
}

}  // namespace

void KeepInSight::Fields(FieldList& fields) {
    fields("only", only);
}

void KeepInSight::Cover() {
    coveredFrame = Time::Frame();
}

const std::vector<Ref<KeepInSight>>& KeepInSight::All() {
    return *marks;
}

void KeepInSight::OnEnable() {
    marks->emplace_back(this);
}

void KeepInSight::OnDisable() {
    std::erase_if(*marks, [this](const Ref<KeepInSight>& other) { return !other || other == this; });
    if (fade) fade->opacity = 1;
}

void KeepInSight::OnLateUpdate() {
    // A popup tells in its own late update, which may come before or after this one.
    const bool covered = coveredFrame >= Time::Frame() - 1;
    FadeAway(Owner(), fade, covered);
}

void PopupRoom::Fields(FieldList& fields) {
    fields("gap", gap);
}

void PopupRoom::OnEnable() {
    hasWritten = false;
    // Before the panel's clip has had its say.
    restPosition = Owner().LocalPosition();
    if (fade) fade->opacity = 1;
}

void PopupRoom::OnDisable() {
    // Give back what the clips wrote, so that the next showing starts from it.
    if (hasWritten) {
        if (Owner().LocalScale() == writtenScale) Owner().SetLocalScale(authoredScale);
        if (Owner().LocalPosition() == writtenPosition) Owner().SetLocalPosition(authoredPosition);
    }
    hasWritten = false;
    if (fade) fade->opacity = 1;
}

Box PopupRoom::ScreenIn(const SceneObject& panel) {
    const auto rect = panel.GetComponent<Rect>();
    return rect ? rect->LocalBox() : Box{};
}

std::optional<Box> PopupRoom::BannerIn(const SceneObject& panel) {
    if (!AdManager::Instance || !AdManager::Instance->IsBannerShown()) return std::nullopt;
    const Box screen = ScreenIn(panel);
    return Box{Vec2(screen.min.x, screen.max.y - BannerRoom::bannerHeight), screen.max};
}

std::vector<std::pair<Ref<SceneObject>, Box>> PopupRoom::KeptIn(const SceneObject& panel) {
    std::vector<std::pair<Ref<SceneObject>, Box>> kept;
    const Box screen = ScreenIn(panel);
    for (const auto& mark : KeepInSight::All()) {
        SceneObject& object = mark->Owner();
        if (!mark->only.empty() && mark->only != panel.name) continue;
        const auto rect = object.GetComponent<Rect>();
        if (!rect || object.IsInside(panel) || object.World().Determinant() == 0) continue;
        const Box box = BoxIn(panel, rect->WorldBox());
        if (Overlaps(box, screen)) kept.emplace_back(object, box);
    }
    return kept;
}

Box PopupRoom::RoomIn(const SceneObject& panel, float gap) {
    const Box screen = ScreenIn(panel);
    float top = screen.max.y;
    float bottom = screen.min.y;
    if (const auto banner = BannerIn(panel)) top = banner->min.y;
    for (const auto& [object, box] : KeptIn(panel)) {
        if (box.Centre().y > screen.Centre().y)
            top = std::min(top, box.min.y);
        else
            bottom = std::max(bottom, box.max.y);
    }
    return {Vec2(screen.min.x + gap, bottom + gap), Vec2(screen.max.x - gap, top - gap)};
}

Box PopupRoom::BoundsOf(const SceneObject& layout) {
    const auto parent = layout.Parent();
    const Vec2 scale = layout.LocalScale();
    const auto parentRect = parent ? parent->GetComponent<Rect>() : nullptr;
    if (!parentRect || scale.x == 0 || scale.y == 0) return {};
    // The screen as the layout sees it.
    const Box screen = BoxIn(layout, parentRect->WorldBox());

    std::optional<Box> bounds;
    if (const auto rect = layout.GetComponent<Rect>()) bounds = rect->LocalBox();
    Gather(Affine{}, layout, screen, bounds);
    return bounds ? *bounds : Box{};
}

PopupRoom::Fit PopupRoom::Into(const Box& room, const Box& bounds, Vec2 position) {
    Fit fit;
    const Vec2 size = bounds.Size();
    const Vec2 roomSize = glm::max(room.Size(), Vec2(1));
    if (size.x > 0 && size.y > 0) fit.scale = std::min({1.0f, roomSize.x / size.x, roomSize.y / size.y});
    const Box placed{position + bounds.min * fit.scale, position + bounds.max * fit.scale};
    // Up and down only: popups stand in the middle across, and some slide in from the side.
    if (placed.max.y > room.max.y)
        fit.shift.y = room.max.y - placed.max.y;
    else if (placed.min.y < room.min.y)
        fit.shift.y = room.min.y - placed.min.y;
    return fit;
}

void PopupRoom::OnLateUpdate() {
    SceneObject& layout = Owner();
    // Axis by axis, since a clip may write one and leave the other as this wrote it.
    for (int axis = 0; axis < 2; ++axis) {
        if (!hasWritten || layout.LocalScale()[axis] != writtenScale[axis])
            authoredScale[axis] = layout.LocalScale()[axis];
        if (!hasWritten || layout.LocalPosition()[axis] != writtenPosition[axis])
            authoredPosition[axis] = layout.LocalPosition()[axis];
    }
    const auto panel = layout.Parent() ? layout.Parent()->GetComponent<CPanel>() : nullptr;
    if (!panel || !panel->isPlaying()) restPosition = authoredPosition;

    // Measured as authored: the fit of the last frame is taken off first.
    layout.SetLocalScale(authoredScale);
    layout.SetLocalPosition(authoredPosition);
    Fit fit;
    Vec2 middle{0};  // of its shown parts, in its own frame
    const auto parent = layout.Parent();
    if (parent && authoredScale.x != 0 && authoredScale.y != 0) {
        // Where the popup stands when its clip has sprung it in.
        const Box bounds = BoundsOf(layout);
        middle = bounds.Centre();
        const Vec2 at = layout.Origin() + restPosition;
        fit = Into(RoomIn(*parent, gap), bounds, at);
        CoverMarks(*parent, {at + fit.shift + bounds.min * fit.scale, at + fit.shift + bounds.max * fit.scale});
    }
    writtenScale = authoredScale * fit.scale;
    writtenPosition = authoredPosition + fit.shift;
    layout.SetLocalScale(writtenScale);
    layout.SetLocalPosition(writtenPosition);
    hasWritten = true;
    // A fit brings other parts into sight or out of it, and with them the middle.
    if (fit.scale != 1 || fit.shift != Vec2(0)) middle = BoundsOf(layout).Centre();
    StepBack(middle);
}

void PopupRoom::CoverMarks(const SceneObject& panel, const Box& rest) const {
    for (const auto& mark : KeepInSight::All()) {
        const SceneObject& object = mark->Owner();
        if (mark->only.empty() || mark->only == panel.name || object.IsInside(panel)) continue;
        const auto rect = object.GetComponent<Rect>();
        if (rect && object.World().Determinant() != 0 && Overlaps(BoxIn(panel, rect->WorldBox()), rest)) mark->Cover();
    }
}

bool PopupRoom::IsCovered(Vec2 middle) const {
    const SceneObject& layout = Owner();
    const auto panel = layout.Parent();
    if (!panel || layout.World().Determinant() == 0) return false;
    const Box view = Camera::MainView();
    const Vec2 position = (layout.World().Point(middle) - view.min) / view.Size() * Screen::Size();
    // Only another popup: what is drawn among the pages, the banner included, stays below. In most frames nothing of
    // another popup lies there at all, and then the order of the hits, which sorts every drawn thing, is not needed.
    const auto onAnother = [&panel](const Ref<Graphic>& hit) {
        return !hit->Owner().IsInside(*panel) && IsOnAPopup(hit->Owner());
    };
    const auto hits = Pointer::HitsAt(position);
    if (std::ranges::none_of(hits, onAnother)) return false;
    const auto topmost = Pointer::TopmostFirst(hits);
    return !topmost.empty() && onAnother(topmost.front());
}

void PopupRoom::StepBack(Vec2 middle) {
    const bool covered = IsCovered(middle);
    FadeAway(Owner(), fade, covered);
}
