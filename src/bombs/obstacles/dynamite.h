#pragma once

#include "board/contents/colored.h"
#include "board/reaction.h"
#include "core/random/ranges.h"

class Text;

/// A gem with a fuse: it matches, swaps and falls as a gem of its colour, and any hit defuses it for a few points. Each
/// move burns the fuse down by one, and the dynamite whose fuse is out blows up and loses the level.
class Dynamite final : public Colored<IChip>, public ILayered, public IDestroyable, public IGeneratedWithProbability {
public:
    static constexpr int defuseScore = 20;

    void Fields(FieldList& fields) override;

    int Hit(const HitContextPtr& hit) override;
    int GetLayerCount() const override { return 99; }
    /// Shows the moves left, and the warning when few are.
    void OnChangeLayer(int remaining) override;
    int destroyLayerReward() const override { return 0; }
    int destroyReward() const override { return 1; }
    Routine Destroying() override;
    Names GetAnimationNames() const override;
    Names GetSoundNames() const override;

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnSetup(Slot& cell) override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    /// Blows up where it stands: the gems around it are pushed, and it is gone without being counted.
    void Explosion();

    Ref<IEffect> explosionEffect;  ///< A template; may be absent.
    Ref<Text> counter;
    IntRange randomLayerRange{5, 10};  ///< The fuse of one that a generator makes, both ends included.
    Ref<SceneObject> warningObject;    ///< May be absent.
};

/// Burns every fuse in play down by one after each move, and blows up those that run out.
class DynamiteReaction final : public Reaction {
public:
    int GetPriority() const override { return 200; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Routine React() override;
};
