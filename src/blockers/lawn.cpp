/*
 * Runs the grass blocker, the rabbit that hides in it and the reaction that moves rabbits between
 * lawns. Lawn::Hit raises the shared `crushed` flag and RabbitReaction::React reads and lowers it,
 * so rabbits run only if no lawn was hit since the last reaction. React hides the rabbits in thin
 * grass, asks FindPath for a random reachable lawn, moves each one there and then shows them
 * again. A rabbit follows its lawn in two ways: ShowLayer reveals it once one layer is left, and
 * the notice that the lawn is about to be destroyed makes the rabbit hit itself.
 */
#include "blockers/lawn.h"

#include <cmath>

#include "board/level/slot_settings.h"
#include "bombs/homing_bomb.h"
#include "core/random/picks.h"
#include "core/utils/collections.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/data/fields.h"
#include "rules/project.h"

namespace {

constexpr float disappearTime = 0.667f;  // seconds, as long as the clip
constexpr float appearTime = 1.042f;

Ref<Lawn> LawnIn(const Slot& cell) {
    return cell.GetCurrentContent().As<Lawn>();
}

}  // namespace

// ---- Lawn

void Lawn::Initialize() {
    Layered::Initialize();
    ReactToNeighbours();
}

// The flag goes up before the base class judges the hit, so even one that takes no layer keeps the
// rabbits still.
int Lawn::Hit(const HitContextPtr& hit) {
    *crushed = true;
    return Layered::Hit(hit);
}

void Lawn::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    // Rounds to the nearest whole layer first, as the cast alone would cut 1.9999 down to 1.
    SetLayer(static_cast<int>(std::nearbyint(info["layer"].Float)));
}

void Lawn::OnChangeLayer(int remaining) {
    if (remaining > 0) PlayEffect(destroyingEffect);
    SetLayer(remaining);
    PlayClip("OnLayerChange");
    PlayHitSound("OnLayerChange");
}

void Lawn::ShowLayer() {
    Layered::ShowLayer();
    if (layer == 1 && slot)
        if (const Ref<IHiddenObject> hidden = slot->GetModifier<IHiddenObject>()) hidden->SetVisible(true);
}

// ---- Rabbit

void Rabbit::Fields(FieldList& fields) {
    ISlotModifier::Fields(fields);
    fields("ribbitAnim", ribbitAnim);
}

void Rabbit::Initialize() {
    ISlotModifier::Initialize();
    Listen(Project::onSlotContentPrepareToDestroy, &Rabbit::OnPrepareToDestroy);
}

void Rabbit::OnPrepareToDestroy(ISlotContent& content) {
    if (slot && content.slot == slot && dynamic_cast<Lawn*>(&content)) Hit({});
}

int Rabbit::LawnLayer() const {
    const Ref<Lawn> lawn = slot ? LawnIn(*slot) : nullptr;
    return lawn ? lawn->layer : 0;
}

void Rabbit::Trigger(std::string_view name) const {
    if (!ribbitAnim) return;
    if (const Ref<ClipPlayer> player = ribbitAnim->GetComponent<ClipPlayer>()) player->SetTrigger(name);
}

// Visible records that the rabbit is out, not that it can be seen: in a full lawn (layer 2) it
// turns true while the picture is switched off. When the lawn thins to 1, ShowLayer calls this
// again and the picture comes up with its clip. Showing a rabbit that has no lawn changes only the
// flag.
void Rabbit::SetVisible(bool visible) {
    Visible = visible;
    if (!ribbitAnim) return;
    if (!visible) {
        StartRoutine(Disappear());
    } else if (LawnLayer() == 2) {
        ribbitAnim->SetActive(false);
    } else if (LawnLayer() == 1) {
        ribbitAnim->SetActive(true);
        StartRoutine(Appear());
    }
}

Routine Rabbit::Disappear() {
    Trigger("disappear");
    co_await Seconds(disappearTime);
    // Unless it came out again meanwhile, it stays down in the grass.
    if (!Visible || LawnLayer() != 1) ribbitAnim->SetActive(false);
}

Routine Rabbit::Appear() {
    Trigger("appear");
    co_await Seconds(appearTime);
    // The rabbit may have hidden or changed lawns during the wait, so the state is read again
    // before an idle clip starts.
    if (Visible && LawnLayer() == 1) Trigger(fmt::format("appear_idle_{}", Random::Range(1, 4)));
}

// ---- The way through the grass

void RabbitReaction::AStar::CleanAll() {
    openList.clear();
    mapList.clear();
}

float RabbitReaction::AStar::GetNodeG(const MapNode& parent, const MapNode& node) const {
    return parent.g + Length((node.p - parent.p).ToVec2());
}

// The straight line is never longer than a way of unit steps, so the end, once it is first in the
// list, has been reached by a shortest way. From (0,0) to (2,1), the step to (1,0) has g = 1, h =
// 1.41 and f = 2.41.
float RabbitReaction::AStar::GetNodeH(const MapNode& node) const {
    return Length((endPosition - node.p).ToVec2());
}

// Builds the node in its grid place, where its address holds for the whole search. openList and
// `parent` rely on that, so mapList must not be resized once StratAStar has sized it.
RabbitReaction::AStar::MapNode& RabbitReaction::AStar::CreateNode(int2 p, MapNode* parent) {
    MapNode& node = mapList[p.x][p.y].emplace();
    node.p = p;
    node.parent = parent;
    node.g = parent ? GetNodeG(*parent, node) : 0;
    node.h = GetNodeH(node);
    node.f = node.g + node.h;
    return node;
}

// Keeps openList sorted by rising f, equal values in order of arrival, so its front is the next
// node to expand.
void RabbitReaction::AStar::PushNode(MapNode& node) {
    node.state = MapNode::enNodeState::open;
    const auto later = std::ranges::find_if(openList, [&](const MapNode* open) { return open->f > node.f; });
    openList.insert(later, &node);
}

std::vector<int2> RabbitReaction::AStar::StratAStar(const Map& map, int2 start, int2 end) {
    CleanAll();
    const int width = static_cast<int>(map.size());
    const int height = width > 0 ? static_cast<int>(map[0].size()) : 0;
    mapList.assign(width, std::vector<std::optional<MapNode>>(height));
    startPosition = start;
    endPosition = end;
    const auto inside = [&](int2 p) { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; };
    if (!inside(start) || !inside(end)) return {};

    PushNode(CreateNode(start, nullptr));
    MapNode* reached = nullptr;
    while (!openList.empty()) {
        MapNode& node = *openList.front();
        if (node.p == endPosition) {
            reached = &node;
            break;
        }
        node.state = MapNode::enNodeState::close;
        openList.erase(openList.begin());
        for (const auto& offset : nearArray) {
            const int2 p = node.p - int2{offset[0], offset[1]};
            if (!inside(p) || map[p.x][p.y] != 0) continue;
            std::optional<MapNode>& near = mapList[p.x][p.y];
            if (!near) {
                PushNode(CreateNode(p, &node));
            } else if (near->state != MapNode::enNodeState::close) {
                const float g = GetNodeG(node, *near);
                if (g >= near->g) continue;
                near->g = g;
                near->parent = &node;
                near->f = g + near->h;
                // The shorter way lowered f, so the node is taken out and pushed again to find its
                // new place in the sorted list.
                std::erase(openList, &*near);
                PushNode(*near);
            }
        }
    }

    std::vector<int2> path;
    if (!reached) {
        Log::Info("no path!");
        return path;
    }
    for (const MapNode* node = reached; node->parent; node = node->parent) path.insert(path.begin(), node->p);
    return path;
}

// ---- The rabbits' run

bool RabbitReaction::FindPath(const Slot& start, std::vector<int2>& path) {
    // The whole board, rows below a deep level's window included.
    int2 size{0, 0};
    for (const Ref<Slot>& cell : Slot::all->values())
        size = {std::max(size.x, cell->x() + 1), std::max(size.y, cell->y() + 1)};
    // Cells are closed (1) until an active lawn opens them, so a way never leaves the grass. It
    // may pass through lawns with rabbits, which are barred only as ends.
    AStar::Map map(size.x, std::vector<int>(size.y, 1));
    std::vector<Ref<Slot>> free;
    for (const Ref<Slot>& cell : Slot::allActive->values()) {
        if (!LawnIn(*cell)) continue;
        map[cell->x()][cell->y()] = 0;
        if (!cell->GetModifier<Rabbit>()) free.push_back(cell);
    }

    if (!aStar) aStar.emplace();
    // Thin lawns are tried only if no full one can be reached, however near they are. Within a
    // layer the choice is random among the reachable lawns, not the nearest.
    for (const int layer : {2, 1}) {
        std::vector<std::vector<int2>> ways;
        for (const Ref<Slot>& end : free)
            if (LawnIn(*end)->layer == layer)
                if (auto way = aStar->StratAStar(map, start.position, end->position); !way.empty())
                    ways.push_back(std::move(way));
        if (!ways.empty()) {
            path = Utils::GetRandom(ways);
            return true;
        }
    }
    path.clear();
    return false;
}

Routine RabbitReaction::React() {
    if (std::exchange(*Lawn::crushed, false)) co_return;

    std::vector<Ref<Rabbit>> rabbits;
    for (const Ref<Slot>& cell : Slot::allActive->values())
        if (const Ref<Rabbit> rabbit = cell->GetModifier<Rabbit>(); rabbit && rabbit->Visible)
            rabbits.push_back(rabbit);
    if (rabbits.empty()) co_return;

    // A rabbit that a homing bomb is on its way to stays where the bomb will find it.
    const auto projectiles = FindObjectsOfType<JamNodeEffect>();
    std::erase_if(rabbits, [&](const Ref<Rabbit>& rabbit) {
        return Utils::Contains(projectiles, [&](const Ref<JamNodeEffect>& projectile) {
            return projectile->Target().Get() == rabbit->slot.Get();
        });
    });

    // Hiding also marks these rabbits for the last loop, so one that finds no way comes out again
    // where it was. Those in full grass keep Visible true and are passed over by both later loops.
    for (const Ref<Rabbit>& rabbit : rabbits)
        if (rabbit->LawnLayer() == 1) rabbit->SetVisible(false);
    for (const Ref<Rabbit>& rabbit : rabbits) {
        std::vector<int2> path;
        if (rabbit->LawnLayer() != 1 || !FindPath(*rabbit->slot, path)) continue;
        rabbit->slot->DetachContent(rabbit);
        rabbit->Setup(Slot::HasSlot(path.back()));
        for (const int2 step : path)
            if (const Ref<Lawn> lawn = LawnIn(*Slot::HasSlot(step))) lawn->SomethingThroughThree();
    }
    for (const Ref<Rabbit>& rabbit : rabbits)
        if (!rabbit->Visible) rabbit->SetVisible(true);
    co_yield ReactionResult::Complete;
}
