#pragma once

#include <vector>

#include "board/contents/chip.h"
#include "board/effects/effect.h"
#include "rules/swap/match_three_swap_rule.h"

/// The colour bomb: it has no colour of its own. Destroyed, it strikes every cell of one colour of the level. Swapped
/// onto a gem it strikes that gem's colour; onto a line, area or homing bomb it first turns every cell of that colour
/// into such a bomb and then sets them all off; onto another colour bomb it clears the board in waves.
class NodeBomb : public IChip, public IBomb, public IMixable, public IColorBomb {
public:
    /// Which of the looks of its strikes the template uses.
    enum class EffectVersion { Version1 = 0, Version2 = 1, Version3 = 2 };
    friend constexpr std::string_view EnumNames(EffectVersion) { return "Version1 Version2 Version3"; }

    void Fields(FieldList& fields) override;

    void Explode() override;
    Routine Destroying() override;
    int destroyReward() const override { return 5; }

    int GetMixingLogicPriority() const override { return mixingPriority; }
    /// Without a partner when it is destroyed alone.
    Routine Mixing(Pin<IChip> second) override;

    /// The cells of `targetColor`; with another colour bomb, every cell with something to destroy.
    virtual std::vector<Ref<Slot>> GetTargets(const Pin<IChip>& second);
    Ref<IEffect> GetMixEffect() const;
    Ref<IEffect> GetSuperMixEffect() const;

    int mixingPriority = 0;
    Ref<IEffect> awakeEffect;
    std::vector<Ref<IEffect>> mixEffects;  ///< Templates of `CakeMixEffect`, one for each version.
    EffectVersion mixEffectVFXVersion = EffectVersion::Version1;
    std::vector<Ref<IEffect>> superMixEffects;  ///< Templates of `CakeSuperMixEffect`.
    EffectVersion superMixVFXVersion = EffectVersion::Version1;
    ItemColor targetColor = ItemColor::Unknown;  ///< Of its last strike.

protected:
    /// The strike that a lone bomb and a bomb with a partner share: `bombReference` is the partner's kind, if a bomb.
    Routine MixWithChip(std::vector<Ref<Slot>> targets, Pin<IChip> second, Ref<IChip> bombReference);

private:
    Routine SuperMix(Pin<IChip> second);
};

/// A colour bomb of a colour that the level gives it.
class ColoredNodeBomb final : public NodeBomb, public IColored, public INeedToBeSetup {
public:
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnSetup(Slot& cell) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;
};

/// The colour bomb of the tap rule. It keeps its colour to itself, so that no rule takes it for a gem.
class NodeGrayBomb final : public NodeBomb, public IColored, public INeedToBeSetup {
public:
    ItemColor color() const override { return ItemColor::Unknown; }
    void SetColor(ItemColor next) override { targetColor = next; }
    ItemColor HiddenColor() const { return targetColor; }

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnSetup(Slot& cell) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    std::vector<Ref<Slot>> GetTargets(const Pin<IChip>& second) override;

private:
    /// Its own hidden colour, kept apart from the colour that its last strike took (`NodeBomb::targetColor`).
    ItemColor targetColor = ItemColor::Unknown;
};
