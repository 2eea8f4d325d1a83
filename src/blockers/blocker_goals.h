#pragma once

#include "rules/goals/collection_goal.h"

/// Clears the board of ice. Ice that creeps onto a new cell is one more to go, so the ice reaction refreshes it.
class IceGoal final : public CollectionGoal {
public:
    void ManualUpdateTargetCounter() { Control(); }
};

/// Clears the fog. A fog cell is worth most where plain gems around it could match and blow it away.
class FogGoal final : public CollectionGoal {
public:
    int GetAssess(Slot& slot) override;
};

/// Lights the torches: only an unlit one is still to go, and only an unlit one is worth a hit.
class TorchGoal final : public CollectionGoal {
public:
    int GetAssess(Slot& slot) override;

protected:
    int LeftIn(const ISlotContent& content) const override;
    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;
    /// The torch stays in its niche: what flies off is its flame, the goal's own icon.
    void AdjustFlight(CollectionFlight& flight, ISlotContent& content) override;
};

/// Shakes keys out of bags that never break. Always a number to collect, since the bags never run out.
class BagAndKeyGoal final : public CollectionGoal {
public:
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    int GetAssess(Slot& slot) override;
    /// Read on the template, which may say otherwise: the number left always comes back.
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

protected:
    /// The bag stays where it is: what flies off is a key, the goal's own icon.
    void AdjustFlight(CollectionFlight& flight, ISlotContent& content) override;
};

/// Breaks the chains. The cell is worth a hit for the lock and for whatever the chains hold.
class SimpleLockBlockGoal final : public CollectionGoal {
public:
    int GetAssess(Slot& slot) override;
};

/// Paints the tiles: a painted one is done with, a bare one is worth a hit.
class TileGoal final : public CollectionGoal {
public:
    int GetAssess(Slot& slot) override;

protected:
    int LeftIn(const ISlotContent& content) const override;
    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;
};

/// Clears every snake from the board. The counter shows the snakes still hanging there, and a snake that is
/// going still counts until its icon reaches the counter.
class SnakeStickGoal final : public ILevelGoal {
public:
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    bool IsComplete() override { return Alive() < 1; }
    int GetAssess(Slot& slot) override;
    void ShowValue(TargetCounter& shown) override;

    /// Nothing to save: the snakes left on the board say it all.
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

protected:
    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;

private:
    static int Alive();
    void OnSlotContentPrepareToDestroy(ISlotContent& content);
};
