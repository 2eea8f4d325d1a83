#pragma once

#include "board/level/level_parameter.h"
#include "engine/base/object.h"

class ILevelGoal;

/// One goal as the level file gives it: its kind and that kind's own parameters, such as `info["count"].Int()`.
struct LevelGoalInfo : Parameterized {
    LevelGoalInfo() = default;
    explicit LevelGoalInfo(Ref<ILevelGoal> goalTemplate) : template_(std::move(goalTemplate)) {}

    /// A missing or unknown "type" is a `LevelError`.
    static LevelGoalInfo Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node parent, const char* elementName) const;
    LevelGoalInfo Clone() const { return *this; }

    Ref<ILevelGoal> template_;
};
