/*
 * Introduces a new in-level booster on its level and hands it over once the player claims it.
 * Showing the popup raises the shared Playing flag, clears what the last closing left behind and
 * fills the view from the row whose item matches `unlock`. A claim passes that same row to
 * GameScene, then closes. Hiding makes the group transparent, waits, and removes the panel before
 * Playing falls, which is what PreLevelChain waits for. A separate small component starts a curve
 * tween when a clip event asks for it.
 */
#include "level_screen/popups/unlock_special_booster.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "core/audio/sound_manager.h"
#include "core/tween/tween.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level_screen/game_scene.h"
#include "shell/flow/running_level.h"
#include "shell/localization/localization_assistant.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"

namespace {

constexpr const char* panelName = "UnlockSpecialBooster";
constexpr float fadeTime = 1.5f;  // seconds

constexpr std::array<std::pair<int, ItemID>, 3> unlocks{{
    {11, ItemID::glove},
    {14, ItemID::crossbomb},
    {17, ItemID::firework},
}};

}  // namespace

void UnlockSpecialBooster::Booster::Fields(FieldList& fields) {
    fields("itemID", itemID)("sprite", sprite)("count", count);
}

// Level 14 gives the crossbomb, for instance, while level 12 is not in the table and gives an
// empty optional.
std::optional<ItemID> UnlockSpecialBooster::UnlockedOn(int level) {
    for (const auto& [number, item] : unlocks)
        if (number == level) return item;
    return std::nullopt;
}

bool UnlockSpecialBooster::CanUnlockOnLevel(int level) {
    // Without a loaded profile the answer is no, since nothing could tell whether the level has
    // been played; an entry in `sessions` means that it has.
    return UnlockedOn(level) && CurrentUser::main && !CurrentUser::main->sessions.contains(level);
}

void UnlockSpecialBooster::Fields(FieldList& fields) {
    BasePopup::Fields(fields);
    fields("boosters", boosters)("descriptionText", descriptionText)("iconImage", iconImage)("unlock", unlock);
    fields("countText", countText);
}

void UnlockSpecialBooster::OnCreate() {
    group = GetComponent<CanvasGroup>();
    BindButton(*this, "Claim", &UnlockSpecialBooster::OnClaimClicked);
}

Routine UnlockSpecialBooster::Show() {
    Playing = true;
    ostrel::SoundManager::Shot("ui/booster_unlock");
    claimed = false;
    hiding = false;
    // Hide leaves the opacity at 0, so a second showing would stay invisible without this.
    if (group) group->opacity = 1;
    Initialize();
    co_await BasePopup::Show();
}

const UnlockSpecialBooster::Booster* UnlockSpecialBooster::Row() const {
    const auto row = std::ranges::find(boosters, unlock, &Booster::itemID);
    return row == boosters.end() ? nullptr : &*row;
}

void UnlockSpecialBooster::Initialize() {
    // On a level outside the table `unlock` keeps the value it had, such as the one set through
    // Fields.
    if (const auto item = UnlockedOn(RunningLevel())) unlock = *item;
    const Booster* row = Row();
    if (!row) return;
    if (descriptionText) descriptionText->text = Phrase(fmt::format("item/{}/description", ItemName(unlock)));
    if (iconImage) iconImage->picture = row->sprite;
    if (countText) countText->text = fmt::format("x{}", row->count);
    if (CurrentUser::main) CurrentUser::main->Save();
}

void UnlockSpecialBooster::OnClaimClicked() {
    // One claim for each showing: further taps while it fades credit nothing.
    if (hiding || claimed) return;
    const Booster* row = Row();
    if (!row) return;
    // Set before the booster is handed over, so that a repeated click finds the claim already
    // made.
    claimed = true;
    if (GameScene::Instance) GameScene::Instance->UnlcokSpecialBooster(*row);
    BtnCloseClicked();
}

void UnlockSpecialBooster::OnDisable() {
    // Taken away with the level: nothing waits for it any more.
    Playing = false;
    BasePopup::OnDisable();
}

Routine UnlockSpecialBooster::Hide() {
    // A second call while the first still waits ends at once, so the panel is taken away one time;
    // Show lowers the flag again.
    if (std::exchange(hiding, true)) co_return;
    if (group) group->opacity = 0;
    co_await Seconds(fadeTime);
    // Already faded out: a closing clip would only bring it back for a moment.
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false, true);
    Playing = false;
}

void BoosterClaimEffect::OnClipEvent(const ClipEvent& event) {
    if (event.name == "OnMovementStarted") OnMovementStarted();
}

void BoosterClaimEffect::OnMovementStarted() {
    if (const auto tween = GetComponent<CurveMoveTween>()) tween->Play();
}
