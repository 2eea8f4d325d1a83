/*
 * Lays a sheet over the game and keeps the game covered until it is closed. The opener waits for
 * `Turn`, calls `Open`, watches `isDismissed` and calls `Close` itself, since the button and the
 * back key only set that flag.
 */
#include "services/system_sheet.h"

#include "engine/application.h"
#include "engine/data/templates.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

Wait SystemSheet::Turn() {
    return While(IsShowing);
}

Ref<SystemSheet> SystemSheet::Open(const std::string& templateName) {
    const Ref<SceneObject> sheet = Instantiate(Templates::Get(templateName));
    Scenes::KeepAcrossLoads(*sheet);
    current = sheet->GetComponent<SystemSheet>();
    Application::Current().SetCovered(true);
    return current;
}

void SystemSheet::OnCreate() {
    BindButton(*this, "Close", &SystemSheet::Dismiss);
    Input::BackInterceptors().Add(*this, &SystemSheet::Dismiss);
}

void SystemSheet::Close() {
    current = nullptr;
    Owner().SetActive(false);
    Owner().Destroy();
    Application::Current().SetCovered(false);
}

void SystemSheet::SetText(std::string_view labelName, std::string text) const {
    // The template must have a descendant of this name with a `Label`.
    Owner().FindDescendant(labelName)->GetComponent<Label>()->text = std::move(text);
}
