#pragma once

#include <optional>

#include "board/contents/layered.h"
#include "board/reaction.h"
#include "rules/per_level.h"

/// Two layers of grass over a cell, which may hide a rabbit. Neighbouring matches and blasts mow it.
class Lawn final : public Layered<IBlock>, public IDestroyable {
public:
    void Initialize() override;
    Names GetAnimationNames() const override { return {"Awake", "OnLayerChange", "Destroying"}; }
    Names GetSoundNames() const override { return GetAnimationNames(); }
    int GetLayerCount() const override { return 2; }
    int destroyReward() const override { return 3; }

    int Hit(const HitContextPtr& hit) override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override { co_return; }

    /// Rustles the grass as a rabbit runs through.
    void SomethingThroughThree() { PlayEffect(destroyingEffect); }

    /// Some lawn was hit since the rabbits last ran.
    inline static PerLevel<bool> crushed;

protected:
    /// Thin grass shows what hides beneath it.
    void ShowLayer() override;
};

/// Hides in a lawn, comes out once the grass is thin, and runs to another lawn after a quiet move. It is caught when
/// its lawn goes.
class Rabbit final : public ISlotModifier, public IDestroyable, public IHiddenObject, public INeedToBeSetup {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    int destroyReward() const override { return 3; }

    void SetVisible(bool visible) override;
    void OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& /*info*/) override { SetVisible(true); }
    /// The layer of the lawn that it sits in; 0 without one.
    int LawnLayer() const;

    Ref<SceneObject> ribbitAnim;  ///< the rabbit that is seen, with its clips
    bool Visible = false;

private:
    void OnPrepareToDestroy(ISlotContent& content);
    Routine Disappear();
    Routine Appear();
    void Trigger(std::string_view name) const;
};

/// After a move in which no lawn was hit, every rabbit that is out runs through the grass to another lawn.
class RabbitReaction final : public Reaction {
public:
    /// Shortest ways over a grid on which 0 is open ground.
    class AStar {
    public:
        struct MapNode {
            enum class enNodeState { normal = 0, open = 1, close = 2 };

            MapNode* parent = nullptr;
            float g = 0, h = 0, f = 0;
            int2 p;
            enNodeState state = enNodeState::normal;
        };
        using Map = std::vector<std::vector<int>>;  ///< [x][y]

        /// The way from `start` to `end`, without the start; empty when there is none.
        std::vector<int2> StratAStar(const Map& map, int2 start, int2 end);

        static constexpr int nearArray[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

    private:
        void CleanAll();
        MapNode& CreateNode(int2 p, MapNode* parent);
        void PushNode(MapNode& node);
        float GetNodeG(const MapNode& parent, const MapNode& node) const;
        float GetNodeH(const MapNode& node) const;

        int2 startPosition, endPosition;
        std::vector<MapNode*> openList;
        std::vector<std::vector<std::optional<MapNode>>> mapList;
    };

    int GetPriority() const override { return 1; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Routine React() override;

    /// A way for the rabbit in `start` to a lawn without a rabbit, full lawns first.
    bool FindPath(const Slot& start, std::vector<int2>& path);

private:
    std::optional<AStar> aStar;
};
