#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "features/gifts/gift_boxes.h"
#include "shell/pages/ui_assistant.h"

class Button;

/// Stands for the map and the win popup in the scene "WeeklyEvents", where the race and the treasure path are tried
/// on their own. Each time the page "LevelList" shows it makes the map's race call, and on the run's first visit
/// opens the popup that call names.
/// Two more buttons open the gift popups that the level screen and the scene's wiring open in the game; the special
/// gift flies to the purse and is granted as it lands, as the level does with it. Its "Win" button stands for a level
/// won with three stars: the next level is recorded as complete, the win popup's race call is made and the map is
/// entered again.
class WeekendEntryStandIn final : public Component {
public:
    static constexpr float entryDelay = 1;  // seconds
    static constexpr int wonStars = 3;

    void Fields(FieldList& fields) override;

    Ref<Button> winButton;
    Ref<SceneObject> raceButton;
    Ref<Button> giftButton;     ///< Opens the box of two boosters.
    Ref<Button> specialButton;  ///< Opens the special gift, which then flies to `giftTarget`.
    Ref<SceneObject> giftTarget;
    std::string reachEffect;

private:
    void OnCreate() override;
    void OnShowPage(const UIAssistant::Page& page);
    Routine EntryChecks(bool firstEntry);
    void WinLevel();
    void OnSpecialGiftClaim(const SpecialGiftPopup::SpecialGift& gift, int amount);
    Routine Open(std::string panel);
    /// What the win popup opens, then the map's checks as it shows again.
    Routine BackToMap(std::optional<std::string> panel);

    bool isFirstEntry = true;
};
