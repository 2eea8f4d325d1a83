/*
 * Adds three debug panel buttons whose callbacks capture nothing and look up UIAssistant::main
 * only when run, so a press while it is null does nothing.
 */
#include "features/console/event_buttons.h"

#include "features/daily/daily_reward_popup.h"
#include "features/gifts/gift_boxes.h"
#include "services/debug/debug_panel.h"
#include "shell/pages/ui_assistant.h"

namespace {

void ShowPanel(const char* name) {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(name, true);
}

}  // namespace

void EventConsoleButtons::OnCreate() {
    DebugPanel::AddDelegate("Lucky Wheel", [] {
        // Opened as a page rather than a panel, so it bypasses ShowPanel and needs its own null
        // check.
        if (UIAssistant::main) UIAssistant::main->ShowPage(spinWheelPage);
    });
    DebugPanel::AddDelegate("One Reward", [] { ShowPanel(ReceivedDailyRewardPopup::panelName); });
    DebugPanel::AddDelegate("Booster Box", [] { ShowPanel(GiftRewardPopup::panelName); });
}
