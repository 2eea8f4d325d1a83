#pragma once

#include <optional>
#include <vector>

#include "board/level/level_design.h"
#include "core/singletons.h"

/// Turns the choice of a level into a running session.
class LevelAssistant final : public SceneSingleton<LevelAssistant> {
public:
    /// Starts the level with a fresh seed. A design that cannot be played is a `LevelError`.
    static void SelectDesign(const LevelDesign& design);
    /// Shows the page "MoreLevels" when there is no such level.
    static void SelectDesign(int levelNumber);

    /// From `designs` when a tool has filled it, else from the catalogue. Only the header may have been read.
    std::optional<LevelDesign> GetDesign(int levelNumber) const;

    // For working on levels.
    Routine LoadLevels();
    void UpdateNumbers();
    void TestLevel(int number);
    /// Lets the automatic player take over when the next level starts.
    void RunAI();

    std::vector<LevelDesign> designs;
};
