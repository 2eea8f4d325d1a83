#include "level_screen/popups/booster_selector.h"

#include <algorithm>

#include "board/contents/chip.h"
#include "board/effects/strike_effect.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "core/audio/sound_manager.h"
#include "core/random/picks.h"
#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "level_screen/popups/item_info_popup.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"
#include "services/ads/free_play_ads.h"
#include "services/ads/native_ad_view.h"
#include "services/shop/shop.h"
#include "shell/display/item_counter.h"
#include "shell/display/theme_element.h"
#include "shell/flow/running_level.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/user_utils.h"

namespace {

constexpr const char* panelName = "BoosterSelector";

// Seconds.
constexpr float beforeHint = 0.3f;
constexpr float hintShown = 2;
constexpr float bombsInFlight = 2;
constexpr float beforeFlight = 0.5f;
constexpr float afterLanding = 1;

// The plate grows when a hard level's banner takes the place of the description.
constexpr Vec2 plainSize{1320, 1620};
constexpr Vec2 themedSize{1320, 1720};

void Reveal(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetLocalScale(shown ? 1.0f : 0.0f);
}

bool IsBombItem(ItemID item) {
    return item == ItemID::linebomb || item == ItemID::simplebomb || item == ItemID::rainbow;
}

int StockOf(ItemID item) {
    if (!Player::Instance) return 0;
    switch (item) {
        case ItemID::linebomb:
            return Player::Instance->LineBomb();
        case ItemID::simplebomb:
            return Player::Instance->SimpleBomb();
        case ItemID::rainbow:
            return Player::Instance->Rainbow();
        default:
            return 0;
    }
}

}  // namespace

// ---- BoosterSelection

void BoosterSelection::Fields(FieldList& fields) {
    fields("bombInfos", bombInfos)("itemID", itemID)("toggleImage", toggleImage);
    fields("normalSprite", normalSprite)("selectSprite", selectSprite);
    fields("counter", counter)("plus", plus)("selected", selected)("lockIcon", lockIcon)("amountText", amountText);
}

void BoosterSelection::OnCreate() {
    if (const auto button = GetComponent<Button>()) button->onClick.Add(*this, &BoosterSelection::OnClicked);
}

void BoosterSelection::OnEnable() {
    UpdateInventory();
    Player::onInventoryChanged->Add(*this, &BoosterSelection::UpdateInventory);
}

void BoosterSelection::OnDisable() {
    Player::onInventoryChanged->Remove(*this);
}

void BoosterSelection::UpdateInventory() {
    if (!unlock) return;
    amount = StockOf(itemID);
    if (amountText) amountText->text = std::to_string(amount);
    Reveal(counter, true);
    Reveal(plus, amount <= 0);
    // A bomb that ran out cannot stay chosen.
    if (amount <= 0 && isSelected) SetSelect(false);
}

void BoosterSelection::Unlock(bool unlocked) {
    Reveal(lockIcon, !unlocked);
    Reveal(counter, unlocked);
    Reveal(selected, unlocked);
    Reveal(plus, unlocked);
    unlock = unlocked;
    if (unlocked) UpdateInventory();
}

void BoosterSelection::SetSelect(bool select) {
    if (!unlock) return;
    select = select && amount > 0;
    Reveal(selected, select);
    if (toggleImage) toggleImage->picture = select ? selectSprite : normalSprite;
    isSelected = select;
}

void BoosterSelection::OnClicked() {
    // The popup goes: a toggle it no longer shows answers nothing.
    if (const auto selector = Owner().GetComponentInParent<BoosterSelector>(); selector && selector->Hiding()) return;
    // With none in stock, the shop sells more; what is bought there shows here at once.
    if (!unlock || amount <= 0) {
        ItemInfoPopup::OfferMore(itemID);
        return;
    }
    SetSelect(!isSelected);
    ostrel::SoundManager::Shot("ui/booster_select");
}

BombInfo BoosterSelection::GetBomb() const {
    return RandomExtensions::GetRandom(bombInfos);
}

// ---- BoosterSelector

void BoosterSelector::Fields(FieldList& fields) {
    BasePopup::Fields(fields);
    fields("selections", selections)("tutorial", tutorial)("nativeAdView", nativeAdView);
    fields("descriptionText", descriptionText)("popupRect", popupRect);
    fields("hardTheme", hardTheme)("superHardTheme", superHardTheme)("freeBooster", freeBooster);
}

void BoosterSelector::OnCreate() {
    group = GetComponent<CanvasGroup>();
    BindButton(*this, "Play", &BoosterSelector::OnPlayClicked);
    if (freeBooster)
        freeBooster->onRewardEvent.Add(*this,
                                       [](const std::vector<BombDelivery>& bombs) { onComplete->Invoke(bombs); });
}

Routine BoosterSelector::Show() {
    Result = 0;
    answered = false;
    hiding = false;
    if (nativeAdView) nativeAdView->Show(AdUnitId::NATIVE_LEVEL_FAIL);
    const int level = RunningLevel();
    SetTheme(Player::GetLevelDifficulty(level));
    if (group) group->opacity = 1;
    if (tutorial) tutorial->SetActive(false);

    // Counted from the level the player has reached, so that the first visit of that level finds them open.
    const bool open = Player::Instance && Player::Instance->GetLatestLevelNumber() + 1 >= firstLevel;
    for (const Ref<BoosterSelection>& selection : selections) {
        selection->Unlock(open);
        selection->SetSelect(false);
    }
    if (open && level == firstLevel && CurrentUser::main && !CurrentUser::main->sessions.contains(firstLevel))
        StartRoutine(ShowTutorial());
    co_await BasePopup::Show();
}

void BoosterSelector::SetTheme(LevelDifficulty difficulty) const {
    Reveal(hardTheme, difficulty == LevelDifficulty::Hard);
    Reveal(superHardTheme, difficulty == LevelDifficulty::SuperHard);
    const bool themed = difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::SuperHard;
    if (descriptionText) descriptionText->Owner().SetLocalScale(themed ? 0.0f : 1.0f);
    if (popupRect) popupRect->SetSize(themed ? themedSize : plainSize);
    for (const Ref<Component>& part : Owner().GetComponentsInChildren<Component>(Search::WithInactive))
        if (auto* element = dynamic_cast<IThemeElement*>(&*part)) element->SetTheme(difficulty);
}

Routine BoosterSelector::ShowTutorial() const {
    co_await Seconds(beforeHint);
    if (tutorial) tutorial->SetActive(true);
    co_await Seconds(hintShown);
    if (tutorial) tutorial->SetActive(false);
}

void BoosterSelector::OnDisable() {
    // Taken away with the level: nothing waits for it any more.
    Result = 1;
    BasePopup::OnDisable();
}

bool BoosterSelector::AnySelected() const {
    return std::ranges::any_of(selections, [](const auto& selection) { return selection && selection->IsSelected(); });
}

void BoosterSelector::OnPlayClicked() {
    // One answer for each showing: a second tap while it fades spends nothing.
    if (hiding || std::exchange(answered, true)) return;
    std::vector<BombDelivery> bombs;
    for (const Ref<BoosterSelection>& selection : selections) {
        if (!selection->IsSelected() || !Player::Instance) continue;
        const int stock = StockOf(selection->itemID);
        if (stock <= 0 || !IsBombItem(selection->itemID)) continue;
        // Spent as it lands, in the same write as the board that holds it (`TakeAlong`).
        bombs.emplace_back(Ref(&selection->Owner()), selection->GetBomb());
    }
    if (!bombs.empty()) onComplete->Invoke(bombs);
    StartRoutine(Hide());
}

Routine BoosterSelector::Hide() {
    if (std::exchange(hiding, true)) co_return;
    answered = true;
    // Nor does the free bomb's advert, on a card that may stay up unseen while the bombs fly.
    if (freeBooster) freeBooster->SetEnable(false);
    if (AnySelected()) {
        if (group) group->opacity = 0;
        co_await Seconds(bombsInFlight);
    }
    Result = 1;
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
}

// ---- BoosterBombEmitEffect

void BoosterBombEmitEffect::Fields(FieldList& fields) {
    fields("animator", animator)("nodeEffect", nodeEffect)("icon", icon)("reachPs", reachPs);
}

void BoosterBombEmitEffect::SetBomb(Vec2 start, const Ref<IChip>& bomb, const Picture& picture,
                                    std::optional<ItemID> fromStock) {
    startPosition = start;
    bombReference = bomb;
    bombSprite = picture;
    spentFrom = fromStock;
}

Ref<ISlotContent> BoosterBombEmitEffect::Land(const Ref<IChip>& bomb, const Ref<Slot>& cell) {
    if (!cell || !bomb || !FieldAssistant::main) return {};
    return FieldAssistant::main->Add(Ref<ISlotContent>(bomb), cell);
}

void BoosterBombEmitEffect::LandAtOnce() {
    landed = Land(bombReference, targetSlot);
    if (!landed) return;
    landed->Owner().SetLocalScale(0);
    StartRoutine(StoreOnceCounted());
}

Routine BoosterBombEmitEffect::StoreOnceCounted() {
    // With the chip that it took the place of counted for its goal, as every stored board has it.
    co_await NextFrame();
    co_await While([] { return LevelRule::Current() && LevelRule::Current()->NeedWaitGoal(); });
    Spend(std::nullopt);
}

void BoosterBombEmitEffect::Spend(std::optional<ItemID> fromStock) {
    if (!CurrentUser::main) return;
    // The bomb leaves the stock in the same write that stores the board holding it: leaving the game while it
    // flies, even by its being killed, keeps it in the stock, and once it has landed it is on the board of the
    // level that is resumed. A gift, which costs nothing, is stored with its board all the same.
    if (fromStock) {
        CurrentUser::main->SetItem(*fromStock, std::max(0, CurrentUser::main->Item(*fromStock) - 1));
        UserUtils::StoreProfile(*CurrentUser::main);
    }
    if (SessionInfo::current) SessionInfo::current->Save(true);
    Prefs::Flush();
    ItemCounter::RefreshAll();
}

void BoosterBombEmitEffect::SetTarget(const Ref<Slot>& cell) {
    targetSlot = cell;
}

void BoosterBombEmitEffect::Play() {
    StartRoutine(Logic());
}

void BoosterBombEmitEffect::Kill() {
    Owner().Destroy();
}

Routine BoosterBombEmitEffect::Logic() {
    if (icon) icon->picture = bombSprite;
    Owner().SetPosition(startPosition);
    if (animator) animator->Play("Effect");
    co_await Seconds(beforeFlight);

    if (targetSlot && nodeEffect) {
        if (const Ref<NodeEffect> flight = IEffect::Emit(nodeEffect, Owner().Position()).As<NodeEffect>()) {
            if (const auto flying = flight->Owner().Find("Icon"))
                if (const auto sprite = flying->GetComponent<Sprite>()) sprite->picture = bombSprite;
            bool landed = false;
            flight->onReach.Add(*this, [&landed] { landed = true; });
            flight->SetTarget(targetSlot->Owner());
            if (icon) icon->Owner().SetLocalScale(0);
            flight->Play();
            co_await Until([&landed, flight] { return landed || !flight; });
        }
    }
    if (landed)
        landed->Owner().SetLocalScale(1);
    else
        Land(bombReference, targetSlot);
    // Spent once the board has taken it in, and the chip that it took the place of has reached its goal.
    co_await NextFrame();
    co_await While([] { return LevelRule::Current() && LevelRule::Current()->NeedWaitGoal(); });
    if (targetSlot && bombReference) Spend(spentFrom);
    if (icon) icon->Owner().SetLocalScale(0);
    if (reachPs && targetSlot) {
        reachPs->Owner().SetPosition(targetSlot->Owner().Position());
        reachPs->Play();
    }
    co_await Seconds(afterLanding);
    onComplete->Invoke();
    Kill();
}
