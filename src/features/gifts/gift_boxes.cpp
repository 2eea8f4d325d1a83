/*
 * Handles several kinds of gift: a box paid for with stars, a popup holding a pair of boosters,
 * the waiting state of an advert gift button, and a popup with one gift drawn from a list, as well
 * as an icon effect that calls back on arrival. The two gift popups put their items in the profile
 * through Player::Grant before the opening or the announcement that presents them. Both ask for a
 * doubling advert through AskForDouble, whose answer comes back later to the popup's
 * OnRewardedReceived. Flags reset when a popup is enabled make a repeated press open or grant
 * nothing more. Anything that lasts longer than a frame runs as a routine, so state can change
 * between two of its steps.
 */
#include "features/gifts/gift_boxes.h"

#include <fmt/core.h>
#include <algorithm>
#include <chrono>
#include <sstream>

#include "core/audio/sound_manager.h"
#include "core/tween/punch.h"
#include "core/utils/time_extension.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/data/templates.h"
#include "engine/draw/particles.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "features/rewards/booster_gift_box.h"
#include "level_screen/popups/level_clear_popup.h"
#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "services/ads/no_ad_popup.h"
#include "services/analytics/analytics_manager.h"
#include "shell/app/app_manager.h"
#include "shell/flow/running_level.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

constexpr int giftCodes = 3;
constexpr float doubledPunch = 0.1f;      // of a doubled count's scale
constexpr float doubledPunchTime = 0.3f;  // seconds
constexpr Vec2 coinSwing{-2, -1};         // the control point of a flying coin's curve
constexpr float grey = 136.0f / 255;
constexpr Color waitingCaption{grey, grey, grey, 1};  // the advert gift's caption while it waits

// A missing object is passed over, so an effect may be left unset. Particles are played only after
// the object is active.
void PlayParticles(const Ref<SceneObject>& object, bool play) {
    if (!object) return;
    object->SetActive(play);
    if (const auto particles = object->GetComponent<Particles>(); particles && play) particles->Play();
}

/// Moves an element's local position to `to` over `seconds` of game time.
Routine MoveTo(Ref<SceneObject> object, Vec2 to, float seconds) {
    // The start is read once and each step is worked out from it, so frame errors do not add up.
    // From y -2048 to -1536 over 0.15 seconds, the place at t = 0.075 is y -1792. A duration of 0
    // skips the loop, and with it the division.
    const Vec2 from = object->LocalPosition();
    // The object can go between two frames, so it is tested again on every pass.
    for (float t = 0; t < seconds && object; t += Time::Delta()) {
        object->SetLocalPosition(from + (to - from) * (t / seconds));
        co_await NextFrame();
    }
    // Inside the loop t stays below the duration, so the last step falls short of the goal; this
    // lands exactly on it.
    if (object) object->SetLocalPosition(to);
}

Routine ScaleTo(Ref<SceneObject> object, float to, float seconds) {
    // Only x is read: the scale is taken to be the same on both axes.
    const float from = object->LocalScale().x;
    for (float t = 0; t < seconds && object; t += Time::Delta()) {
        object->SetLocalScale(from + (to - from) * (t / seconds));
        co_await NextFrame();
    }
    if (object) object->SetLocalScale(to);
}

/// Back where a button waits out of sight; on a tall screen that place can be in sight, so it is hidden too.
void PutAway(const Ref<SceneObject>& button, Vec2 initial) {
    button->SetLocalPosition(initial);
    button->SetActive(false);
}

/// Shows the advert that doubles a popup's gift, or says that none is ready; whether it showed.
template <class Popup>
bool AskForDouble(Popup& popup) {
    // No AdManager counts the same as no advert ready: the player gets the notice, and the caller
    // gets false.
    const bool shown =
        AdManager::Instance && AdManager::Instance->ShowRewardedAd(AdUnitId::REWARD_GET_DOUBLE, popup,
                                                                   [self = Ref(&popup)](const AdReward& reward) {
                                                                       // The answer comes later, when the popup may be
                                                                       // gone, so it is held through a Ref and tested
                                                                       // before the call.
                                                                       if (self) self->OnRewardedReceived(reward.type);
                                                                   });
    if (!shown) NoAdPopup::Show();
    return shown;
}

}  // namespace

bool GiftBox::HasGift() {
    return Player::Instance && Player::Instance->GiftStar() >= CalculateLimitRequirementStars();
}

int GiftBox::CalculateLimitRequirementStars() {
    // Indexed by the number of gifts already reached: 0 asks for 5 stars and 4 asks for 30. From 5
    // on, and for a negative count, the answer is 50. Without a player the count is taken as 0.
    constexpr int needs[] = {5, 10, 15, 20, 30};
    const int taken = Player::Instance ? Player::Instance->ReachedGiftCount() : 0;
    return taken >= 0 && taken < 5 ? needs[taken] : 50;
}

void GiftBox::Fields(FieldList& fields) {
    fields("giftStarCounter", giftStarCounter)("mainIconStarParticle", mainIconStarParticle);
    fields("AutoUpdate", AutoUpdate);
}

void GiftBox::OnCreate() {
    if (const auto button = GetComponent<Button>()) button->onClick.Add(*this, &GiftBox::ShowBox);
}

void GiftBox::OnEnable() {
    Player::OnGiftStarChangedEvent->Add(*this, [this] {
        if (AutoUpdate) SetAmount(Player::Instance->GiftStar());
    });
    // The box can be enabled before there is a player. This routine sets the first amount once one
    // exists, and the event above brings the later changes.
    StartRoutine(WaitForPlayer());
}

void GiftBox::OnDisable() {
    Player::OnGiftStarChangedEvent->Remove(*this);
}

Routine GiftBox::WaitForPlayer() {
    while (!Player::Instance) co_await NextFrame();
    if (AutoUpdate) SetAmount(Player::Instance->GiftStar());
}

void GiftBox::SetAmount(int value) {
    amount = value;
    // The requirement is worked out again at each call, because it rises as gifts are taken.
    giftStarCounter->text = fmt::format("{}/{}", value, CalculateLimitRequirementStars());
    Sparkle();
}

void GiftBox::Sparkle() const {
    const bool shown = AutoUpdate ? HasGift() : CalculateLimitRequirementStars() < amount;
    PlayParticles(mainIconStarParticle, shown);
}

void GiftBox::ShowBox() {
    // This also guarantees Player::Instance for the dereference below, as HasGift is false without
    // a player.
    if (!HasGift()) return;
    onShownEvent();
    // Read before the count of reached gifts goes up, since that count sets the price. With 12
    // stars and no gift taken yet, the price is 5, 7 stars remain, and the counter then reads
    // "7/10".
    const int needed = CalculateLimitRequirementStars();
    Player& player = *Player::Instance;
    // The gift counted and its chest owed go in the write that takes its stars: a stop can keep all three or none.
    BoosterGiftBoxInMain::Owe();
    ++CurrentUser::main->reachedGiftCount;
    player.SetGiftStar(player.GiftStar() - needed);
    Player::OnGiftReachedEvent->Invoke();
    if (AutoUpdate) SetAmount(player.GiftStar());
    BoosterGiftBoxInMain::Show();
}

ItemID GiftRewardPopup::GiftItem(int code) {
    constexpr ItemID items[] = {ItemID::glove, ItemID::crossbomb, ItemID::firework};
    // Code 0 gives the glove, 1 the crossbomb and 2 the firework; a code outside that range gets
    // the nearest end instead of reading past the array.
    return items[std::clamp(code, 0, giftCodes - 1)];
}

void GiftRewardPopup::Fields(FieldList& fields) {
    fields("box", box)("treasureBoxEffect", treasureBoxEffect)("openEffect", openEffect)("rewardEffect", rewardEffect);
    fields("itemContainer", itemContainer)("giftTemplates", giftTemplates)("claimButton", claimButton);
    fields("adButton", adButton);
}

void GiftRewardPopup::OnCreate() {
    claimButton->GetComponent<Button>()->onClick.Add(*this, &GiftRewardPopup::BtnClaimClicked);
    adButton->GetComponent<Button>()->onClick.Add(*this, &GiftRewardPopup::BtnAdClicked);
    // Unlike the claim and advert buttons, the box may come without a Button; OpenBox is then left
    // to other callers.
    if (const auto tap = box->GetComponent<Button>()) tap->onClick.Add(*this, &GiftRewardPopup::OpenBox);
}

void GiftRewardPopup::OnEnable() {
    // Its own opening in place of the base popup's.
    isOpened = doubleReward = closing = false;
    PutAway(claimButton, ClaimInitialPosition);
    PutAway(adButton, AdInitialPosition);
    // The draws are independent, so both can give the same booster. Each code picks the item in
    // GiftItem and the icon in giftTemplates, so the two lists must keep the same order.
    receivedGifts = {Random::Range(0, giftCodes), Random::Range(0, giftCodes)};
    // Granted now: closing before the box is opened keeps them.
    Grant();
    // Icons remain here when the last showing ended without Closing, so they are removed before
    // new ones are made.
    for (const auto& item : rewardItems)
        if (item) item->Destroy();
    rewardItems.clear();
    for (const int code : receivedGifts) {
        const auto item = Instantiate(Templates::Get(giftTemplates.at(static_cast<std::size_t>(code))), itemContainer);
        // Icons start at scale 0 and stay unseen until Opening grows them.
        item->SetLocalScale(0);
        item->Find("Count")->GetComponent<Label>()->text = "X1";
        rewardItems.push_back(item);
    }
    box->Owner().SetLocalPosition(BoxInitialPosition);
    box->Play("idle");
    PlayParticles(treasureBoxEffect, false);
    PlayParticles(openEffect, false);
    PlayParticles(rewardEffect, false);
    ostrel::SoundManager::Shot("Effect/GiftBox/Effect_GiftBox_Open");
}

void GiftRewardPopup::Grant() const {
    // Both boosters in one write.
    std::vector<Player::ItemCount> items;
    items.reserve(receivedGifts.size());
    // One entry of a single item for each code; two equal codes give two entries, not one entry of
    // two.
    for (const int code : receivedGifts) items.push_back({GiftItem(code), 1});
    Player::Grant(items);
}

void GiftRewardPopup::OpenBox() {
    // Only the first tap of a showing starts the opening; OnEnable clears the flag.
    if (std::exchange(isOpened, true)) return;
    StartRoutine(Opening());
}

// Timed in steps: the box moves from y -302 to -352 in 0.15 seconds, the open effect follows 1
// second later, the icons and buttons 0.2 seconds after that, and the idle clip after a further
// 0.3. This is show only, as the boosters were granted in OnEnable.
Routine GiftRewardPopup::Opening() {
    box->Play("open");
    box->Owner().SetLocalPosition(BoxInitialPosition);
    co_await MoveTo(Ref(&box->Owner()), BoxInitialPosition - Vec2(0, 50), 0.15f);
    co_await Seconds(1);
    PlayParticles(openEffect, true);
    ostrel::SoundManager::Shot("Effect/GiftBox/Effect_GiftBox_ShownItem");
    co_await Seconds(0.2f);
    PlayParticles(treasureBoxEffect, true);
    // Started without being awaited, so the icons and both buttons move together during the 0.3
    // second wait below.
    for (const auto& item : rewardItems) StartRoutine(ScaleTo(item, 1, 0.15f));
    // PutAway left both buttons inactive as well as out of place, so they are switched on before
    // they slide in.
    claimButton->SetActive(true);
    adButton->SetActive(true);
    StartRoutine(MoveTo(claimButton, {ClaimInitialPosition.x, ButtonEndPositionY}, 0.15f));
    StartRoutine(MoveTo(adButton, {AdInitialPosition.x, ButtonEndPositionY}, 0.15f));
    co_await Seconds(0.3f);
    box->Play("idle_open");
    PlayParticles(rewardEffect, true);
}

void GiftRewardPopup::BtnAdClicked() {
    (void)AskForDouble(*this);
}

void GiftRewardPopup::OnRewardedReceived(const std::string& type) {
    Log::Info("GiftRewardPopup::OnRewardedReceived - {}", type);
    if (type != "GetDouble" || doubleReward) return;
    // Grants the same codes again. With the grant made in OnEnable that makes two of each, which
    // is what the "X2" labels say.
    Grant();
    PutAway(adButton, AdInitialPosition);
    // With the advert button put away, the claim button moves from x -235 to the middle.
    claimButton->SetLocalPosition({0, ButtonEndPositionY});
    for (const auto& item : rewardItems) {
        const auto count = item->Find("Count");
        count->GetComponent<Label>()->text = "X2";
        // The punch is only decoration and needs an active popup to run on; the grant and the
        // label do not depend on it.
        if (IsActiveAndEnabled()) StartRoutine(PunchScale(count, doubledPunch, doubledPunchTime));
    }
    doubleReward = true;
}

void GiftRewardPopup::BtnClaimClicked() {
    if (std::exchange(closing, true)) return;
    StartRoutine(Closing());
}

// Grants nothing, as the boosters are already the player's. Clearing receivedGifts has to wait
// until here because the advert's grant reads it.
Routine GiftRewardPopup::Closing() {
    for (const auto& item : rewardItems)
        if (item) item->Destroy();
    rewardItems.clear();
    receivedGifts.clear();
    PlayParticles(treasureBoxEffect, false);
    PutAway(claimButton, ClaimInitialPosition);
    PutAway(adButton, AdInitialPosition);
    box->Stop();
    StartRoutine(MoveTo(Ref(&box->Owner()), {0, -1500}, 0.15f));
    PlayParticles(rewardEffect, false);
    // As long as the box's own move, so the panel is hidden about when the box has left.
    co_await Seconds(0.15f);
    HidePanel();
}

std::string Ad4GiftBox::CountdownText(std::int64_t remaining) {
    return TimeExtension::CountdownText(TimeSpan::FromSeconds(static_cast<double>(remaining)));
}

void Ad4GiftBox::Fields(FieldList& fields) {
    fields("text", text)("button", button)("time", time)("timerText", timerText);
}

void Ad4GiftBox::OnEnable() {
    LevelClearPopup::OnReceivedGiftBoxReward->Add(*this, &Ad4GiftBox::Initialize);
    Initialize();
}

void Ad4GiftBox::OnDisable() {
    LevelClearPopup::OnReceivedGiftBoxReward->Remove(*this);
}

void Ad4GiftBox::Initialize() {
    // The level clear popup's event can call this while a countdown is running; without the stop,
    // two would write the same label.
    StopAllRoutines();
    Available = true;
    const std::int64_t last = AppManager::LastestAd4GiftBox();
    const std::int64_t now = DateTime::UtcNow().UnixSeconds();
    if (now - last < LimitTime) Available = false;
    ShowState();
    // Taken 3600 seconds ago, the gift has 10800 - 3600 = 7200 seconds to wait. When it is
    // available already, the routine ends at its first test and the number is not used.
    StartRoutine(Countdown(LimitTime + last - now));
}

void Ad4GiftBox::ShowState() const {
    button->interactable = Available;
    text->color = Available ? Color{1, 1, 1, 1} : waitingCaption;
    time->SetActive(!Available);
    timerText->Owner().SetActive(!Available);
}

// Counts its own one-second waits and does not read the clock again; Initialize does that whenever
// the button is enabled.
Routine Ad4GiftBox::Countdown(std::int64_t remaining) {
    for (; !Available; --remaining) {
        // Tested before the text is written, so the wait ends without showing a zero.
        if (remaining <= 0) {
            Available = true;
            ShowState();
            co_return;
        }
        timerText->text = CountdownText(remaining);
        co_await Seconds(1);
    }
}

void SpecialGiftPopup::SpecialGift::Fields(FieldList& fields) {
    fields("id", id)("sprite", sprite);
}

void SpecialGiftPopup::Fields(FieldList& fields) {
    BaseBlurBackgroundPopup::Fields(fields);
    fields("list", list)("rewardIconImage", rewardIconImage)("rewardAmountText", rewardAmountText);
    fields("adButton", adButton);
}

void SpecialGiftPopup::OnCreate() {
    BindButton(*this, "Ok", &SpecialGiftPopup::BtnOkClicked);
    adButton->onClick.Add(*this, &SpecialGiftPopup::BtnAdClicked);
}

void SpecialGiftPopup::OnEnable() {
    BaseBlurBackgroundPopup::OnEnable();
    Initialize();
}

void SpecialGiftPopup::Grant(const SpecialGift& gift, int amount) {
    const ItemID item = gift.id;
    // Items outside these four are passed on with an amount of 0, whatever the caller asked for.
    const bool held =
        item == ItemID::coin || item == ItemID::glove || item == ItemID::firework || item == ItemID::crossbomb;
    const Player::ItemCount given{item, held ? amount : 0};
    Player::Grant({&given, 1}, [] {
        // The mark needs a level, so without a session only the stored doubling is removed.
        if (SessionInfo::current) Player::MarkSpecialGiftReached(SessionInfo::current->level());
        Prefs::Delete(doubledKey);
    });
}

void SpecialGiftPopup::Initialize() {
    announced = granted = false;
    if (list.empty()) return;
    rewardGift = list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    // Coins come by the hundred and other items singly.
    rewardAmount = rewardGift.id == ItemID::coin ? 100 : 1;
    bool doubled = false;
    // A doubling paid for on an earlier visit of this level, whose gift never landed.
    int level = 0;
    int item = 0;
    int amount = 0;
    // The drawn gift stands unless the record reads as three numbers, belongs to the running level
    // and names an item still in the list. An empty or broken record fails the reading.
    if (std::istringstream stored(Prefs::GetString(doubledKey));
        stored >> level >> item >> amount && level == RunningLevel())
        if (const auto kept = std::ranges::find(list, static_cast<ItemID>(item), &SpecialGift::id);
            kept != list.end()) {
            rewardGift = *kept;
            // The stored amount is already doubled: 200 coins are offered as 200, and the advert
            // button is switched off below so that they are not doubled again.
            rewardAmount = amount;
            doubled = true;
        }
    rewardIconImage->picture = rewardGift.sprite;
    rewardAmountText->text = fmt::format("+{}", rewardAmount);
    adButton->interactable = !doubled;
    ostrel::SoundManager::Shot("SpecialGiftPopup");
}

void SpecialGiftPopup::BtnOkClicked() {
    ostrel::SoundManager::Shot("UIButton");
    StartRoutine(Hide());
    AnalyticsManager::LogButtonClickEvent("SpecialGift_Ok", RunningLevel());
}

void SpecialGiftPopup::BtnAdClicked() {
    ostrel::SoundManager::Shot("UIButton");
    // The click is logged only when an advert showed; otherwise AskForDouble has put up its
    // notice.
    if (!AskForDouble(*this)) return;
    AnalyticsManager::LogButtonClickEvent("SpecialGift_AdX2", RunningLevel());
    AnalyticsManager::LogCustomEvent("Ad_SpecialGift_Double", RunningLevel());
}

void SpecialGiftPopup::OnRewardedReceived(const std::string& type) {
    // The button's state doubles as the once-only flag: it is off after the first answer, and from
    // the start when a kept doubling was restored.
    if (type != "GetDouble" || !adButton->interactable) return;
    AnalyticsManager::LogCustomEvent("Ad_SpecialGift_Double_Rewarded", RunningLevel());
    rewardAmount *= 2;
    rewardAmountText->text = fmt::format("+{}", rewardAmount);
    adButton->interactable = false;
    // Watched to its end, the advert has paid: the doubled gift is the player's now, though OK is still to come.
    Grant(rewardGift, rewardAmount);
    // Tells Hide to leave out its own grant. A doubled gift of 100 coins is granted here as 200,
    // and Hide then only announces it.
    granted = true;
}

// The plain gift is granted here and not in the button's handler, so any close that runs through
// Hide grants it.
Routine SpecialGiftPopup::Hide() {
    // OK pressed again while the popup goes grants and announces nothing more.
    if (!std::exchange(announced, true)) {
        if (!std::exchange(granted, true)) Grant(rewardGift, rewardAmount);
        (*onSpecialGiftClaim)(rewardGift, rewardAmount);
    }
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false, false);
    co_return;
}

void SpecialGiftReachEffect::Fields(FieldList& fields) {
    IEffect::Fields(fields);
    fields("iconRenderer", iconRenderer)("moveTween", moveTween)("sequence", sequence);
}

// Has to run before Launch, since Flight gives the tween the target set here.
void SpecialGiftReachEffect::Setup(ItemID itemId, const Picture& sprite, Ref<SceneObject> to) {
    iconRenderer->picture = sprite;
    target = std::move(to);
    if (itemId == ItemID::firework) iconRenderer->Owner().SetLocalScale(0.7f);
    // A coin's curve bends a little off its straight way.
    if (itemId == ItemID::coin)
        if (const auto curve = GetComponent<CurveMoveTween>()) curve->control = coinSwing;
}

void SpecialGiftReachEffect::MoveToTarget() const {
    if (moveTween) moveTween->Play();
}

void SpecialGiftReachEffect::Reach() {
    // Reached from the clip's event and again at the end of Flight; the flag lets the callback run
    // once.
    if (!std::exchange(reached, true) && onReach) onReach();
}

void SpecialGiftReachEffect::OnClipEvent(const ClipEvent& event) {
    if (event.name == "MoveToTarget") MoveToTarget();
    if (event.name == "Reach") Reach();
}

void SpecialGiftReachEffect::Launch() {
    StartRoutine(Flight());
}

Routine SpecialGiftReachEffect::Flight() {
    // The tween is prepared before the clip plays, because the clip's "MoveToTarget" event is what
    // sets it going.
    if (moveTween) {
        moveTween->endLocation = target;
        moveTween->InitializeParameters();
    }
    const auto player = GetComponent<ClipPlayer>();
    // Stays 0 when there is no clip player or the sequence does not play, so the gift comes
    // without a flight to wait for.
    float length = 0;
    if (player && player->Play(sequence)) length = player->Length(sequence);
    co_await Seconds(length);
    // However the clip was cut, the caller's gift comes.
    Reach();
    // Set after Reach, so the effect does not report itself complete before the callback has run.
    _completed = true;
}
