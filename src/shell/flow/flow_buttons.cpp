/*
 * Wires button clicks to navigation: one component shows a named page, the other returns to the
 * map unless a panel is animating.
 */
#include "shell/flow/flow_buttons.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "shell/flow/game_controller.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"

void ShowPageButton::Fields(FieldList& fields) {
    fields("page", page);
}

void ShowPageButton::OnCreate() {
    GetComponent<Button>()->onClick.Add(*this, [this] {
        if (UIAssistant::main) UIAssistant::main->ShowPage(page);
    });
}

void BackToMapButton::OnCreate() {
    GetComponent<Button>()->onClick.Add(*this, [] {
        // A click during a panel animation is dropped, not kept for later.
        if (*CPanel::uiAnimation <= 0) GameController::Instance()->BackToMain();
    });
}
