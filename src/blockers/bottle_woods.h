#pragma once

#include "board/contents/big_object.h"
#include "engine/draw/picture.h"

class IEffect;
class SetSpriteColor;

/// A crate of bottles on two by two cells. Every chip destroyed beside it takes a bottle, and the crate goes with the
/// last one.
class LargeWoodAndBottle final : public IBigBlock, public ILayered, public IDestroyable, public INeedToBeSetup {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetAnimationNames() const override;
    Names GetSoundNames() const override { return GetAnimationNames(); }
    int GetLayerCount() const override { return 6; }
    int destroyReward() const override { return 3; }

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override { co_return; }

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    /// The bottles still standing.
    int Count() const;

    std::vector<Ref<SceneObject>> bottles;

private:
    bool _initialized = false;
};

/// A rack of coloured potions on two by two cells. A gem destroyed beside it takes a potion of its colour, once for
/// each match or blast; a blast takes the potion of the quarter that it strikes.
class LargeWoodAndColorBottle final : public IBigBlock,
                                      public ILayered,
                                      public IDestroyable,
                                      public INeedToBeSetup,
                                      public ILimitedExpolde {
public:
    struct ColorBottleInfo {
        ItemColor color = ItemColor::Unknown;
        Ref<SceneObject> bottle;

        void Fields(FieldList& fields);
    };

    static constexpr const char* bottleColorKeyFormat = "bottle_{}";

    void Fields(FieldList& fields) override;
    void Initialize() override;
    int GetLayerCount() const override { return 4; }
    int destroyReward() const override { return 3; }

    int Hit(const HitContextPtr& hit) override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int /*remaining*/) override {}
    Routine Destroying() override { co_return; }

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    bool HasColor(ItemColor color) const;
    /// The picture of the potion that was taken last.
    Picture GetIcon() const;

    Ref<SetSpriteColor> icon;
    std::vector<ColorBottleInfo> bottles;
    Ref<IEffect> bottleEffect;  ///< template of the splash of a potion that is taken

private:
    /// The first standing potion, or -1.
    int FindBottle(ItemColor color = ItemColor::Unknown) const;
    int DestroyBottle(int index);
    void SetupBottles();
    bool IsStanding(int index) const;

    ItemColor _targetColor = ItemColor::Unknown;
};
