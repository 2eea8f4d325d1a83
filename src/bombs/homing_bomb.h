#pragma once

#include <functional>
#include <vector>

#include "board/contents/colored.h"
#include "board/effects/effect.h"
#include "board/reaction.h"
#include "engine/base/curve.h"
#include "rules/level_rule.h"
#include "rules/per_level.h"

class ClipPlayer;

/// The homing bomb: once destroyed it launches a projectile at the one cell whose loss helps the open goals most.
/// Swapped onto another special chip it carries that chip there and sets it off, or, with another homing bomb,
/// launches four.
class RocketChip : public Colored<IChip>, public IBomb, public IMixable {
public:
    /// Cells with their worth, in the order in which they were found.
    using Targets = std::vector<std::pair<Ref<Slot>, int>>;

    /// Cells that projectiles in the air have claimed, so that no two aim at one.
    static inline PerLevel<std::vector<Ref<Slot>>> stack;

    /// Leaves the claims to the next move.
    class RocketChipStackCleaner final : public Reaction {
    public:
        int GetPriority() const override { return 0; }
        ReactionType GetReactionType() const override { return ReactionType::Match; }
        Routine React() override;
    };

    void Fields(FieldList& fields) override;

    void Explode() override;
    Routine Destroying() override;
    int destroyReward() const override { return 3; }

    int GetMixingLogicPriority() const override { return mixingPriority; }
    Routine Mixing(Pin<IChip> secondChip) override;

    /// Every cell that a projectile may aim at, with what its loss is worth to the open goals.
    Targets FindTargets(bool any) const;
    /// Of the candidates, the cells holding a bag and key, each raised by one for every such neighbour along the
    /// carried line bomb's rows (`horizontal`) and columns (`vertical`).
    static Targets FilterByBagAndKey(const Targets& targetList, bool horizontal, bool vertical);
    static void OnTargetKilled(const Ref<Slot>& cell);

    Ref<IEffect> awakeEffect;       ///< A template.
    Ref<IEffect> mixingNodeEffect;  ///< The projectile's template.
    int mixingPriority = 0;

private:
    /// Claims the cell and sends a projectile there from the bomb, carrying a chip of `carried` when it is given.
    void Launch(const Ref<Slot>& target, const Ref<IChip>& carried, Vec2 from);
};

/// The homing bomb's projectile. It flies an arc to its cell, strikes it, and drops a carried bomb there. The board
/// does not wait for it, but the shuffle and the loss do, and it sends the level back to matching once it has landed.
class JamNodeEffect final : public IEffect, public IHomingFlight {
public:
    void Fields(FieldList& fields) override;

    void Setup(const Ref<Slot>& target, const Ref<IChip>& carried, ItemColor launchColor);
    const Ref<Slot>& Target() const { return slot; }

    bool IsComplete() const override { return isCompleted; }
    bool IsPlaying() const override { return playing; }

    /// Told of the cell just before the strike.
    std::function<void(const Ref<Slot>&)> onTargetKilled;

    Ref<SceneObject> butterfly;
    Ref<IEffect> destroyEffect;  ///< A template, for the burst on arrival.
    float duration = 0.6f;       ///< Seconds of flight.
    Curve moveCurve;
    Curve scaleCurve;
    float delayToFly = 0.35f;
    float frequency = 0.3f;  ///< World units by which the arc dips.

protected:
    void Launch() override;

private:
    void ShowCargo();
    void HoldCargo();
    Routine Fly();
    void Arrive();
    Routine Land();

    Ref<Slot> slot;
    Ref<IChip> bombReference;  ///< A template.
    ItemColor color = ItemColor::Unknown;
    Vec2 startPosition{0};
    float time = 0;
    bool playing = false;
    bool isCompleted = false;
};

/// A glow that marks where a projectile set off. It plays its clip and then removes itself.
class JamHighlightEffect final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Play();
    Routine Logic();

    std::string clip = "Highlight";
    bool killOnAfter = true;
};
