#pragma once

#include <string>

#include "board/contents/chip.h"
#include "board/level/slot_settings.h"

/// A modifier that fills its own cell whenever that is empty. Only those of the level file ever start.
class ChipGenerator : public ISlotModifier, public INeedToBeSetup {
public:
    void Fields(FieldList& fields) override;
    bool IsRunning() const { return spawning.IsRunning(); }

    float delay = 0.2f;  ///< Seconds between attempts.

protected:
    void StartSpawning();
    virtual void Spawn() = 0;

private:
    Routine SpawnLoop();

    RoutineHandle spawning;
};

/// Decides where generators may spawn one kind of special chip.
class GeneratedChipController {
public:
    virtual ~GeneratedChipController() = default;
    virtual bool CanItBeGenerated(int2 position) const = 0;
};

class GeneratedWithProbability final : public GeneratedChipController {
public:
    static constexpr std::string_view keyFormat = "probability_{0}";

    void SetProbabilityMask(int2 position, float value) { mask[position] = Clamp01(value); }
    float GetMask(int2 position) const;
    bool CanItBeGenerated(int2 position) const override;

private:
    OrderedMap<int2, float> mask;
};

class GeneratedWithCondition final : public GeneratedChipController {
public:
    static constexpr std::string_view keyFormat = "condition_{0}";

    void SetConditionMask(int2 position, bool value) { mask[position] = value; }
    bool GetMask(int2 position) const;
    bool CanItBeGenerated(int2 position) const override;

    Ref<IGeneratedWithCondition> chip;  ///< The template.

private:
    OrderedMap<int2, bool> mask;
};

/// The usual generator: queued colours first, then any special chip whose rule allows it, else a plain gem.
/// While the player thinks, it shows which way its chips flow.
class SlotGenerator final : public ChipGenerator, public IDefaultSlotContent {
public:
    void Fields(FieldList& fields) override;

    /// Finds the chip templates that can be generated. The first generator of a run does this.
    static void InitializeContent();
    static bool IsTagVisible(const SlotSettings& cell) { return cell.HasContent("Generator"); }
    bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& cell) const override;

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    std::vector<ItemColor> charge;  ///< The colours of the next gems.
    Ref<IChip> chip;

private:
    /// Shared by all generators, by chip template.
    struct Controllers {
        OrderedMap<Ref<IChip>, GeneratedWithProbability> probabilityTemplates;
        OrderedMap<Ref<IChip>, GeneratedWithCondition> conditionTemplates;
        OrderedMap<Ref<IChip>, const GeneratedChipController*> generatedChips;
        bool initialized = false;
    };
    static PerRun<Controllers> controllers;

    void OnCreate() override;
    void OnStart() override;
    void Spawn() override;

    Routine StartSlotMovement();
    Routine SlotMovement(Ref<Slot> cell);
    Routine ShowFlow(Ref<Slot> cell, Side side);

    Ref<IChip> plainChip;
    Side PrevSide = Side::Bottom;
};

/// Spawns one of several content entries, chosen by weight. Each parameter of its own entry holds one as XML text.
class SlotGeneratorExtended final : public ChipGenerator {
public:
    static constexpr std::string_view weight_parameter = "_weight";

    struct Case {
        SlotContent content;
        float weight = 1;
    };

    static bool IsTagVisible(const SlotSettings& cell) { return cell.HasContent("GeneratorExtended"); }

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    std::vector<Case> cases;

private:
    void Spawn() override;
    const Case* DrawCase() const;
};
