#pragma once

#include "engine/scene/component.h"
#include "shell/pages/ui_assistant.h"

class Button;

/// Stands for the map in the scene "DailyEvents", where the daily features are tried on their own. Each time the page
/// "LevelList" shows it makes the map's daily calls: a moment later the day's reward when one is due, waiting while it
/// plays, and on the run's first visit the daily wheel when a spin is left. Its buttons open what nothing else does:
/// the spin wheel's page and the popup of a single reward.
class MapEntryStandIn final : public Component {
public:
    static constexpr float entryDelay = 1;  // seconds

    void Fields(FieldList& fields) override;

    Ref<Button> spinWheelButton;
    Ref<Button> giftButton;

private:
    void OnCreate() override;
    void OpenSpinWheel();
    void OpenGift();

    void OnShowPage(const UIAssistant::Page& page);
    Routine EntryChecks();

    bool isFirstEntry = true;
};
