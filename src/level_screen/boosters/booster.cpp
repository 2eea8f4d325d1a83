/*
 * Runs a booster from choice to payment: the runner emits the chosen booster, shows the overlay,
 * awaits the booster's own logic, then takes one item and hides the overlay. A booster that waits
 * for a tap spends that time in its target picking, which switches the input mode and lights cells
 * until a tap is accepted or a cancel arrives. A booster killed midway tells the runner, which
 * drops it and closes the overlay, so after each wait the runner checks that its booster still
 * lives before going on.
 */
#include "level_screen/boosters/booster.h"

#include <fmt/core.h>

#include "blockers/blocks.h"
#include "board/bindings/content_animator.h"
#include "board/bindings/content_sound.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "core/content/content.h"
#include "core/utils/hierarchy.h"
#include "engine/data/fields.h"
#include "level_screen/boosters/booster_kinds.h"
#include "level_screen/boosters/booster_overlay.h"
#include "rules/control_assistant.h"
#include "shell/display/item_counter.h"
#include "shell/localization/localization_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/user_utils.h"

void IBooster::Fields(FieldList& fields) {
    ILiveContent::Fields(fields);
    fields("localized", localized)("itemID", itemID)("icon", icon)("title", title)("description", description);
}

void IBooster::Initialize() {
    ILiveContent::Initialize();
    animator = GetComponent<ContentAnimator>();
    sound = GetComponent<ContentSound>();
}

void IBooster::OnKill() {
    if (BoosterAssistant::main) BoosterAssistant::main->Abandon(*this);
    ILiveContent::OnKill();
}

// The first message's key is listed even when the booster is not localized; only title and
// description depend on the flag.
std::vector<std::string> IBooster::RequriedLocalizationKeys() const {
    std::vector<std::string> keys{FirstMessageLocalizedKey()};
    if (localized) {
        keys.push_back(TitleKey());
        keys.push_back(DescriptionKey());
    }
    return keys;
}

std::string IBooster::Key(std::string_view last) const {
    return fmt::format("booster/item/{}/{}", ItemName(itemID), last);
}

void IBooster::PlaySound(std::string_view name) const {
    if (sound) sound->Play(name);
}

bool RefusesBooster(const Ref<ISlotContent>& content) {
    if (!content || content.Is<UndeadBlocker>()) return true;
    const auto shell = content.As<PearShell>();
    return shell && !shell->IsOpen();
}

// ---- Boosters that wait for a tap

void IMultipleUseBooster::Initialize() {
    IBooster::Initialize();
    canceled = false;
    accepted = false;
}

// Picking ends before the base teardown, so a kill in the middle of a pick still gives input back
// and puts the lights out.
void IMultipleUseBooster::OnKill() {
    StopPicking();
    IBooster::OnKill();
}

std::vector<Ref<Slot>> IMultipleUseBooster::Targets(bool withoutBlockers) {
    std::vector<Ref<Slot>> found;
    for (const auto& cell : *Slot::allActive)
        if (cell && ItemColorUtils::IsPhysicalColor(cell->color()) && !(withoutBlockers && cell->block))
            found.push_back(cell);
    return found;
}

Routine IMultipleUseBooster::PickTarget(bool withoutBlockers, float pollInterval) {
    targets = Targets(withoutBlockers);
    for (const auto& cell : targets) cell->Highlight();
    picking = true;
    // Shares its name with the member flag: this checks the stored cell, the flag records that a
    // tap passed the check. With a poll interval of 0.1, a tap outside the targets fails here and
    // the wait goes on; with 0 it passes.
    const auto accepted = [this, pollInterval] {
        if (!slot) return false;
        return pollInterval == 0 || std::ranges::find(targets, slot) != targets.end();
    };
    if (ControlAssistant::main) {
        ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Click);
        // A cell is taken the moment it is tapped, even if the poll only sees it later: a cancel after that
        // would leave the overlay's announcement without its effect.
        ControlAssistant::main->onClick.Add(*this, [this, accepted](Ref<Slot> cell) {
            // Once a tap has passed, later ones are dropped, so the stored cell cannot change
            // before a slow poll notices it.
            if (canceled || this->accepted) return;
            OnClick(std::move(cell));
            if (accepted()) this->accepted = true;
        });
    }
    if (pollInterval == 0) {
        co_await Until([&] { return canceled || accepted(); });
    } else {
        while (!canceled && !accepted()) co_await Seconds(pollInterval);
    }
    StopPicking();
}

void IMultipleUseBooster::StopPicking() {
    // The exchange lets the cleanup run once per pick, though both the end of the pick and the
    // kill call it; a second run would force Regular mode on whatever uses the input by then.
    if (!std::exchange(picking, false)) return;
    if (ControlAssistant::main) {
        ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Regular);
        ControlAssistant::main->onClick.Remove(*this);
    }
    for (const auto& cell : targets)
        if (cell) cell->Unlight();
    targets.clear();
}

// ---- The runner

Routine BoosterAssistant::Run(Ref<IBooster> booster) {
    if (!booster || !CurrentUser::main || CurrentUser::main->Item(booster->itemID) <= 0) co_return;
    const ItemID item = booster->itemID;
    const bool extraMoves = static_cast<bool>(booster.As<ExtraMovesBooster>());

    currentLogic = Content::Emit<IBooster>(booster);
    if (!currentLogic) co_return;
    // A reference of its own, because a kill during a wait empties currentLogic through Abandon.
    const Ref<IBooster> logic = currentLogic;
    if (FieldAssistant::main && FieldAssistant::main->sceneFolder)
        logic->Owner().SetParent(*FieldAssistant::main->sceneFolder, false);
    Utils::Reset(logic->Owner());

    if (BoosterUI::main) co_await BoosterUI::main->Show();
    if (!logic || logic->IsKilled()) co_return;
    co_await logic->Logic();
    // Reset ahead of the exits below, so a mode set by the logic does not outlive it on any path.
    boosterMode.reset();
    // The board went while the booster worked: it did nothing that is worth an item.
    if (!logic || logic->IsKilled()) co_return;

    const auto multiple = logic.As<IMultipleUseBooster>();
    if (!logic->nothingToDo && (!multiple || !multiple->IsCanceled())) {
        if (CurrentUser::main) {
            // The count is read afresh after the wait, so a change made meanwhile is kept: 3 at
            // the start and 4 now leaves 3.
            CurrentUser::main->SetItem(item, CurrentUser::main->Item(item) - 1);
            UserUtils::WriteProfileOnDevice(*CurrentUser::main);
        }
        ItemCounter::RefreshAll();
    }
    // After extra moves the overlay is not hidden here.
    if (!extraMoves && BoosterUI::main) co_await BoosterUI::main->Hide();
    if (currentLogic == logic) currentLogic = {};
}

void BoosterAssistant::Cancel() const {
    if (const auto multiple = currentLogic.As<IMultipleUseBooster>()) multiple->Cancel();
}

void BoosterAssistant::Abandon(const IBooster& booster) {
    // Any other booster's kill passes through here too and must not disturb the running one.
    if (currentLogic != &booster) return;
    currentLogic = {};
    boosterMode.reset();
    if (BoosterUI::main) BoosterUI::main->Close();
}

std::vector<std::string> BoosterAssistant::RequriedLocalizationKeys() const {
    std::vector<std::string> keys;
    for (const auto& booster : Content::GetTemplateList<IBooster>())
        if (const auto* localized = dynamic_cast<const ILocalized*>(&*booster)) {
            const auto more = localized->RequriedLocalizationKeys();
            keys.insert(keys.end(), more.begin(), more.end());
        }
    return keys;
}

void BoosterAssistant::OnDestroy() {
    // Clears the shared pointer only if it still names this runner, so a successor that has
    // already taken its place stays registered.
    if (main == this) main = {};
}
