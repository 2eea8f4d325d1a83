#pragma once

#include <map>

#include "blockers/blocker_kit.h"
#include "board/contents/layered.h"

/// A gift box whose ribbons tie it to its neighbours: when it opens, each box at the end of a ribbon opens too, a
/// moment later.
class RibbonsWithBows final : public Layered<IBlock>,
                              public IColored,
                              public IDestroyable,
                              public ICannotMatch,
                              public ICannotSwap {
public:
    static constexpr float chainDelay = 0.2f;  // seconds

    void Initialize() override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    Routine Destroying() override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    std::map<Side, bool> directions;
};

/// A layer cake of one colour, which only matches of that colour eat into.
class ColorSandwich final : public Layered<IBlock>,
                            public IColored,
                            public IDestroyable,
                            public ICannotSwap,
                            public ICannotMatch {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    void SetColor(ItemColor next) override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnSetup(Slot& cell) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override { co_return; }

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    /// The pictures of each colour, from the last layer to the whole cake.
    std::vector<Picture> _reds, _greens, _blues, _yellows, _purples, _oranges;

private:
    const std::vector<Picture>* PicturesOf(ItemColor of) const;
    void ShowLayer() override;

    bool initialized = false;
};

/// A stack of layers that matches beside it take off from the top.
class Sandwich final : public Layered<IBlock>, public IDestroyable {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    int GetLayerCount() const override { return std::max(1, static_cast<int>(layerObjects.size())); }
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override;

    std::vector<Ref<SceneObject>> layerObjects;  ///< From the bottom up.

private:
    void ShowLayer() override {}
    /// Takes away the layers above `remaining`, each with the effect when asked.
    void RemoveLayersAbove(int remaining, bool withEffect);
};
