#pragma once

#include "board/contents/colored.h"

/// The plain gem.
class SimpleChip : public Colored<IChip>, public IDestroyable, public IDefaultSlotContent, public IShuffled {
public:
    static constexpr int score = 20;

    void Fields(FieldList& fields) override;

    bool CanBeSetInNewSlot(const LevelDesign&, const SlotSettings&) const override { return true; }
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    /// Always draws a new colour, whichever it was given.
    void OnSetup(Slot& cell) override;

    Routine Destroying() override;
    int destroyReward() const override { return 1; }

    Ref<SceneObject> destroyEffect;
    bool combineBomb = false;  ///< It went in a match of four or more.

private:
    void AwakeAnimation(const Slot& cell);
};
