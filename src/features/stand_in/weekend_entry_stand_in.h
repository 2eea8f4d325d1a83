#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "shell/pages/ui_assistant.h"

class Button;

/// Stands for the map and the win popup in the scene "WeeklyEvents", where the race and the treasure path are tried
/// on their own. Each time the page "LevelList" shows it makes the map's race call, and on the run's first visit
/// opens the popup that call names. Its "Win" button stands for a level won with three stars: the next level is
/// recorded as complete, the win popup's race call is made and the map is entered again.
class WeekendEntryStandIn final : public Component {
public:
    static constexpr float entryDelay = 1;  // seconds
    static constexpr int wonStars = 3;

    void Fields(FieldList& fields) override;

    Ref<Button> winButton;
    Ref<SceneObject> raceButton;

private:
    void OnCreate() override;
    void OnShowPage(const UIAssistant::Page& page);
    Routine EntryChecks(bool firstEntry);
    void WinLevel();
    Routine Open(std::string panel);
    /// What the win popup opens, then the map's checks as it shows again.
    Routine BackToMap(std::optional<std::string> panel);

    bool isFirstEntry = true;
};
