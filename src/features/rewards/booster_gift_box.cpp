/*
 * Runs the gift chest as a scene loaded over the current one: it draws gifts by level, pays them,
 * then plays their reveal and their flight to a target. Payment comes before the show: a claimed
 * chest is first counted as owed on the profile, and the write that grants its gifts takes it off
 * again. From then on control lies with the sequencer, whose clip events reveal the gifts, launch
 * them and finally unload the scene. Gifts are plain numbers that index both the grant table and
 * the sprites, while a second list says which slot shows each one. A watched ad pays the same
 * gifts once more.
 */
#include "features/rewards/booster_gift_box.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "engine/animation/glide.h"
#include "engine/base/random.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

constexpr const char* sceneName = "ChestBoxReward";
constexpr const char* openSequence = "ChestBoxOpen";
constexpr const char* claimSequence = "ChestBoxClaim";
constexpr float betweenItems = 0.15f;
constexpr float flightTime = 0.6f;
// Longer than the flight, so an effect lands at 0.6 s and is destroyed 0.3 s later, after its last
// step has played the arrival sound.
constexpr float effectLifetime = 0.9f;
constexpr Vec2 adPosition{235, 322};
constexpr Vec2 claimPosition{-235, 322};
constexpr Vec2 adOutOfSight{235, -3000};
// Halfway between the two buttons' usual places, for when the ad button has been moved away.
constexpr Vec2 claimAlone{0, 322};
// Where the gifts' target is drawn while they fly to it, over the chest, and where it goes back to.
constexpr SortingLayerAndOrder liftedIcon{SortingLayer::Popup, 520};
constexpr SortingLayerAndOrder liftedIconGroup{SortingLayer::Popup, 530};
constexpr SortingLayerAndOrder restingIcon{SortingLayer::UI, 10};

using Group = std::vector<int>;

/// One member of one of the groups, both drawn evenly.
int PickFromGroups(const std::vector<Group>& groups) {
    const Group& group = groups[static_cast<std::size_t>(Random::Range(0, static_cast<int>(groups.size())))];
    return group[static_cast<std::size_t>(Random::Range(0, static_cast<int>(group.size())))];
}

// What one gift number pays. Grants that go through the inventory use the item and amount; the
// getter and setter pointers serve SaveReward, which changes the player's count directly.
struct GiftGrant {
    ItemID item;
    int amount;
    int (Player::*count)() const;
    void (Player::*setCount)(int);
};

// "Bomb" is the firework and "Hammer" the glove.
constexpr GiftGrant grants[] = {
    {ItemID::glove, 1, &Player::Hammer, &Player::SetHammer},
    {ItemID::crossbomb, 1, &Player::Crossbomb, &Player::SetCrossbomb},
    {ItemID::firework, 1, &Player::Bomb, &Player::SetBomb},
    {ItemID::linebomb, 1, &Player::LineBomb, &Player::SetLineBomb},
    {ItemID::simplebomb, 1, &Player::SimpleBomb, &Player::SetSimpleBomb},
    {ItemID::rainbow, 1, &Player::Rainbow, &Player::SetRainbow},
    {ItemID::coin, 100, &Player::Coin, &Player::SetCoin},
};

// A quadratic curve made of two nested blends. At t = 0.5 the point is a quarter of each end plus
// half of the control point, so the curve leans towards the control point without reaching it.
Vec2 Bezier(Vec2 from, Vec2 control, Vec2 to, float t) {
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

// The object may be gone before the wait ends, for instance with its scene, so the reference is
// tested again afterwards.
Routine DestroyAfter(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    if (object) object->Destroy();
}

}  // namespace

void BoosterGiftBoxInMain::Show() {
    // Loading takes time, so a scene still on its way counts as well; otherwise two quick calls
    // would stack two chests.
    if (!Scenes::IsLoaded(sceneName) && !Scenes::IsLoading(sceneName))
        Scenes::LoadAsync(sceneName, Scenes::Mode::Additive);
}

// Records the debt and saves it before the scene starts to load. If the game ends before the chest
// pays out, the count is still on the profile for PayOwed to settle. Without a profile the chest
// is only shown.
void BoosterGiftBoxInMain::Claim() {
    if (CurrentUser::main) {
        Owe();
        CurrentUser::main->Save();
    }
    Show();
}

void BoosterGiftBoxInMain::Hide() {
    Scenes::Unload(sceneName);
}

// Up to level 16 the chest holds one gift; above that it holds one to three different ones. Level
// 7 gives coins, level 8 one of the three bombs, and level 17 is the first to reach the multiple
// draw.
std::vector<int> BoosterGiftBoxInMain::CalculateGifts(int latestLevel) {
    const Group bombs{LineBomb, SimpleBomb, Rainbow};
    if (latestLevel < 8) return {Coins100};
    if (latestLevel <= 10) return {PickFromGroups({bombs})};
    // The group is picked before the member, so a small group weighs as much as a large one:
    // Hammer comes up half the time, each of the bombs one time in six.
    if (latestLevel <= 13) return {PickFromGroups({bombs, {Hammer}})};
    if (latestLevel <= 16) return {PickFromGroups({bombs, {Hammer, CrossBomb}})};

    std::vector<Group> groups{bombs, {Hammer, CrossBomb, Bomb}};
    std::vector<int> drawn;
    // The upper bound is exclusive, which makes one to three draws.
    for (int n = Random::Range(1, 4); n > 0 && !groups.empty(); --n) {
        const auto g = static_cast<std::size_t>(Random::Range(0, static_cast<int>(groups.size())));
        Group& group = groups[g];
        const auto m = static_cast<std::size_t>(Random::Range(0, static_cast<int>(group.size())));
        drawn.push_back(group[m]);
        // A drawn member leaves its group, so no gift appears twice in a chest. An emptied group
        // must go too, since the next draw could otherwise pick it and index into nothing.
        group.erase(group.begin() + static_cast<std::ptrdiff_t>(m));
        if (group.empty()) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g));
    }
    return drawn;
}

namespace {

// Numbers outside the table are dropped, so the result can be shorter than the list of gifts.
std::vector<Player::ItemCount> ItemsOf(const std::vector<int>& gifts) {
    std::vector<Player::ItemCount> items;
    for (const int gift : gifts)
        if (gift >= 0 && gift < static_cast<int>(std::size(grants)))
            items.push_back({grants[gift].item, grants[gift].amount});
    return items;
}

/// Grants the gifts in one write, and with them takes one owed chest off the profile.
void GrantChest(const std::vector<int>& gifts) {
    Player::Grant(ItemsOf(gifts), [] {
        // A chest opened through Show alone may have nothing owed; the test keeps the count from
        // going below zero.
        if (CurrentUser::main->owedChests > 0) --CurrentUser::main->owedChests;
    });
}

// One less than the profile's level: level 9 draws as 8, the first that gives a bomb. Without a
// profile the 0 leads to coins.
int LatestLevel() {
    return CurrentUser::main ? CurrentUser::main->level() - 1 : 0;
}

}  // namespace

// Changes the count in memory only, so the caller has to save, as Claim does. Zero and negative
// numbers are ignored.
void BoosterGiftBoxInMain::Owe(int chests) {
    if (CurrentUser::main && chests > 0) CurrentUser::main->owedChests += chests;
}

int BoosterGiftBoxInMain::Owed() {
    return CurrentUser::main ? CurrentUser::main->owedChests : 0;
}

// Pays without showing a chest or telling onGiftEarned. Each pass draws fresh gifts and takes one
// chest off the count, which is what ends the loop.
void BoosterGiftBoxInMain::PayOwed() {
    while (Owed() > 0) GrantChest(CalculateGifts(LatestLevel()));
}

// Pays a single gift straight to the player and leaves the owed chests alone. An unknown number or
// a missing player makes it do nothing.
void BoosterGiftBoxInMain::SaveReward(int gift) {
    if (gift < 0 || gift >= static_cast<int>(std::size(grants)) || !Player::Instance) return;
    const GiftGrant& grant = grants[gift];
    Player* player = Player::Instance.Get();
    (player->*grant.setCount)((player->*grant.count)() + grant.amount);
    if (*onGiftEarned) (*onGiftEarned)(grant.item, grant.amount);
}

void BoosterGiftBoxInMain::Fields(FieldList& fields) {
    fields("sequencer", sequencer)("chestAnimation", chestAnimation)("chestBoxBackPs", chestBoxBackPs);
    fields("rewardImg", rewardImg)("items", items)("giftSprites", giftSprites)("claim", claim)("ad", ad);
    fields("levelIcon", levelIcon)("claimEffect", claimEffect)("awakeAudioClip", awakeAudioClip);
    fields("openAudioClip", openAudioClip)("eachInButtonAudioClip", eachInButtonAudioClip);
}

void BoosterGiftBoxInMain::OnCreate() {
    if (claim)
        if (const auto button = claim->GetComponent<Button>())
            button->onClick.Add(*this, &BoosterGiftBoxInMain::OnClaimClicked);
    if (ad)
        if (const auto button = ad->GetComponent<Button>())
            button->onClick.Add(*this, &BoosterGiftBoxInMain::OnAdClicked);
    // The effect is a template that ClaimItems copies for each flying gift; it stays hidden
    // itself.
    if (claimEffect) claimEffect->SetActive(false);
}

void BoosterGiftBoxInMain::OnStart() {
    Playing = true;
    _isOpen = false;
    for (const auto& slot : items) slot->SetLocalScale(0);

    gifts = CalculateGifts(Player::Instance ? Player::Instance->GetLatestLevelNumber() : 0);
    // Places the gifts evenly over three slots: one goes in the middle, two on the outer sides,
    // three fill the row. Entry i here is the slot of gift i.
    switch (gifts.size()) {
        case 1:
            _itemIndexs = {1};
            break;
        case 2:
            _itemIndexs = {0, 2};
            break;
        default:
            _itemIndexs = {0, 1, 2};
            break;
    }

    ShowCounters();
    for (const auto& button : {claim, ad})
        if (button) button->SetLocalScale(0);
    if (ad) ad->SetLocalPosition(adPosition);
    if (claim) claim->SetLocalPosition(claimPosition);
    if (rewardImg) rewardImg->color = Color(1, 1, 1, 1);

    ostrel::SoundManager::Shot(awakeAudioClip);
    // Granted before anything moves, so that a chest that goes early loses nothing, and in the write that takes the
    // chest off what is owed.
    GrantChest(gifts);
    if (*onGiftEarned)
        for (const int gift : gifts)
            if (gift >= 0 && gift < static_cast<int>(std::size(grants)))
                (*onGiftEarned)(grants[gift].item, grants[gift].amount);
    if (!_isOpen && sequencer) {
        _isOpen = true;
        sequencer->Play(openSequence);
    }
}

void BoosterGiftBoxInMain::OnDestroy() {
    Playing = false;
    // Puts the icon back to its resting order, because ClaimItems raises it and does not lower it
    // again.
    if (levelIcon) SetIconLifted(false);
}

// Needs levelIcon, which both callers test first. Missing sorting components are added on first
// use and reused later.
void BoosterGiftBoxInMain::SetIconLifted(bool lifted) const {
    Ref<Canvas> canvas = levelIcon->GetComponent<Canvas>();
    if (!canvas) canvas = levelIcon->AddComponent<Canvas>();
    canvas->overrideSorting = lifted;
    canvas->sorting = lifted ? liftedIcon : restingIcon;
    Ref<SortingGroup> group = levelIcon->GetComponent<SortingGroup>();
    if (!group) group = levelIcon->AddComponent<SortingGroup>();
    group->sorting = lifted ? liftedIconGroup : restingIcon;
}

// Each slot holds both labels, and scaling one to zero hides it: boosters read "x1" or "x2", coins
// "100" or "200". It runs again after an ad so that the doubled numbers appear.
void BoosterGiftBoxInMain::ShowCounters() {
    for (std::size_t i = 0; i < gifts.size() && i < _itemIndexs.size(); ++i) {
        const Ref<SceneObject> slot = items[static_cast<std::size_t>(_itemIndexs[i])];
        const bool coins = gifts[i] == Coins100;
        const int times = _doubeReward ? 2 : 1;
        if (const auto counter = slot->Find("Icon/counter")) {
            counter->SetLocalScale(coins ? 0.0f : 1.0f);
            counter->GetComponent<Label>()->text = "x" + std::to_string(times);
        }
        if (const auto amount = slot->Find("Icon/reward_text_100")) {
            amount->SetLocalScale(coins ? 1.0f : 0.0f);
            amount->GetComponent<Label>()->text = std::to_string(100 * times);
        }
    }
}

// The steps of the show are driven by event names in the clips, so renaming an event there without
// changing it here silently drops its step.
void BoosterGiftBoxInMain::OnClipEvent(const ClipEvent& event) {
    if (event.name == "open") {
        if (chestAnimation) chestAnimation->SetTrigger("open");
    } else if (event.name == "chestbox_back") {
        if (chestBoxBackPs) chestBoxBackPs->SetActive(true);
    } else if (event.name == "show_items") {
        StartRoutine(ShowItems());
    } else if (event.name == "claim") {
        if (chestBoxBackPs) chestBoxBackPs->SetActive(false);
    } else if (event.name == "claim_items") {
        ClaimItems();
    } else if (event.name == "hide") {
        onStatusChanged->Invoke("hide");
        // Listeners are told before the unload, while the chest still exists.
        if (*onHidden) (*onHidden)();
        Hide();
    }
}

Routine BoosterGiftBoxInMain::ShowItems() {
    for (std::size_t i = 0; i < gifts.size() && i < _itemIndexs.size(); ++i) {
        const Ref<SceneObject> slot = items[static_cast<std::size_t>(_itemIndexs[i])];
        slot->SetLocalScale(0);
        slot->SetLocalPosition({});
        if (const auto icon = slot->Find("Icon")) {
            const Ref<Image> image = icon->GetComponent<Image>();
            image->picture = giftSprites.at(static_cast<std::size_t>(gifts[i]));
            image->color = Color(1, 1, 1, 0);
        }
        slot->SetActive(true);
        if (const auto clips = slot->GetComponent<ClipPlayer>()) clips->Play();
        ostrel::SoundManager::Shot(openAudioClip);
        co_await Seconds(betweenItems);
    }
    ShowCounters();
}

// Only starts the closing sequence, as the gifts were paid in OnStart. The flag makes further
// clicks do nothing and also closes the ad offer.
void BoosterGiftBoxInMain::OnClaimClicked() {
    if (claimed || !sequencer) return;
    claimed = true;
    sequencer->Play(claimSequence);
}

void BoosterGiftBoxInMain::OnAdClicked() {
    if (_doubeReward || claimed) return;
    AdManager::OfferReward(AdUnitId::REWARD_GET_DOUBLE, "GetDouble", AdManager::Reload::AfterReward, *this,
                           [self = Ref(this)] {
                               // The ad's answer may come after the chest has gone, hence the
                               // test.
                               if (self) self->OnDoubleRewarded("GetDouble");
                           });
}

void BoosterGiftBoxInMain::OnDoubleRewarded(const std::string& type) {
    // Pays at most once per chest. A claim already pressed does not stop it, so an ad reward that
    // arrives during the closing sequence still counts.
    if (type != "GetDouble" || _doubeReward) return;
    _doubeReward = true;
    // Every gift of the chest once more, in one write.
    Player::Grant(ItemsOf(gifts));
    if (*onGiftEarned)
        for (const auto& [item, amount] : ItemsOf(gifts)) (*onGiftEarned)(item, amount);
    ShowCounters();
    if (ad) ad->SetLocalPosition(adOutOfSight);
    if (claim) claim->SetLocalPosition(claimAlone);
}

void BoosterGiftBoxInMain::OnItemReached(int slot) {
    if (slot < 0 || slot >= static_cast<int>(items.size())) return;
    const Ref<SceneObject> item = items[static_cast<std::size_t>(slot)];
    if (const auto icon = item->Find("Icon"))
        if (const auto clips = icon->GetComponent<ClipPlayer>()) clips->SetTrigger("Reached");
    if (const auto sparkle = item->Find("bgVfx"))
        for (const auto& particles : sparkle->GetComponentsInChildren<Particles>()) particles->Play();
}

Vec2 BoosterGiftBoxInMain::GetItemEndLocation(int gift) const {
    if (levelIcon) return levelIcon->Position();
    if (*onItemEndLocationRequested) return (*onItemEndLocationRequested)(gift);
    // The middle of the viewport, when there is neither an icon nor a listener to name a place.
    return {0.5f, 0.5f};
}

void BoosterGiftBoxInMain::ClaimItems() {
    onStatusChanged->Invoke("claim_start");
    if (levelIcon) SetIconLifted(true);
    const Ref<Camera> camera = Camera::Main();
    for (std::size_t i = 0; i < gifts.size() && i < _itemIndexs.size(); ++i) {
        const int slotIndex = _itemIndexs[i];
        const Ref<SceneObject> slot = items[static_cast<std::size_t>(slotIndex)];
        const Ref<SceneObject> icon = slot->Find("Icon");
        // Skips only this gift's flight; its payment was made earlier.
        if (!claimEffect || !icon) continue;
        const Ref<SceneObject> effect = Instantiate(*claimEffect, &Owner());
        effect->SetActive(true);
        effect->SetLocalScale(1);
        const Vec2 from = icon->Position();
        effect->SetPosition(from);
        if (const auto picture = effect->Find("Icon"))
            picture->GetComponent<Image>()->picture = giftSprites.at(static_cast<std::size_t>(gifts[i]));
        // With no camera the gift has nowhere to fly, so it shrinks on the spot.
        const Vec2 to = camera ? camera->ViewportToWorld(GetItemEndLocation(gifts[i])) : from;
        // The side gifts swing out to their own side on the way.
        const float swing = 0.3f * static_cast<float>(slotIndex - 1);
        // The bend grows with the distance. The middle slot has a swing of 0 and flies straight;
        // the outer ones get -0.3 and 0.3, which push their control points in opposite directions.
        const Vec2 control = Lerp(from, to, 0.5f) + Vec2(-swing, swing) * Distance(from, to);
        slot->SetActive(false);
        const AudioClip arrived = eachInButtonAudioClip;
        StartRoutine(Glide(flightTime, Ease::InCubic, [effect, from, control, to, arrived](float t) {
            if (!effect) return;
            effect->SetPosition(Bezier(from, control, to, t));
            // Shrinks from full size to 0.6 on arrival.
            effect->SetLocalScale(1 - 0.4f * t);
            if (t >= 1) {
                ostrel::SoundManager::Shot(arrived);
                effect->SetActive(false);
            }
        }));
        StartRoutine(DestroyAfter(effect, effectLifetime));
    }
}
