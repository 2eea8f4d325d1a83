#include "playtest/layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <optional>

#include "engine/animation/clip_player.h"
#include "engine/draw/camera.h"
#include "engine/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "playtest/game_driver.h"
#include "services/ads/ad_manager.h"
#include "shell/pages/banner_room.h"
#include "shell/pages/panel.h"
#include "shell/pages/popup_room.h"

namespace {

constexpr float slackPixels = 1;  // rounding, and the width of an outline
constexpr float slackUnits = 2;   // the same within a popup's frame
constexpr float smallestOverlapPixels = 3;
constexpr float backdropShare = 0.9f;  // of the screen: a control that takes a tap anywhere, not a button

Box Intersection(const Box& a, const Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsEmpty(const Box& box, float least = 0) {
    return box.max.x - box.min.x <= least || box.max.y - box.min.y <= least;
}

bool Holds(const Box& outer, const Box& inner, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

/// Its rectangle's box in the world, or none: looking must not add a rectangle to an element without one.
std::optional<Box> WorldBoxOf(const SceneObject& object) {
    const auto rect = object.GetComponent<Rect>();
    if (!rect) return std::nullopt;
    return rect->WorldBox();
}

/// Screen pixels, as the pointer and the screenshots count them.
Box PixelsOf(const Box& world) {
    const Box view = Camera::MainView();
    const Vec2 a = (world.min - view.min) / view.Size() * Screen::Size();
    const Vec2 b = (world.max - view.min) / view.Size() * Screen::Size();
    return {glm::min(a, b), glm::max(a, b)};
}

float PixelsPerUnit() {
    return Screen::Size().x / Camera::MainView().Size().x;
}

Box ScreenPixels() {
    return {Vec2(0), Screen::Size()};
}

/// Short enough to read in a list, long enough to find it: the last three names of its path.
std::string NameOf(const SceneObject& object) {
    std::string name = object.name;
    int parts = 1;
    for (auto above = object.Parent(); above && parts < 3; above = above->Parent(), ++parts)
        name = fmt::format("{}/{}", above->name, name);
    return name;
}

std::string Quoted(const std::string& text) {
    constexpr std::size_t longest = 40;
    std::string shown = text.size() > longest ? text.substr(0, longest) + "..." : text;
    std::ranges::replace(shown, '\n', ' ');
    return "\"" + shown + "\"";
}

float OpacityOf(const SceneObject& object) {
    float opacity = 1;
    for (const SceneObject* at = &object; at; at = at->Parent().Get())
        if (const auto group = at->GetComponent<CanvasGroup>(); group && group->Enabled()) opacity *= group->opacity;
    return opacity;
}

bool IsShown(const SceneObject& object) {
    return object.ActiveInTree() && object.World().Determinant() != 0 && OpacityOf(object) > 0.02f;
}

/// The part of the screen in which the masks above an element let it show, and whether one of them scrolls, so that
/// its content is cut on purpose.
struct Clip {
    Box box;
    bool scrolls = false;
};

Clip ClipOf(const SceneObject& object) {
    Clip clip{ScreenPixels()};
    for (auto above = object.Parent(); above; above = above->Parent()) {
        if (const auto mask = above->GetComponent<Mask>(); mask && mask->Enabled()) {
            clip.box = Intersection(clip.box, PixelsOf(mask->WorldBox()));
            if (above->GetComponent<ScrollView>()) clip.scrolls = true;
        }
        if (above->GetComponent<ScrollView>()) clip.scrolls = true;
    }
    return clip;
}

/// Where the lines of a label stand within its box, in world units.
Box TextBoxOf(const Label& label) {
    const Box box = label.GetRect().LocalBox();
    const Vec2 size = label.TextSize();
    Vec2 min = box.min;
    if (label.style.align == TextAlign::Center) min.x = box.Centre().x - size.x / 2;
    if (label.style.align == TextAlign::Right) min.x = box.max.x - size.x;
    if (label.style.verticalAlign == TextVerticalAlign::Middle) min.y = box.Centre().y - size.y / 2;
    if (label.style.verticalAlign == TextVerticalAlign::Top) min.y = box.max.y - size.y;
    const Affine world = label.Owner().World();
    const Vec2 a = world.Point(min);
    const Vec2 b = world.Point(min + size);
    return {glm::min(a, b), glm::max(a, b)};
}

void CheckTexts(std::vector<std::string>& faults) {
    const Box screen = ScreenPixels();
    for (const auto& label : FindObjectsOfType<Label>()) {
        const SceneObject& object = label->Owner();
        if (!label->Enabled() || label->text.empty() || label->color.a < 0.05f || !IsShown(object)) continue;
        const Rect& rect = label->GetRect();
        const Box box = PixelsOf(TextBoxOf(*label));
        const Clip clip = ClipOf(object);
        if (IsEmpty(Intersection(box, clip.box))) continue;  // out of sight altogether

        const std::string what = fmt::format("the text {} of {}", Quoted(label->text), NameOf(object));
        const Vec2 room = rect.Size();
        const Vec2 needed = label->TextSize();
        if ((room.x > 0 && needed.x > room.x + slackUnits) || (room.y > 0 && needed.y > room.y + slackUnits))
            faults.push_back(fmt::format("{} overflows its box: it needs {:.0f} x {:.0f} units of {:.0f} x {:.0f}",
                                         what, needed.x, needed.y, room.x, room.y));

        const float pixels = label->ShownFontSize() * std::abs(object.WorldScale().y) * PixelsPerUnit();
        if (pixels < smallestReadablePixels)
            faults.push_back(fmt::format("{} shows at {:.1f} px, below the readable {:.0f} px", what, pixels,
                                         smallestReadablePixels));

        if (!Holds(screen, box, slackPixels))
            faults.push_back(what + " is cut by the screen's edge");
        else if (!clip.scrolls && !Holds(clip.box, box, slackPixels))
            faults.push_back(what + " is cut by the mask around it");
    }
}

struct ShownControl {
    Ref<Control> control;
    Box box;  // pixels, as far as masks let it show
    bool isTappable = false;
};

bool AreNested(const SceneObject& a, const SceneObject& b) {
    return a.IsInside(b) || b.IsInside(a);
}

const ShownControl* ControlOf(const std::vector<ShownControl>& controls, const SceneObject& receiver) {
    for (const ShownControl& shown : controls)
        if (receiver.IsInside(shown.control->Owner())) return &shown;
    return nullptr;
}

/// The control that a press there would reach, and the one right below it with nothing between them (no dimmer, no
/// panel), if any.
std::pair<const ShownControl*, const ShownControl*> ControlsAt(const std::vector<ShownControl>& controls, Vec2 pixel) {
    const ShownControl* top = nullptr;
    for (const auto& hit : Pointer::Raycast(pixel)) {
        const auto receiver = Pointer::PressReceiverOf(hit->Owner());
        const ShownControl* control = receiver ? ControlOf(controls, *receiver) : nullptr;
        if (!top) {
            if (!control) return {};
            top = control;
        } else if (control != top) {
            return {top, control};
        }
    }
    return {top, nullptr};
}

/// The buttons on the screen that a player may mean to tap, with where each shows. Backdrops that take a tap
/// anywhere on them are left out; a button that lies partly off the screen is a fault.
std::vector<ShownControl> ShownButtons(std::vector<std::string>& faults) {
    const Box screen = ScreenPixels();
    std::vector<ShownControl> controls;
    for (const auto& control : FindObjectsOfType<Control>()) {
        const SceneObject& object = control->Owner();
        const auto world = WorldBoxOf(object);
        if (!control->Enabled() || !IsShown(object) || !world) continue;
        const Box whole = PixelsOf(*world);
        const Box box = Intersection(whole, ClipOf(object).box);
        const bool offScreen = !Holds(screen, whole, slackPixels);
        if (IsEmpty(box)) {
            // Parked beyond the screen's edge is out of sight; half over it is not.
            if (!IsEmpty(Intersection(whole, screen)) && offScreen)
                faults.push_back(fmt::format("the button {} lies partly off the screen", NameOf(object)));
            continue;
        }
        const Vec2 covered = box.Size() / Screen::Size();
        if (covered.x * covered.y >= backdropShare) continue;
        if (offScreen) faults.push_back(fmt::format("the button {} lies partly off the screen", NameOf(object)));
        controls.push_back({control, box});
    }
    return controls;
}

/// A button that is switched off (a booster while a lesson turns the boosters off) takes no tap: it is out of play
/// and may lie under anything. One that takes taps must be within reach.
bool InPlay(const ShownControl& shown) {
    return shown.control->IsInteractable();
}

/// Marks the buttons that are on top at their centre; one in play that lies under another there is a fault.
void CheckCoveredButtons(std::vector<ShownControl>& controls, std::vector<std::string>& faults) {
    for (ShownControl& shown : controls) {
        const auto [top, below] = ControlsAt(controls, shown.box.Centre());
        shown.isTappable = top == &shown;
        if (top && below == &shown && InPlay(shown) && !AreNested(top->control->Owner(), shown.control->Owner()))
            faults.push_back(fmt::format("the button {} lies under the button {}", NameOf(shown.control->Owner()),
                                         NameOf(top->control->Owner())));
    }
}

/// Two tappable buttons that overlap, where the lower of them is in play and the upper takes its taps there.
void CheckOverlappingButtons(const std::vector<ShownControl>& controls, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const ShownControl& a = controls[i];
            const ShownControl& b = controls[j];
            if (!a.isTappable || !b.isTappable || AreNested(a.control->Owner(), b.control->Owner())) continue;
            const Box both = Intersection(a.box, b.box);
            if (IsEmpty(both, smallestOverlapPixels)) continue;
            const auto [top, below] = ControlsAt(controls, both.Centre());
            const bool oneOverTheOther = (top == &a && below == &b) || (top == &b && below == &a);
            if (!oneOverTheOther || !InPlay(*below)) continue;
            faults.push_back(fmt::format("the button {} lies partly under the button {}",
                                         NameOf(below->control->Owner()), NameOf(top->control->Owner())));
        }
    }
}

void CheckButtons(std::vector<std::string>& faults) {
    std::vector<ShownControl> controls = ShownButtons(faults);
    CheckCoveredButtons(controls, faults);
    CheckOverlappingButtons(controls, faults);
}

/// The popup layout of a panel on the popups' layer: its child "Layout", or the element that fits itself as one.
Ref<SceneObject> PopupLayoutOf(const CPanel& panel) {
    const SceneObject& object = panel.Owner();
    const auto canvas = object.GetComponent<Canvas>();
    auto layout = object.Find("Layout");
    if (layout && canvas && canvas->sorting.layerID == SortingLayer::Popup) return layout;
    if (const auto fitted = object.GetComponentInChildren<PopupRoom>()) return fitted->Owner();
    return {};
}

/// Where a popup's layout rests against the room that the screen leaves it: `holder` is the element over the whole
/// screen that holds it.
void CheckPopup(const SceneObject& holder, const SceneObject& layout, std::vector<std::string>& faults) {
    const Box bounds = PopupRoom::BoundsOf(layout);
    const Affine local = layout.Local();
    const Box placed{glm::min(local.Point(bounds.min), local.Point(bounds.max)),
                     glm::max(local.Point(bounds.min), local.Point(bounds.max))};
    const Box screen = PopupRoom::ScreenIn(holder);
    const std::string what = "the popup " + holder.name;

    std::vector<std::string> edges;
    if (placed.max.y > screen.max.y + slackUnits) edges.emplace_back("top");
    if (placed.min.y < screen.min.y - slackUnits) edges.emplace_back("bottom");
    if (placed.min.x < screen.min.x - slackUnits) edges.emplace_back("left");
    if (placed.max.x > screen.max.x + slackUnits) edges.emplace_back("right");
    for (const auto& edge : edges) faults.push_back(fmt::format("{} leaves the screen at the {}", what, edge));

    if (const auto banner = PopupRoom::BannerIn(holder); banner && !IsEmpty(Intersection(*banner, placed), slackUnits))
        faults.push_back(what + " covers the advert banner");
    for (const auto& [kept, box] : PopupRoom::KeptIn(holder))
        if (!IsEmpty(Intersection(box, placed), slackUnits))
            faults.push_back(
                fmt::format("{} covers {}: its top is {:.0f} units below the screen's, that one's bottom {:.0f}", what,
                            NameOf(*kept), screen.max.y - placed.max.y, screen.max.y - box.min.y));
}

void CheckPopups(std::vector<std::string>& faults) {
    for (const auto& panel : FindObjectsOfType<CPanel>()) {
        const SceneObject& object = panel->Owner();
        // One that springs in or out is judged where it comes to rest.
        if (panel->isPlaying() || !IsShown(object)) continue;
        const auto layout = PopupLayoutOf(*panel);
        if (!layout || !IsShown(*layout) || layout->Parent().Get() != &object) continue;
        CheckPopup(object, *layout, faults);
    }
    // A popup of its own, outside the panels (a chest that bursts open over whatever shows): judged once its clips
    // rest.
    for (const auto& room : FindObjectsOfType<PopupRoom>()) {
        const SceneObject& layout = room->Owner();
        const auto holder = layout.Parent();
        if (!holder || holder->GetComponent<CPanel>() || !IsShown(layout)) continue;
        if (const auto clips = holder->GetComponent<ClipPlayer>(); clips && clips->IsPlaying()) continue;
        CheckPopup(*holder, layout, faults);
    }
}

/// Elements over a page, such as a lesson's title, that must leave the counters and the banner in sight.
void CheckClearOfCounters(std::vector<std::string>& faults) {
    const auto pieces = FindObjectsOfType<ClearOfCounters>();
    if (pieces.empty()) return;
    std::optional<Box> banner;
    if (AdManager::Instance && AdManager::Instance->IsBannerShown()) {
        const float height = BannerRoom::bannerHeight * PixelsPerUnit() * Camera::MainView().Size().x / Canvas::width;
        banner = Box{Vec2(0, Screen::Size().y - height), Screen::Size()};
    }
    for (const auto& piece : pieces) {
        const SceneObject& object = piece->Owner();
        const auto world = WorldBoxOf(object);
        if (!IsShown(object) || !world) continue;
        const Box box = PixelsOf(*world);
        const std::string what = "the " + NameOf(object);
        if (banner && !IsEmpty(Intersection(*banner, box), smallestOverlapPixels))
            faults.push_back(what + " covers the advert banner");
        for (const auto& kept : FindObjectsOfType<KeepInSight>()) {
            const auto keptWorld = WorldBoxOf(kept->Owner());
            if (!kept->only.empty() || !IsShown(kept->Owner()) || !keptWorld) continue;
            const Box keptBox = PixelsOf(*keptWorld);
            if (!IsEmpty(Intersection(keptBox, box), smallestOverlapPixels))
                faults.push_back(fmt::format("{} covers {}", what, NameOf(kept->Owner())));
        }
    }
}

}  // namespace

std::vector<std::string> LayoutFaults(const GameDriver&) {
    std::vector<std::string> faults;
    CheckPopups(faults);
    CheckClearOfCounters(faults);
    CheckButtons(faults);
    CheckTexts(faults);
    return faults;
}
