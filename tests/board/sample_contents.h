/*
 * Supplies simple contents with known layers and a playfield that can name them in its level
 * texts. SampleField first stores the neighbour rule, then adds each type with its template and a
 * legend line, and finally plays the legend followed by the test's own level. The contents pick
 * the rule up in Initialize, so it has to be in place before Play.
 */
#pragma once

#include "board/contents/layered.h"
#include "engine/base/type_name.h"
#include "support/playfield.h"

/// A blocker of three layers that follows whichever neighbour rule the test sets before the level starts.
template <class Base>
class SampleLayers : public Layered<Base>, public IDestroyable, public IColored {
public:
    // Each Base has its own copy of this static, which is why SampleField sets it for both crates.
    // It outlives a test, so the constructor overwrites it every time, with the default rule if
    // none is given.
    static inline NeighbourRule rule;

    void Initialize() override {
        Layered<Base>::Initialize();
        SetColor(ItemColor::Blue);
        this->ReactToNeighbours(rule);
    }
};

class SampleCrate final : public SampleLayers<IBlock> {};
class SampleBigCrate final : public SampleLayers<IBigBlock> {};
class SampleFloor final : public Layered<ISlotModifier>, public IDestroyable {};
class SampleShield final : public Layered<ISlotModifier>, public IDestroyable, public IModifierBlockChip {};
class SampleWall final : public IBlock {};
class SampleRock final : public IChip, public IGeneratedWithProbability {};

/// A playfield whose level texts also know the samples: Crate3, Big3, Floor3, Shield3, Wall and Rock.
class SampleField : public Playfield {
public:
    explicit SampleField(const std::string& levelText, const NeighbourRule& rule = {}) {
        SampleCrate::rule = SampleBigCrate::rule = rule;
        const std::string layers = R"( layerRenderer="Icon" layerSprites="gems/red, gems/green, gems/blue")";
        Add<SampleCrate>("Crate", "Blocker", layers + R"( destroyingEffect="@Effect")");
        Add<SampleBigCrate>("Big", "BigBlocker", layers);
        Add<SampleFloor>("Floor", "Modifier", layers);
        Add<SampleShield>("Shield", "Modifier", layers);
        Add<SampleWall>("Wall", "Blocker");
        Add<SampleRock>("Rock", "Chip");
        Play(legend + levelText);
    }

private:
    template <class T>
    void Add(const std::string& symbol, const std::string& base, const std::string& fields = "") {
        const std::string name = TypeName(typeid(T));
        ComponentTypes::Current().Add<T>();
        Register("<template name=\"" + name + "\" extends=\"" + base + "\"><" + name + fields + "/></template>");
        // Contents with picture fields start with 3 layers, as in "Crate = SampleCrate layer=3";
        // Wall and Rock have no fields and get a plain line.
        legend += symbol + " = " + name + (fields.empty() ? "\n" : " layer=3\n");
    }

    std::string legend;
};
