/*
 * Flattens the scene tree into one list from back to front. Gather walks the tree and hands each
 * DrawScope on by value, so what an object's visuals change reaches its descendants but not its
 * siblings. Drawables and nested groups are filed as members of numbered groups, which ReadOut
 * then sorts and expands in place.
 */
#include "engine/draw/draw_order.h"

#include <algorithm>

#include "engine/draw/drawable.h"
#include "engine/draw/render/clipping.h"
#include "engine/scene/scenes.h"

/// Gathers the scene's drawables into nested groups and reads those out in order.
class DrawSorter {
public:
    static constexpr int wholeScene = 0;

    std::vector<DrawItem> Sort() {
        for (const Ref<SceneObject>& root : Scenes::Roots()) Gather(*root, DrawScope(*this));
        ReadOut(wholeScene);
        // The list is moved out, so a sorter serves for one call.
        return std::move(items);
    }

    int AddGroup(int outer, SortingLayerAndOrder sorting) {
        const int group = static_cast<int>(groups.size());
        // The new group must exist before `groups[outer]` is looked up, since growing the vector
        // may move its elements.
        groups.emplace_back();
        groups[outer].push_back({sorting, ++arrivals, {}, group});
        return group;
    }

private:
    /// A drawable, or else a group.
    struct Member {
        SortingLayerAndOrder sorting;
        int arrival = 0;
        DrawItem item;
        int group = 0;
    };

    void Gather(const SceneObject& object, DrawScope scope) {
        if (!object.ActiveInTree()) return;
        // All visuals change the scope before any drawable reads it, so a mask or group also
        // covers drawables that come earlier in the component list.
        ForEachVisual(object, [&](const Visual& visual) { visual.Enclose(scope); });
        ForEachVisual(object, [&](Visual& visual) {
            Drawable* drawable = visual.AsDrawable();
            if (!drawable) return;
            // Equal sorting inside a canvas leaves the arrival number to decide, which is the
            // order of the tree.
            const SortingLayerAndOrder sorting = scope.inCanvas ? SortingLayerAndOrder{} : drawable->sorting;
            groups[scope.group].push_back({sorting, ++arrivals, scope.ItemOf(*drawable)});
        });
        for (const Pin<SceneObject>& child : object.ChildList()) Gather(*child, scope);
    }

    void ReadOut(int group) {
        std::vector<Member>& members = groups[group];
        std::ranges::sort(members, [](const Member& a, const Member& b) {
            // Arrival numbers are unique, so no two members tie and the unstable sort still gives
            // a fixed order.
            return a.sorting != b.sorting ? a.sorting < b.sorting : a.arrival < b.arrival;
        });
        for (const Member& member : members) {
            if (member.item.drawable) {
                items.push_back(member.item);
            } else {
                ReadOut(member.group);
            }
        }
    }

    std::vector<std::vector<Member>> groups{1};
    std::vector<DrawItem> items;
    int arrivals = 0;
};

std::vector<DrawItem> DrawOrder() {
    return DrawSorter().Sort();
}

void DrawScope::ClipTo(const Box& world) {
    clip = clip ? Intersection(*clip, world) : world;
}

void DrawScope::ClipLayersTo(const Box& world, float fade, SortingLayers layers) {
    if (!layerClip) {
        layerClip = LayerClip{world, fade, layers};
        return;
    }
    // Within another, each keeps its promise: nothing on its layers shows beyond its box.
    layerClip =
        LayerClip{Intersection(layerClip->box, world), std::max(layerClip->fade, fade), layerClip->layers.With(layers)};
}

DrawItem DrawScope::ItemOf(Drawable& drawable) const {
    DrawItem item{&drawable, opacity, clip, 0, grey};
    // The layer clip goes by the drawable's own layer, even in a canvas where its sorting is
    // otherwise ignored.
    if (layerClip && layerClip->layers.Has(drawable.sorting.layerID)) {
        item.clip = clip ? Intersection(*clip, layerClip->box) : layerClip->box;
        item.fade = layerClip->fade;
    }
    return item;
}

void DrawScope::BeginGroup(SortingLayerAndOrder sorting) {
    // The clips, opacity and grey stay in force here; only the place in the order changes.
    group = sorter->AddGroup(inCanvas ? DrawSorter::wholeScene : group, sorting);
    inCanvas = false;
}

void DrawScope::BeginCanvas(SortingLayerAndOrder sorting) {
    group = sorter->AddGroup(DrawSorter::wholeScene, sorting);
    inCanvas = true;
    // Opacity and grey are still inherited from outside the canvas.
    clip.reset();
    layerClip.reset();
}
