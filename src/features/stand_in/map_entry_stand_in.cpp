/*
 * Opens the daily popups in turn each time the page "LevelList" shows. OnCreate puts the player
 * and advert services on its own object and subscribes to page changes; OnShowPage then restarts
 * EntryChecks, which waits for one popup to finish before it considers the next.
 */
#include "features/stand_in/map_entry_stand_in.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "features/daily/daily_reward_popup.h"
#include "features/daily/daily_wheel.h"
#include "services/ads/ad_manager.h"
#include "shell/profile/player.h"

void MapEntryStandIn::OnCreate() {
    Player::Instance = Owner().AddComponent<Player>();
    AdManager::Instance = Owner().AddComponent<AdManager>();
    UIAssistant::onShowPage->Add(*this, &MapEntryStandIn::OnShowPage);
    spinWheelButton->onClick.Add(*this, &MapEntryStandIn::OpenSpinWheel);
    giftButton->onClick.Add(*this, &MapEntryStandIn::OpenGift);
}

void MapEntryStandIn::Fields(FieldList& fields) {
    fields("spinWheelButton", spinWheelButton)("giftButton", giftButton);
}

void MapEntryStandIn::OpenSpinWheel() {
    UIAssistant::main->ShowPage("SpinWheel");
}

void MapEntryStandIn::OpenGift() {
    UIAssistant::main->SetPanelVisible(ReceivedDailyRewardPopup::panelName, true);
}

void MapEntryStandIn::OnShowPage(const UIAssistant::Page& page) {
    if (page.name != "LevelList") return;
    // Drops checks still waiting from an earlier showing, so that two runs cannot open popups side
    // by side.
    StopAllRoutines();
    StartRoutine(EntryChecks());
}

Routine MapEntryStandIn::EntryChecks() {
    co_await Seconds(entryDelay);
    if (DailyRewardPopup::ExistingDailyReward()) {
        UIAssistant::main->SetPanelVisible(DailyRewardPopup::panelName, true);
        co_await While([] { return *DailyRewardPopup::Playing; });
    }
    // The flag is spent only here, after the delay and the reward, so a visit cut short before
    // this line leaves the wheel to the next one.
    if (!std::exchange(isFirstEntry, false)) co_return;
    DailyWheelReward::DailyWheelSavedData record;
    if (!DailyWheelReward::IsDailyWheelAvailable(record)) co_return;
    DailyWheelReward::SavedData = record;
    UIAssistant::main->SetPanelVisible(DailyWheelReward::panelName, true);
}
