/*
 * Shows and closes the tutorial popup, and looks up a level's tutorial in the catalogue.
 * `OnEnable` parks the layout above the screen before the base class acts, and `Hide` parks it
 * there again, reports the tutorial as completed and calls `onHided` last. The lookups all go
 * through `Find`.
 */
#include "level_screen/tutorial/tutorial_popup.h"

#include "core/audio/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "rules/session/session_info.h"
#include "services/analytics/analytics_manager.h"
#include "shell/pages/ui_assistant.h"

namespace {

constexpr const char* shownSound = "Tutorial_Show";

}  // namespace

void TutorialPopup::Fields(FieldList& fields) {
    BaseBlurBackgroundPopup::Fields(fields);
    fields("layoutRectT", layoutRectT)("descriptionText", descriptionText);
}

void TutorialPopup::PutLayoutAway() const {
    if (layoutRectT) layoutRectT->Owner().SetLocalPosition({0, hiddenAbove});
}

void TutorialPopup::OnCreate() {
    BindButton(*this, "Ok", &TutorialPopup::BtnCloseClicked);
}

void TutorialPopup::OnEnable() {
    PutLayoutAway();
    BaseBlurBackgroundPopup::OnEnable();
}

Routine TutorialPopup::Show() {
    ostrel::SoundManager::Shot(shownSound);
    co_await BaseBlurBackgroundPopup::Show();
}

Routine TutorialPopup::Hide() {
    // The level comes from the session, so without one nothing is logged.
    if (SessionInfo::current) AnalyticsManager::LogCompletedTutorialEvent(SessionInfo::current->level());
    ostrel::SoundManager::Shot(shownSound);
    PutLayoutAway();
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(Owner().name, false, false);
    // Called once the layout is away and the panel has been told to hide, so a listener finds the
    // popup already closed.
    if (onHided) onHided();
    co_return;
}

void TutorialObjectAsset::Fields(FieldList& fields) {
    // The stored name is "template"; the member needs its underscore because `template` is a C++
    // keyword.
    fields("tutorialName", tutorialName)("template", template_);
}

void TutorialAsset::TutorialIndex::Fields(FieldList& fields) {
    fields("levelIndex", levelIndex)("asset", asset);
}

void TutorialAsset::Fields(FieldList& fields) {
    fields("indexList", indexList);
}

// The pointer leads into `indexList` and is valid only until that list changes.
const TutorialAsset::TutorialIndex* TutorialAsset::Find(int level) const {
    for (const TutorialIndex& entry : indexList)
        if (entry.levelIndex == level) return &entry;
    return nullptr;
}

Ref<SceneObject> TutorialAsset::GetTemplate(int level) const {
    const TutorialIndex* entry = Find(level);
    return entry && entry->asset ? entry->asset->template_ : Ref<SceneObject>();
}

std::optional<std::string> TutorialAsset::GetName(int level) const {
    const TutorialIndex* entry = Find(level);
    // An entry may lack its asset: `HasContainTutorial` is then true while this gives no name.
    if (!entry || !entry->asset) return std::nullopt;
    return entry->asset->tutorialName;
}
