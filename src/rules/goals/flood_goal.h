#pragma once

#include "board/bindings/named_events.h"
#include "board/reaction.h"
#include "rules/goals/level_goal.h"

class Sprite;

/// Raise the flood to the top of the board: each life buoy collected lifts it by a row. The flood bends gravity too:
/// under the water line chips rise to it, above it they fall onto it, and the two rows at the line stand still.
class FloodGoal final : public ILevelGoal, public IDeepLevelGoal, public ISounded {
public:
    static constexpr const char* targetCount_parameter = "count";

    void Fields(FieldList& fields) override;
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    Names GetSoundNames() const override { return {"FloodLevel"}; }

    /// The row that the water has to reach: the board's height, or its whole depth.
    static int GetTargetCount(const LevelDesign& design);
    bool IsComplete() override;
    void ShowValue(TargetCounter& shown) override;
    int GetAssess(Slot& slot) override;

    DeepLevelDirection GetDirection() const override { return DeepLevelDirection::Up; }
    /// Keeps the water line in the middle of the window.
    int ChangeDeepIndex() override;

    /// Points every cell's chips towards the water line.
    void UpdateSodaLevel();

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

    Ref<ISlotContent> sodaChip;  ///< template of what is collected
    Ref<SceneObject> sodaLevel;  ///< the water's surface; may be absent
    Ref<Sprite> sodaBody;        ///< the water under it, stretched down to the board's foot
    float sodaSpeed = 5;         ///< cells a second
    float sodaRise = 5;          ///< world units under its level from which the water first rises
    int count = 0;               ///< rows of water

protected:
    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;

private:
    int Target() const;
    void OnSlotContentPrepareToDestroy(ISlotContent& content);
    void Raise();
    Routine Logic();
    bool MoveWater(int level);
    void PlaceWater(Vec2 position) const;
};

/// Keeps life buoys on a flood level: after a move that left none in play, two new ones drop in.
class SodaGoalReaction final : public Reaction {
public:
    static constexpr float pause = 0.2f;  ///< seconds between the two

    int GetPriority() const override { return 0; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    bool IsSuitable() const override;
    Routine React() override;
};
