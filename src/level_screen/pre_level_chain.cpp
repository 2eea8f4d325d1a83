/*
 * Opens the popups that come before a level's first move, one after another, as a single routine.
 * Each waiting popup reports its end through a static value that the routine polls: a nonzero
 * Result from the selector, a lowered Playing from the unlock. The last page is opened without
 * waiting for it.
 */
#include "level_screen/pre_level_chain.h"

#include "level_screen/game_scene.h"
#include "level_screen/popups/booster_selector.h"
#include "level_screen/popups/unlock_special_booster.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"

namespace {

constexpr float betweenPopups = 0.1f;  // seconds

void ShrinkHud(float scale) {
    const Ref<GameScene> screen = GameScene::Instance;
    if (screen && screen->loadingRoot) screen->loadingRoot->SetLocalScale(scale);
}

}  // namespace

Routine PreLevelChain(int level, std::function<bool()> overtaken) {
    const UIAssistant& pages = *UIAssistant::main;
    if (level >= BoosterSelector::firstLevel && pages.FindPanel("BoosterSelector")) {
        // The wait below ends on any nonzero Result, so one left from an earlier level would end
        // it at once.
        BoosterSelector::Result = 0;
        pages.SetPanelVisible("BoosterSelector", true, false);
        ShrinkHud(0);
        co_await Until([] { return *BoosterSelector::Result != 0; });
        ShrinkHud(1);
        co_await Seconds(betweenPopups);
        if (overtaken()) co_return;
    }
    if (UnlockSpecialBooster::CanUnlockOnLevel(level) && pages.FindPanel("UnlockSpecialBooster")) {
        // Raised before the panel opens, so that the wait holds even if the popup's own Show has
        // not run yet.
        UnlockSpecialBooster::Playing = true;
        pages.SetPanelVisible("UnlockSpecialBooster", true);
        co_await While([] { return *UnlockSpecialBooster::Playing; });
        co_await Seconds(betweenPopups);
        if (overtaken()) co_return;
    }
    const bool gift = Player::IsExistSpecialGift(level) && pages.FindPanel("SpecialGiftPopup");
    pages.SetPanelVisible(gift ? "SpecialGiftPopup" : "BoostersMenu", true);
}
