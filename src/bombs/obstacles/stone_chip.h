#pragma once

#include "board/contents/colored.h"
#include "board/contents/layered.h"

/// Obstacles that stand in the place of a chip and fall like one, but never match: they lose a layer to each chip
/// that is destroyed beside them or to a hit of their cell, depending on the kind, and are gone with the last.

/// A stone of up to three layers. Any hit of its cell and any gem destroyed in it or beside it peels one.
class StoneChip : public Layered<IChip>,
                  public IDestroyable,
                  public IGeneratedWithProbability,
                  public ICannotSwap,
                  public ICannotMatch,
                  public IHeavy {
public:
    void Initialize() override;

protected:
    LayerFieldNames LayerFields() const override { return {"iconRenderer", "sprites"}; }
    /// Called once, as it is set up. Lava has a rule of its own.
    virtual void ListenToNeighbours();
};

/// The desert rose: a stone of one layer.
class StoneChip2 final : public StoneChip {};

/// A stone of one colour: only a gem of that colour, destroyed beside it or in its cell, breaks it.
class ColorStone final : public Colored<IChip>, public IDestroyable, public ICannotSwap, public ICannotMatch {
public:
    void Initialize() override;
};

/// A clay pot that only explosions crack.
class Pot final : public Layered<IChip>, public IDestroyable {
public:
    int Hit(const HitContextPtr& hit) override;
};

/// An obstacle that rings "Hit" as it loses each layer.
class RingingObstacle : public Layered<IChip>, public IDestroyable {
public:
    Names GetSoundNames() const override;
    void OnChangeLayer(int remaining) override;
};

/// An old lamp that wears down to its shine, a layer for each gem destroyed right beside it and each hit of its cell.
class Lamp final : public RingingObstacle {
public:
    void Initialize() override;

protected:
    LayerFieldNames LayerFields() const override { return {.sprites = "lampSprites"}; }
};

/// Golden creatures in a shell of gold: explosions break the shell layer by layer, and the creature inside, once
/// bare, goes with any hit or any gem destroyed right beside it.
class GoldenAnimal : public RingingObstacle {
public:
    void Initialize() override;
    int Hit(const HitContextPtr& hit) override;
};

/// Always starts in its whole shell of three layers, and sheds gold when the second breaks.
class GoldenBeetle final : public GoldenAnimal {
public:
    void Fields(FieldList& fields) override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;

    Ref<IEffect> goldEffect;  ///< A template.
};

class GoldenCamel final : public GoldenAnimal {
protected:
    LayerFieldNames LayerFields() const override { return {.sprites = "camelSprites"}; }
};
