#pragma once

#include "board/contents/big_object.h"
#include "board/contents/carried_chip.h"
#include "board/contents/colored.h"
#include "engine/draw/sorting.h"

class Sprite;

/// Let out of its cage onto the top row, it has to be brought down to an exit.
class Monkey final : public CarriedChip, public IGoalExclusive {
public:
    void Initialize() override;
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;
    Routine Destroying() override;
};

/// A big sweet buried under the dirt of several cells. Once the dirt is gone the next hit digs it out, and it flies to
/// its goal.
class GummyBear final : public IBigModifier, public IGoalExclusive, public IDestroyable {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;

    std::vector<int2> Shape() const override;
    int Hit(const HitContextPtr& hit) override;
    int destroyReward() const override { return 10; }
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;
    Routine Destroying() override;

    SortingLayerAndOrder cleanSorting;  ///< where its picture goes once it is dug out, above the gems
    int2 size{2, 3};                    ///< in cells
    Ref<Sprite> icon;

private:
    bool IsBuried() const;
};

/// The life buoy of a flood level: each one collected raises the flood by a row.
class LifeBuoyChip final : public Colored<IChip>,
                           public IDestroyable,
                           public IGoalExclusive,
                           public IGeneratedWithProbability {
public:
    static constexpr int score = 20;

    int destroyReward() const override { return 1; }
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;
    /// Heard even under a bomb's blast, and waited for to its end.
    Routine Destroying() override;
};

/// A chip of every colour, which matches with any gem.
class Pearl final : public IChip,
                    public IColored,
                    public IDestroyable,
                    public IGeneratedWithProbability,
                    public IShuffled {
public:
    ItemColor color() const override { return ItemColor::Universal; }
    void SetColor(ItemColor /*next*/) override {}

    /// While it is held in a chain it shows the chain's colour, which the chain may still settle or change.
    void OnPress() override;
    /// Shows its own look again, whatever colour it was shown in.
    void OnUnpress() override;
    int destroyReward() const override { return 1; }
    Routine Destroying() override;

private:
    void UpdateColor();
};
