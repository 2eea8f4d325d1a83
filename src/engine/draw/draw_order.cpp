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
        return std::move(items);
    }

    int AddGroup(int outer, SortingLayerAndOrder sorting) {
        const int group = static_cast<int>(groups.size());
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
        ForEachVisual(object, [&](const Visual& visual) { visual.Enclose(scope); });
        ForEachVisual(object, [&](Visual& visual) {
            auto* drawable = dynamic_cast<Drawable*>(&visual);
            if (!drawable) return;
            const SortingLayerAndOrder sorting = scope.inCanvas ? SortingLayerAndOrder{} : drawable->sorting;
            groups[scope.group].push_back({sorting, ++arrivals, {drawable, scope.opacity, scope.clip, scope.grey}});
        });
        for (const Pin<SceneObject>& child : object.ChildList()) Gather(*child, scope);
    }

    void ReadOut(int group) {
        std::vector<Member>& members = groups[group];
        std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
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

void DrawScope::BeginGroup(SortingLayerAndOrder sorting) {
    group = sorter->AddGroup(inCanvas ? DrawSorter::wholeScene : group, sorting);
    inCanvas = false;
}

void DrawScope::BeginCanvas(SortingLayerAndOrder sorting) {
    group = sorter->AddGroup(DrawSorter::wholeScene, sorting);
    inCanvas = true;
    clip.reset();
}
