/*
 * Drives the race popups from page changes and a simulated win. OnCreate sets up the services and
 * the buttons; OnShowPage and WinLevel each stop the routines under way and start a new one, so
 * one chain of popups runs at a time. Both chains end in EntryChecks, which asks MagicRaceFlow
 * what to open.
 */
#include "features/stand_in/weekend_entry_stand_in.h"

#include "engine/data/fields.h"
#include "engine/data/templates.h"
#include "engine/ui/button.h"
#include "features/race/magic_race.h"
#include "services/ads/ad_manager.h"
#include "services/purchases/iap_manager.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

void WeekendEntryStandIn::OnCreate() {
    Player::Instance = Owner().AddComponent<Player>();
    AdManager::Instance = Owner().AddComponent<AdManager>();
    IAPManager::Instance = Owner().AddComponent<IAPManager>();
    UIAssistant::onShowPage->Add(*this, &WeekendEntryStandIn::OnShowPage);
    winButton->onClick.Add(*this, &WeekendEntryStandIn::WinLevel);
    giftButton->onClick.Add(*this, [] { UIAssistant::main->SetPanelVisible(GiftRewardPopup::panelName, true); });
    specialButton->onClick.Add(*this, [] { UIAssistant::main->SetPanelVisible(SpecialGiftPopup::panelName, true); });
    SpecialGiftPopup::onSpecialGiftClaim->Add(*this, &WeekendEntryStandIn::OnSpecialGiftClaim);
}

void WeekendEntryStandIn::OnSpecialGiftClaim(const SpecialGiftPopup::SpecialGift& gift, int amount) {
    const auto flight = Instantiate(Templates::Get(reachEffect))->GetComponent<SpecialGiftReachEffect>();
    flight->Setup(gift.id, gift.sprite, giftTarget);
    flight->Owner().SetPosition(Vec2(0));
    flight->Owner().SetLocalScale(2);
    const ItemID item = gift.id;
    // The lambda runs when the flight lands, after this call has returned, so it holds copies of
    // the item and amount instead of the reference `gift`.
    flight->onReach = [item, amount] {
        if (Player::Instance) Player::Instance->AddAmount(item, amount);
    };
    flight->Play();
}

void WeekendEntryStandIn::Fields(FieldList& fields) {
    fields("winButton", winButton)("raceButton", raceButton)("giftButton", giftButton)("specialButton", specialButton);
    fields("giftTarget", giftTarget)("reachEffect", reachEffect);
}

void WeekendEntryStandIn::OnShowPage(const UIAssistant::Page& page) {
    if (page.name != "LevelList") return;
    StopAllRoutines();
    // The flag is cleared as the routine is started, so a showing that is cut short during the
    // delay still counts as the first visit.
    StartRoutine(EntryChecks(std::exchange(isFirstEntry, false)));
}

Routine WeekendEntryStandIn::EntryChecks(bool firstEntry) {
    if (!*MagicRaceSavedData::main) MagicRaceSavedData::LoadFromDeveice();
    co_await Seconds(entryDelay);
    const auto panel = MagicRaceFlow::OnMapShown(firstEntry, raceButton.Get());
    if (panel) co_await Open(*panel);
}

Routine WeekendEntryStandIn::Open(std::string panel) {
    UIAssistant::main->SetPanelVisible(panel, true);
    // Gives the panel half a second to set its Playing flag; tested at once, both flags could
    // still be false and the wait would end immediately.
    co_await Seconds(0.5f);
    co_await While([] { return *MagicRace::Playing || *MagicRaceRanking::Playing; });
}

void WeekendEntryStandIn::WinLevel() {
    if (!CurrentUser::main) return;
    const int level = CurrentUser::main->level();
    CurrentUser::main->UpdateLevelStatistic(level, [](User::LevelStatistic& statistic) {
        ++statistic.totalCount;
        ++statistic.successedCount;
        // Three stars make 3000; a higher score from before is kept.
        statistic.bestScore = std::max(statistic.bestScore, 1000 * wonStars);
    });
    CurrentUser::main->Save();
    StopAllRoutines();
    // OnLevelWon is asked here, before the routine starts. EntryChecks asks OnMapShown only once
    // the win's panel has closed.
    StartRoutine(BackToMap(MagicRaceFlow::OnLevelWon(wonStars)));
}

Routine WeekendEntryStandIn::BackToMap(std::optional<std::string> panel) {
    if (panel) co_await Open(*panel);
    co_await EntryChecks(false);
}
