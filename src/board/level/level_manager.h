#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/level/level_design.h"
#include "core/singletons.h"
#include "engine/draw/picture.h"

/// The catalogue as the level compiler writes it. Row n - 1 is level n, whatever its `number` says.
struct LevelInfoAsset {
    struct LevelInfo {
        int number = 0;
        Picture miniGoal;
        std::string key;  ///< The level's file is "Levels/level_<key>".
        int firstStarScore = 0;
        int secondStarScore = 0;
        int thirdStarScore = 0;
    };

    static LevelInfoAsset Parse(std::string_view text);

    std::vector<LevelInfo> infos;
};

/// Tells which levels exist, and hands out their designs. Asking about a level that does not `Exist` throws.
class LevelManager final : public SingletonComponent<LevelManager> {
public:
    void Fields(FieldList& fields) override;

    /// Awaited once at start-up; a failure is thrown.
    Routine Initialize();
    Routine LoadLevelInfoAsset();
    /// Parses every level file into `LevelAssistant::designs`.
    void LoadLevelsFromResourceFolder();

    bool IsReady() const { return _asset.has_value(); }
    int Count() const { return static_cast<int>(_asset.value().infos.size()); }
    bool Exist(int levelNumber) const { return levelNumber >= 1 && levelNumber <= Count(); }

    /// Only preloaded.
    LevelDesign GetDesign(int levelNumber) const;
    Picture GetMiniGoalIcon(int levelNumber) const { return Row(levelNumber).miniGoal; }
    /// For the map: a score at a threshold earns its star, as in the level.
    int GetStarCount(int levelNumber, int score) const;

    bool LevelEditorMode = false;  ///< Reads the level files instead of the catalogue.

private:
    const LevelInfoAsset::LevelInfo& Row(int levelNumber) const;

    std::optional<LevelInfoAsset> _asset;
};
