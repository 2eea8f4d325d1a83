#pragma once

#include <vector>

#include "board/contents/chip_mix.h"
#include "board/effects/stock_effects.h"
#include "bombs/line_bomb.h"

/// Two line bombs, or a line bomb and an area bomb, swapped together: big lines, one step further each short while,
/// with `offset` lanes beside each.
class CrossExplosionMix final : public IChipMix {
public:
    void Fields(FieldList& fields) override;
    void Prepare(IChip& firstChip, IChip& secondChip) override;

    std::vector<Side> Sides() const { return directions.Sides(); }

    int offset = 0;
    Ref<IEffect> combineEffect;  ///< A template, shown while the two chips meet.

protected:
    Routine Combining() override;
    void OnCreateDestroyingEffect(IEffect& effect) override;
    Routine Destroying() override;

private:
    LineDirections directions;
    Pin<IChip> _firstChip;
    Pin<IChip> _secondChip;
    int2 position;
    ItemColor color = ItemColor::Unknown;
};

/// Two area bombs swapped together: everything within four steps of the cell goes up at once.
class BigExplosionMix final : public IChipMix {
public:
    void Fields(FieldList& fields) override;
    void Prepare(IChip& firstChip, IChip& secondChip) override;

    Ref<IEffect> combineEffect;  ///< A template, shown while the two chips meet.
    int score = 0;

protected:
    Routine Combining() override;
    void OnCreateDestroyingEffect(IEffect& effect) override;
    Routine Destroying() override;

private:
    Pin<IChip> _firstChip;
    Pin<IChip> _secondChip;
    int2 position;
    ItemColor color = ItemColor::Unknown;
};

/// The area bomb and the line bomb spinning together before the big lines: a look along the row, or along the column.
class SimpleBombWithCrossBombMixEffect final : public IEffect, public INeedSetup {
public:
    void Fields(FieldList& fields) override;
    void Prepare(IChip& first, IChip& second) override;
    bool IsComplete() const override { return _complete; }

    Ref<IEffect> horizontalEffect;  ///< Templates.
    Ref<IEffect> verticalEffect;

protected:
    void Launch() override;

private:
    Routine Spin();

    Ref<IEffect> _effect;
    bool _complete = false;
};

/// Two area bombs that circle each other: the clip "Effect" with the two chips' pictures.
class SimpleBombWithSimpleBombMixEffect final : public AnimationEffect, public INeedSetup {
public:
    void Prepare(IChip& first, IChip& second) override;
};
