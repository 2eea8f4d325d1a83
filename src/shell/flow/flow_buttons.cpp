#include "shell/flow/flow_buttons.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "shell/pages/ui_assistant.h"

void ShowPageButton::Fields(FieldList& fields) {
    fields("page", page);
}

void ShowPageButton::OnCreate() {
    GetComponent<Button>()->onClick.Add(*this, [this] {
        if (UIAssistant::main) UIAssistant::main->ShowPage(page);
    });
}
