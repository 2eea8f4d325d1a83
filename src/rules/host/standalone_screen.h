#pragma once

#include "engine/scene/component.h"

class Label;
class LevelRule;
class TargetPanel;

/// Stands in for the shell and the level screen in the scene "Playfield", where tests and tools play levels: it opens
/// the catalogue, and shows the moves, the score and the goals of whichever level is started.
class StandaloneScreen final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Label> moves;
    Ref<Label> score;
    Ref<TargetPanel> goals;
    Ref<LevelRule> shownRule;
    bool opensCatalogue = true;  ///< Off where the application opens it.
};
