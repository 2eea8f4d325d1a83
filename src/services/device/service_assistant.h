#pragma once

#include "core/localized.h"
#include "core/singletons.h"
#include "shell/pages/ui_assistant.h"

/// Asks a player who has come some way whether they like the game, once a run at the most, as a popup settles. It
/// also leads to the game's page in the store, and quits. This build has no rating dialog, so the asking ends there.
class ServiceAssistant final : public SceneSingleton<ServiceAssistant>, public ILocalized {
public:
    void LevelMapPopup(const UIAssistant::Page& page);
    void OpenAppStore() const;
    void Quit() const;

    std::vector<std::string> RequriedLocalizationKeys() const override;

    /// The question has had its turn in this run, or the player has rated the game.
    bool rate_it_showen = false;

    static constexpr int fromLevel = 10;
    static constexpr double afterSeconds = 15;  ///< Unscaled, since the start.

protected:
    void OnCreate() override;

private:
    /// The page manager keeps its pages where they are for the whole run.
    Routine RateItGate(const UIAssistant::Page* page);
    bool MayAsk() const;
    static Routine RateIt();
};
