#include "level_screen/boosters/booster_buttons.h"

#include <algorithm>

#include "board/contents/capabilities.h"
#include "core/audio/sound_manager.h"
#include "core/content/content.h"
#include "core/utils/hierarchy.h"
#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level_screen/boosters/booster.h"
#include "level_screen/boosters/booster_overlay.h"
#include "level_screen/popups/item_info_popup.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "services/shop/shop.h"
#include "shell/display/item_counter.h"
#include "shell/localization/localization_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

bool InFamily(const IBooster& booster, BoosterPanel::Type type) {
    const bool multiple = dynamic_cast<const IMultipleUseBooster*>(&booster) != nullptr;
    return multiple == (type == BoosterPanel::Type::MultipleUse);
}

/// The tutorial may switch either family off for a while.
bool SwitchedOn(const IBooster& booster) {
    if (!SessionInfo::current) return true;
    const SessionInfo::Settings& settings = SessionInfo::current->settings;
    return dynamic_cast<const IMultipleUseBooster*>(&booster) ? settings.mBoostersEnable : settings.sBoostersEnable;
}

int Stock(const Ref<IBooster>& booster) {
    return booster && CurrentUser::main ? CurrentUser::main->Item(booster->itemID) : 0;
}

void Choose(const Ref<IBooster>& booster) {
    if (!SessionInfo::current) return;
    SessionInfo::current->mBooster = booster;
    SessionInfo::current->boosterSelected = true;
}

/// A button whose family a lesson switched off is out of play: it greys and takes no tap until the lesson ends.
void FollowSwitches(const Ref<Button>& button, const Ref<IBooster>& booster) {
    if (button && booster) button->interactable = SwitchedOn(*booster);
}

void ShowScaled(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetLocalScale(shown ? 1.0f : 0.0f);
}

}  // namespace

// ---- Panels of one family

void BoosterPanel::Fields(FieldList& fields) {
    fields("button", button)("type", type);
}

Ref<IBooster> BoosterPanel::FindTemplate(Type type, ItemID item) {
    for (const auto& booster : Content::GetTemplateList<IBooster>())
        if (booster->itemID == item && InFamily(*booster, type)) return booster;
    return {};
}

bool BoosterPanel::Validate(const Ref<IBooster>& booster) {
    if (!booster) return false;
    const SessionInfo* session = SessionInfo::current.get();
    if (const auto* exclusive = dynamic_cast<const ILevelRuleExclusive*>(&*booster))
        if (!session || !exclusive->IsCompatibleWith(session->rule)) return false;
    if (const auto* exclusive = dynamic_cast<const IGoalExclusive*>(&*booster))
        return (session != nullptr) &&
               std::ranges::any_of(session->GetGoals(), [exclusive](const Ref<ILevelGoal>& goal) {
                   return exclusive->IsCompatibleWithGoal(goal);
               });
    return true;
}

void BoosterPanel::OnEnable() {
    for (const auto& child : Owner().Children()) child->Destroy();
    auto boosters = Content::GetTemplateList<IBooster>([this](IBooster& one) { return InFamily(one, type); });
    std::ranges::sort(boosters, {}, [](const Ref<IBooster>& one) { return one->Owner().name; });
    for (const auto& booster : boosters) {
        if (!Validate(booster)) continue;
        const Ref<SceneObject> copy = Content::GetItem(button);
        if (!copy) return;
        const auto plain = copy->GetComponent<BoosterButton>();
        if (plain) {
            plain->SetTemplate(booster);
            if (plain->icon) plain->icon->picture = booster->icon;
        }
        copy->SetParent(Owner(), false);
        Utils::Reset(*copy);
    }
}

// ---- The level screen's buttons

std::optional<int> OV_BoosterButton::UnlockLevel(ItemID item) {
    switch (item) {
        case ItemID::glove:
            return 11;
        case ItemID::crossbomb:
            return 14;
        case ItemID::firework:
            return 17;
        default:
            return std::nullopt;
    }
}

void OV_BoosterButton::Fields(FieldList& fields) {
    fields("itemID", itemID)("type", type)("icon", icon)("button", button)("counter", counter)("shop", shop);
    fields("lockIcon", lockIcon)("lockLevel", lockLevel);
}

void OV_BoosterButton::OnCreate() {
    animator = GetComponent<ClipPlayer>();
    if (!button) button = GetComponent<Button>();
    if (button) button->onClick.Add(*this, &OV_BoosterButton::Click);
    // A locked slot names the level that opens it.
    if (const auto level = UnlockLevel(itemID); lockLevel && level) lockLevel->text = std::to_string(*level);
    booster = BoosterPanel::FindTemplate(type, itemID);
    Player::OnBoosterChangedEvent->Add(*this, &OV_BoosterButton::OnBoosterAmountChanged);
}

void OV_BoosterButton::OnDestroy() {
    Player::OnBoosterChangedEvent->Remove(*this);
}

void OV_BoosterButton::OnUpdate() {
    FollowSwitches(button, booster);
}

void OV_BoosterButton::Init() {
    // Paint and pearls have no place on a level whose rule cannot use them.
    Owner().SetActive(booster && BoosterPanel::Validate(booster));
    Unlock(IsAvailable());
    OnBoosterAmountChanged(itemID);
    if (icon) {
        icon->Owner().SetLocalRotation(0);
        icon->Owner().SetLocalScale(1);
    }
    StopAllRoutines();
}

bool OV_BoosterButton::IsAvailable() const {
    const auto level = UnlockLevel(itemID);
    // Only the three special boosters wait for a level; the others are at hand from the start.
    if (!level) return true;
    if (!Player::Instance || !CurrentUser::main) return false;
    return *level < Player::Instance->GetLatestLevelNumber() || CurrentUser::main->sessions.contains(*level);
}

void OV_BoosterButton::Unlock(bool unlock) {
    locked = !unlock;
    SetAmount(GetInventory());
}

void OV_BoosterButton::OnBoosterAmountChanged(ItemID item) const {
    if (item == itemID) SetAmount(GetInventory());
}

int OV_BoosterButton::GetInventory() const {
    return Player::Instance && booster ? Player::Instance->GetItemAmount(booster->itemID) : 0;
}

void OV_BoosterButton::SetAmount(int amount) const {
    // A locked button still takes taps, so one whose booster the player already owns (bought in the shop before its
    // level) shows the count instead of its padlock.
    const bool owned = amount > 0;
    ShowScaled(lockIcon, locked && !owned);
    ShowScaled(counter, owned);
    ShowScaled(shop, !locked && !owned);
    if (!counter) return;
    if (const auto label = counter->Find("Label") ? counter->Find("Label")->GetComponent<Label>() : Ref<Label>())
        label->text = std::to_string(std::max(amount, 0));
}

void OV_BoosterButton::Click() {
    StartRoutine(ClickRoutine());
}

Routine OV_BoosterButton::ClickRoutine() const {
    // The button clicks by itself.
    if (*BoosterInfoPopup::Showing) {
        const bool mine = BoosterAssistant::main && BoosterAssistant::main->currentLogic &&
                          BoosterAssistant::main->currentLogic->itemID == itemID;
        if (BoosterUI::main) BoosterUI::main->Cancel();
        co_await Until([] { return !*BoosterInfoPopup::Showing; });
        if (mine) co_return;
    }
    if (!booster) co_return;
    // While a lesson asks for one particular move, a booster could take it away.
    if (!SwitchedOn(*booster)) {
        ostrel::SoundManager::Shot("ui/denied");
        co_return;
    }
    if (GetInventory() <= 0) {
        // The level flow opens the shop, here on the card that sells this booster; one that no card sells tells
        // where it is won instead.
        if (const auto seller = Shop::SellerOf(itemID)) {
            Shop::OpenAt(*seller);
            Project::onInventoryWarned();
        } else {
            ItemInfoPopup::Open(itemID);
        }
        co_return;
    }
    Choose(booster);
}

void OV_BoosterButton::HitMe() const {
    const bool idle = !BoosterAssistant::main || !BoosterAssistant::main->boosterMode;
    if (idle && !locked && animator && !animator->IsPlaying()) animator->Play("BoosterBtn_HitMe");
}

// ---- The plain button

void BoosterButton::Fields(FieldList& fields) {
    fields("button", button)("counter", counter)("nullCounter", nullCounter)("icon", icon)("title", title);
    fields("description", description)("booster", booster);
}

void BoosterButton::OnCreate() {
    if (!button) button = GetComponent<Button>();
    if (button) button->onClick.Add(*this, &BoosterButton::OnClick);
}

void BoosterButton::OnEnable() {
    // The level page goes away between levels: the button listens again each time it comes back, or its count would
    // stand still from the second level on.
    ItemCounter::refresh->Add(*this, &BoosterButton::Refresh);
    Refresh();
}

void BoosterButton::OnDisable() {
    ItemCounter::refresh->Remove(*this, &BoosterButton::Refresh);
}

void BoosterButton::OnUpdate() {
    FollowSwitches(button, booster);
}

void BoosterButton::SetTemplate(Ref<IBooster> chosen) {
    booster = std::move(chosen);
    Refresh();
}

void BoosterButton::Refresh() const {
    if (!booster) return;
    if (CurrentUser::main) {
        const int count = Stock(booster);
        if (nullCounter) nullCounter->SetActive(count <= 0);
        if (counter) {
            counter->Owner().SetActive(!nullCounter || count > 0);
            counter->text = std::to_string(count);
        }
    }
    if (title) title->text = booster->localized ? Phrase(booster->TitleKey()) : booster->title;
    if (description) description->text = booster->localized ? Phrase(booster->DescriptionKey()) : booster->description;
}

void BoosterButton::OnClick() const {
    if (!booster || !SwitchedOn(*booster)) return;
    if (Stock(booster) <= 0) {
        // The shop that opens over any page, on the card that sells it, as the other buttons of the bar open it.
        ItemInfoPopup::OfferMore(booster->itemID);
        return;
    }
    Choose(booster);
}

void BoosterMenu::StartLevel() {
    if (SessionInfo::current) SessionInfo::current->boosterSelected = true;
}
