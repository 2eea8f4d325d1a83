#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/level_extension.h"
#include "board/level/slot_settings.h"
#include "core/grid/area.h"
#include "engine/base/per_run.h"
#include "rules/goals/level_goal_info.h"

class CompleteBonus;
class LevelRule;

/// One level as plain data. Reading refuses, with a `LevelError`, whatever could not be played.
struct LevelDesign : Parameterized {
    static constexpr int maxSize = 12;
    static constexpr int minSize = 4;  ///< For level tools; the reader takes smaller boards.
    static constexpr int maxDeepHeight = 50;

    /// The design of the next session.
    static PerRun<std::optional<LevelDesign>> selected;

    /// Reads a whole level file. Its errors name the line.
    static LevelDesign Parse(std::string_view text);
    static LevelDesign Deserialize(pugi::xml_node element);

    /// Reads only the number and the star scores, and keeps the text for `Load`.
    static LevelDesign Preload(std::string_view text);
    bool IsLoaded() const { return !raw; }
    LevelDesign Load() const { return raw ? Parse(*raw) : *this; }

    /// The copy that a session plays on.
    LevelDesign Clone() const;

    void Serialize(pugi::xml_node parent, const char* elementName) const;
    /// The level file.
    std::string ToXml() const;

    int width() const { return fieldSize.x; }
    int height() const { return fieldSize.y; }
    /// The size of the window that is in play.
    ::area activeArea() const { return {int2::zero, fieldSize}; }
    /// The whole board.
    ::area area() const { return {int2::zero, {fieldSize.x, deep ? deepHeight : fieldSize.y}}; }
    /// Of all its cells, in file order.
    std::vector<int2> Positions() const;
    /// Throws, naming `where`, when the big object would cover a place where the board has no cell.
    void RequireCellsUnder(const BigObjectSettings& big, pugi::xml_node where) const;

    std::string key;
    Ref<LevelRule> type;
    Ref<CompleteBonus> bonus;
    std::string chipPhysic;       ///< The falling rule's name; the default rule when it names none.
    bool randomizeColors = true;  ///< Each play shows the file's colours as other ones.
    std::vector<ItemColor> mask;  ///< Otherwise, the colour shown for each of the file's.
    int number = 0;
    bool deep = false;  ///< Taller than its window.
    int deepHeight = 12;
    int colorCount = 4;
    int firstStarScore = 100;
    int secondStarScore = 200;
    int thirdStarScore = 300;
    std::vector<LevelGoalInfo> goals;
    std::vector<LevelExtensionInfo> extensions;
    int movesCount = 30;
    std::vector<SlotSettings> slots;
    std::vector<BigObjectSettings> bigObjects;
    int2 fieldSize{5, 5};
    std::string path;
    std::optional<std::string> raw;  ///< The text of a design that was only preloaded.
};

/// The stars that a score earns against a level's three thresholds: a score at a threshold earns that star. The level,
/// its popups and the map all count them so, that a player sees the same stars everywhere.
constexpr int StarsEarned(int score, int first, int second, int third) {
    return static_cast<int>(score >= first) + static_cast<int>(score >= second) + static_cast<int>(score >= third);
}

inline int StarsEarned(const LevelDesign& design, int score) {
    return StarsEarned(score, design.firstStarScore, design.secondStarScore, design.thirdStarScore);
}
