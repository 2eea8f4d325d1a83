#pragma once

#include "board/contents/layered.h"
#include "engine/draw/sprite.h"

/// A stone statue over three by three cells: each match beside it or blast on it wears one layer of nine.
class BlackStoneJaguar final : public Layered<IBigBlock>, public IDestroyable {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetSoundNames() const override { return {"LightOn", "Destroying", "JaguarRoaring"}; }
    std::vector<int2> Shape() const override;
    int GetLayerCount() const override { return 9; }
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override;

    Ref<IEffect> destroyEffect;  ///< template
};

/// A vault over two by two cells that only blasts open. Its dial turns with each layer; at the last the door breaks
/// and shows the diamond.
class DiamondVault final : public Layered<IBigBlock>, public IDestroyable {
public:
    /// The dial's angle for each layer from 2 to 7.
    static constexpr float ArrowRotations[] = {-360, -275, -214, -144, -85, 0};

    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override { return {"Hit", "TurnDia", "BreakVault", "Destroying"}; }
    Names GetAnimationNames() const override { return {"Awake", "Hit", "Destroying"}; }
    int GetLayerCount() const override { return 7; }
    int Hit(const HitContextPtr& hit) override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override;

    Ref<IEffect> doorEffect;  ///< template
    Ref<SceneObject> arrow;
    Ref<SceneObject> diamond;

private:
    void ShowLayer() override;
};

/// A snake that hangs down from its head: each blast bites off its tail and frees the lowest cell of its column.
class SnakeStick final : public Layered<IBigBlock>, public IDestroyable {
public:
    void Fields(FieldList& fields) override;
    std::vector<int2> Shape() const override;
    int GetLayerCount() const override { return size.y; }
    int Hit(const HitContextPtr& hit) override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int /*remaining*/) override {}
    Routine Destroying() override { co_return; }

    /// Takes off the tail and gives the lowest cell of the column back to the chips, for all to see or quietly.
    void DestroyElement(bool shown = true);

    int2 size{1, 4};  ///< Columns, and the length.
    Ref<Sprite> partTemplate;
    Picture headSprite, bodySprite, tailSprite;
    std::vector<Ref<Sprite>> elements;  ///< Head first.
    Ref<IEffect> eyePs;

private:
    void ShowLayer() override {}
};
