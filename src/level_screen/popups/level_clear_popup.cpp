/*
 * Runs the screen after a won level. Enabling it starts one routine that records what was won,
 * shows the stars one by one, flies them into the gift box on a first win and then opens a race
 * panel if there is one. The winnings are recorded before the animation, which only displays them;
 * meanwhile the gift box counts by hand, until `FollowTheGiftStars` hands it back. Close, Next and
 * Retry share `isLeaving`, so one of them takes effect per showing, and Next and Retry finish on
 * the page manager once the panel has gone.
 */
#include "level_screen/popups/level_clear_popup.h"

#include <fmt/core.h>

#include "board/level/level_manager.h"
#include "core/audio/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/curve.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "features/gifts/gift_boxes.h"
#include "features/race/magic_race.h"
#include "features/rewards/booster_gift_box.h"
#include "features/rewards/collection_coins.h"
#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "services/ads/native_ad_view.h"
#include "services/analytics/analytics_manager.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/shop_item.h"
#include "shell/app/app_manager.h"
#include "shell/flow/game_controller.h"
#include "shell/flow/running_level.h"
#include "shell/localization/localization_assistant.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

constexpr const char* panelName = "WinPopup";
// Passed along by Close and Next; Retry asks for no full-screen advert.
constexpr int firstLevelWithAdverts = 5;

// Seconds.
constexpr float beforeStars = 0.5f;
constexpr float betweenStars = 0.15f;
constexpr float betweenFlights = 0.2f;
constexpr float starPopDelay = 0.15f;
constexpr float afterCoins = 0.2f;

/// The statistics have counted this win already, so a first win sees one success.
bool IsFirstWin(int level) {
    // With no profile, no record of the level or a record not yet complete, the win counts as the
    // first. For a completed level, a count of 1 is still the first win and 2 is a repeat.
    if (!CurrentUser::main) return true;
    const User::LevelStatistic* statistic = CurrentUser::main->sessions.find(level);
    return (statistic == nullptr) || !statistic->complete() || statistic->successedCount <= 1;
}

/// From `from` to `to` along an arc that rises by `arc` canvas units in the middle.
Vec2 OnArc(Vec2 from, Vec2 to, float arc, float t) {
    const float eased = Eased(Ease::InOutSine, t);
    // The factor 4 * e * (1 - e) is 0 at both ends and 1 halfway, so the path starts and ends
    // exactly on its points. On a canvas 1536 wide an arc of 100 lifts the star by 75 at e = 0.25
    // and by 100 at e = 0.5; on one 768 wide, by half of that.
    return Lerp(from, to, eased) + Vec2(0, arc * 4 * eased * (1 - eased) * Canvas::width / 1536);
}

}  // namespace

void LevelClearStarObject::Fields(FieldList& fields) {
    fields("animator", animator)("effect", effect)("showAudioClips", showAudioClips)("reachAudioClip", reachAudioClip);
    fields("flightTime", flightTime)("flightArc", flightArc);
}

// Hiding the star can cut a flight short, so its flying copy is removed here. Clearing `child`
// makes the next flight create a new one.
void LevelClearStarObject::OnDisable() {
    if (child) child->Destroy();
    child = {};
}

void LevelClearStarObject::Show(int index) {
    StartRoutine(Showing(index));
}

Routine LevelClearStarObject::Showing(int index) {
    // The icon is scaled away first, so that the effect has `starPopDelay` to itself before the
    // clip starts.
    if (const auto icon = Owner().Find("Icon")) icon->SetLocalScale(0);
    if (effect) effect->Play();
    co_await Seconds(starPopDelay);
    animator->Play();
    // A star without a clip of its own appears silently: with three clips, index 3 plays nothing.
    if (index >= 0 && index < static_cast<int>(showAudioClips.size()))
        ostrel::SoundManager::Shot(showAudioClips[static_cast<std::size_t>(index)]);
}

void LevelClearStarObject::MoveStarToBox(const Ref<SceneObject>& target, std::function<void()> reach) {
    // The star's own icon stays where it is and a copy flies. The copy is kept for later flights,
    // so the lines below undo what the last one left: inactive, away from the star and shrunk.
    if (!child) child = Instantiate(*Owner().Find("Icon"), Owner());
    child->SetActive(true);
    child->SetLocalPosition(Vec2(0));
    child->SetLocalScale(1);
    StartRoutine(Flying(target, std::move(reach)));
}

// Both arguments are taken by value because the routine outlasts the call that started it, and
// references would dangle after the first wait.
Routine LevelClearStarObject::Flying(Ref<SceneObject> target, std::function<void()> reach) {
    const Vec2 from = child->Position();
    const float arc = flightArc * Owner().WorldScale().y;
    // A flight time of zero or less skips the loop, yet the landing below still happens and
    // `reach` is called.
    for (float time = 0; time < flightTime; time += Time::Delta()) {
        const float t = time / flightTime;
        // The target's position is read anew each frame, so the star still arrives if the box
        // moves during the flight.
        child->SetPosition(OnArc(from, target->Position(), arc, t));
        child->SetLocalScale(Lerp(1.0f, 0.35f, Eased(Ease::In, t)));
        co_await NextFrame();
    }
    child->SetActive(false);
    if (effect) effect->Play();
    ostrel::SoundManager::Shot(reachAudioClip);
    // Comes last: `ShowStars` counts these calls and does not go on until each star has made its
    // own.
    reach();
}

void LevelClearPopup::Fields(FieldList& fields) {
    fields("coinIcon", coinIcon)("nextBtn", nextBtn)("stars", stars);
    fields("levelText", levelText)("scoreText", scoreText)("rewardCoinText", rewardCoinText);
    fields("giftBox", giftBox)("nativeAdView", nativeAdView)("starAnimator", starAnimator)("bottomViews", bottomViews);
}

void LevelClearPopup::OnCreate() {
    BindButton(*this, "Next", &LevelClearPopup::BtnNextClicked);
    BindButton(*this, "Retry", &LevelClearPopup::BtnRetryClicked);
    BindButton(*this, "Advert", &LevelClearPopup::BtnAd4RewardCoinX5Clicked);
    BindButton(*this, "GiftAdvert", &LevelClearPopup::BtnAd4GiftBoxClicked);
    // The arrows are optional in the layout. Finding the first stands for both, so they must be
    // present or absent together.
    if (Owner().FindDescendant("ViewBefore")) {
        BindButton(*this, "ViewBefore", &LevelClearPopup::BtnBottomViewPreClicked);
        BindButton(*this, "ViewAfter", &LevelClearPopup::BtnBottomViewNextClicked);
    }
}

void LevelClearPopup::OnEnable() {
    // The popup can be shown more than once, so what the last showing left behind is cleared
    // before anything starts.
    rewardCoinCount = 0;
    racePanel.reset();
    isLeaving = false;
    if (const auto group = GetComponent<CanvasGroup>()) group->opacity = 0;
    for (const auto& star : stars) star->Owner().SetActive(false);
    if (nativeAdView) nativeAdView->Show(AdUnitId::NATIVE_LEVEL_CLEAR);
    // These two handlers are assigned, not added, so each showing replaces those of the last. They
    // stay set after the popup closes, hence the check of `self`: without the popup, items head
    // for the middle of the screen and earned coins change no text.
    BoosterGiftBoxInMain::onItemEndLocationRequested = [self = Ref(this)](int code) {
        return self ? self->OnChestBoxItemEndPositionRequest(code) : Vec2(0.5f, 0.5f);
    };
    BoosterGiftBoxInMain::onGiftEarned = [self = Ref(this)](ItemID item, int amount) {
        // Only coins count towards the reward text. Gifts of 10 and then 5 make it read `winCoins`
        // + 15.
        if (!self || item != ItemID::coin) return;
        self->rewardCoinCount += amount;
        self->rewardCoinText->text = fmt::format("+{}", winCoins + self->rewardCoinCount);
    };
    // The banner would cover the popup's foot.
    if (AdManager::Instance) AdManager::Instance->HideBanner();
    ShopItem::OnItemPurchaseBeganEvent->Add(*this, &LevelClearPopup::OnItemPurchaseBegan);
    StartRoutine(Show());
}

void LevelClearPopup::OnDisable() {
    ShopItem::OnItemPurchaseBeganEvent->Remove(*this, &LevelClearPopup::OnItemPurchaseBegan);
    // Leaving in the middle of the animation stops `Show` before it hands the box back, which
    // would leave it counting by hand.
    FollowTheGiftStars();
    // Left before the race had its look: its stars were counted, but no race screen opens on the way out.
    racePanel.reset();
    AppManager::ShowBannerAd();
}

void LevelClearPopup::Initialize() {
    // The coins are kept for every win; the gift stars follow in `Show`, for a first win only.
    Player::KeepOwed(winCoins, 0);
    levelText->text = fmt::format("{} {}", Phrase("level"), RunningLevel());
    scoreText->text = std::to_string(SessionInfo::current ? SessionInfo::current->GetScore() : 0);
    rewardCoinText->text = fmt::format("+{}", winCoins);
    bottomViewIndex = 0;
    UpdateBottomView();
}

Routine LevelClearPopup::Show() {
    Initialize();
    const bool isFirst = IsFirstWin(RunningLevel());
    const int starCount = SessionInfo::current ? SessionInfo::current->GetStarCount() : 0;
    // Stored as the popup opens, so that no way of leaving loses them, not even the game being killed while they
    // fly; the box counts them as they land.
    const Ref<GiftBox> box = giftBox ? giftBox->GetComponent<GiftBox>() : Ref<GiftBox>();
    if (isFirst && starCount > 0) {
        if (box && Player::Instance) {
            // Counting by hand must be on before the stars are recorded below, or the box could
            // show the new total too early. With 7 stars held and 3 won, it shows 7 and then 8, 9
            // and 10 as they land.
            box->AutoUpdate = false;
            box->ManualUpdateAmount(Player::Instance->GiftStar());
        }
        Player::KeepOwed(0, starCount);
    }
    // The weekend race counts them now too, stored at once.
    racePanel = MagicRaceFlow::OnLevelWon(starCount);
    // Nothing before this point waits, so leaving from here on cuts short only what is shown.
    co_await Seconds(beforeStars);
    co_await ShowStars(starCount, isFirst);
    FollowTheGiftStars();
    co_await CheckMagicRace();
}

void LevelClearPopup::FollowTheGiftStars() const {
    const Ref<GiftBox> box = giftBox ? giftBox->GetComponent<GiftBox>() : Ref<GiftBox>();
    // Makes a second call harmless: after a full `Show`, the one from `OnDisable` finds the box
    // following already and returns.
    if (!box || box->AutoUpdate) return;
    box->AutoUpdate = true;
    // Sets the real total whatever the count by hand had reached. If the player leaves after one
    // of three stars has landed, a box showing 8 goes straight to 10.
    if (Player::Instance) box->SetAmount(Player::Instance->GiftStar());
}

Routine LevelClearPopup::CheckMagicRace() {
    // The race's screens open over this popup where the scene has them.
    const auto panel = std::exchange(racePanel, std::nullopt);
    // `racePanel` was emptied above, so the panel opens once at most. A scene without that panel
    // skips it.
    if (panel && UIAssistant::main && UIAssistant::main->FindPanel(*panel))
        UIAssistant::main->SetPanelVisible(*panel, true);
    co_return;
}

// `starCount` must not exceed the size of `stars`, since the indexes below are not checked.
Routine LevelClearPopup::ShowStars(int starCount, bool isFirst) {
    for (int i = 0; i < starCount; ++i) {
        stars[static_cast<std::size_t>(i)]->Owner().SetActive(true);
        stars[static_cast<std::size_t>(i)]->Show(i);
        co_await Seconds(betweenStars);
    }
    // Gives the last star a moment more. Three stars appear at 0, 0.15 and 0.30 seconds, and the
    // first flight starts at 0.60.
    co_await Seconds(betweenStars);
    if (!isFirst) co_return;

    int movedCount = 0;
    for (int j = 0; j < starCount; ++j) {
        // The callback holds `movedCount` by reference, and that variable lives in this routine.
        // The routine must therefore not finish before every star has landed, which the `Until`
        // below ensures.
        stars[static_cast<std::size_t>(j)]->MoveStarToBox(giftBox, [this, &movedCount] {
            ++movedCount;
            const Ref<GiftBox> box = giftBox ? giftBox->GetComponent<GiftBox>() : Ref<GiftBox>();
            // Once the box follows the player's total again, that total already includes this
            // star, and adding one would count it twice.
            if (box && !box->AutoUpdate) box->ManualUpdateAmount(box->amount + 1);
            if (starAnimator) starAnimator->Play();
        });
        // The next star does not wait for this one to land, so several may be in the air at once.
        co_await Seconds(betweenFlights);
    }
    // With no stars won the counts are equal from the start and there is no wait.
    co_await Until([&movedCount, starCount] { return movedCount == starCount; });
    co_await EndOfFrame();
}

void LevelClearPopup::UpdateBottomView() {
    // Shows the view at `bottomViewIndex` and hides the others.
    for (std::size_t i = 0; i < bottomViews.size(); ++i)
        bottomViews[i]->SetActive(static_cast<int>(i) == bottomViewIndex);
    // An offer shows the store's own price and words, once the store has them.
    if (bottomViewIndex >= 0 && bottomViewIndex < std::ssize(bottomViews))
        for (const auto& offer :
             bottomViews[static_cast<std::size_t>(bottomViewIndex)]->GetComponentsInChildren<ShopItem>())
            offer->InitialLocalizationContent();
}

void LevelClearPopup::BtnBottomViewPreClicked() {
    if (bottomViews.empty()) return;
    const int count = static_cast<int>(bottomViews.size());
    // Adding `count` first keeps the value from going negative: with three views, index 0 gives (0
    // + 3 - 1) % 3 = 2, the last one.
    bottomViewIndex = (bottomViewIndex + count - 1) % count;
    UpdateBottomView();
}

void LevelClearPopup::BtnBottomViewNextClicked() {
    if (bottomViews.empty()) return;
    // Wraps at the end: with three views, index 2 goes back to 0.
    bottomViewIndex = (bottomViewIndex + 1) % static_cast<int>(bottomViews.size());
    UpdateBottomView();
}

Vec2 LevelClearPopup::OnChestBoxItemEndPositionRequest(int code) const {
    constexpr int hundredCoins = 6;
    // Coins fly to the coin icon; every other code goes to the Next button.
    const SceneObject& target = code == hundredCoins ? *coinIcon : *nextBtn;
    // Dividing by the screen size gives fractions of the screen, the same scale as the (0.5, 0.5)
    // fallback in `OnEnable`.
    return Camera::Main()->WorldToScreen(target.Position()) / Screen::Size();
}

void LevelClearPopup::BtnAd4RewardCoinX5Clicked() {
    ostrel::SoundManager::Shot("UIButton");
    if (isLeaving) return;
    const bool shown = AdManager::OfferReward(
        AdUnitId::REWARD_LEVELCLEAR_COIN_X5, "LevelClear_CoinX5", AdManager::Reload::No, *this, [self = Ref(this)] {
            // The reward arrives some time after the tap, when the popup may be hidden or
            // destroyed; the coins' routine needs it active.
            if (!self || !self->IsActiveAndEnabled()) return;
            AnalyticsManager::LogCustomEvent("Ad_LevelClear_RewardedCoinX5_Rewarded", RunningLevel());
            self->StartRoutine(self->CollectCoins(advertCoins));
        });
    // The click and the advert are logged only if the offer was really shown.
    if (!shown) return;
    AnalyticsManager::LogButtonClickEvent("LevelClear_RewardedCoinX5", RunningLevel());
    AnalyticsManager::LogCustomEvent("Ad_LevelClear_RewardedCoinX5", RunningLevel());
}

Routine LevelClearPopup::CollectCoins(int coins) {
    // Adds to what gifts and earlier adverts brought, so the text keeps the total of this showing.
    rewardCoinCount += coins;
    rewardCoinText->text = fmt::format("+{}", winCoins + rewardCoinCount);
    // A burst of coins from the middle of the screen to the counter; they land all together.
    const Ref<Camera> camera = Camera::Main();
    co_await CollectionCoins::Pay(coins, camera ? camera->WorldToViewport(coinIcon->Position()) : Vec2(0.5f));
    co_await Seconds(afterCoins);
}

void LevelClearPopup::OpenGiftBox() {
    BoosterGiftBoxInMain::Claim();
}

void LevelClearPopup::BtnAd4GiftBoxClicked() {
    ostrel::SoundManager::Shot("UIButton");
    if (isLeaving) return;
    AdManager::OfferReward(AdUnitId::REWARD_GIFT_BOX, "GiftBox", AdManager::Reload::AfterReward, *this,
                           [self = Ref(this)] {
                               if (self && self->IsActiveAndEnabled()) self->GetGiftBoxFromRewardedVideo();
                           });
}

void LevelClearPopup::GetGiftBoxFromRewardedVideo() {
    {
        // The advert's mark and the chest that it won, in one write.
        const Prefs::OneWrite write;
        AppManager::SetLastestAd4GiftBox(DateTime::UtcNow().UnixSeconds());
        OpenGiftBox();
    }
    // Raised outside the block, so the joint write has ended before the listeners run.
    OnReceivedGiftBoxReward->Invoke();
}

void LevelClearPopup::BtnCloseClicked() {
    // `exchange` returns the old flag: the first tap passes and any later one stops here,
    // including a tap on Close after Next or Retry.
    if (std::exchange(isLeaving, true)) return;
    const Ref<GameController> flow = GameController::Instance();
    flow->ShowFullScreenAd(firstLevelWithAdverts);
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    flow->BackToMain();
}

void LevelClearPopup::BtnNextClicked() {
    ostrel::SoundManager::Shot("UIButton");
    if (std::exchange(isLeaving, true)) return;
    GameController::Instance()->ShowFullScreenAd(firstLevelWithAdverts);
    // Read before closing and captured by value, because the lambda runs later, when another level
    // may be the running one. After level 12 it tries 13 and still logs 12.
    const int level = RunningLevel();
    // Calls the base version on purpose: this class's own `BtnCloseClicked` would return at once,
    // as `isLeaving` is already set.
    BasePopup::BtnCloseClicked();
    // On the popup's scene object no routine outlives its hiding, so the waiting runs on the page manager.
    UIAssistant::main->StartRoutine(LeaveThen(Panel(), [level] {
        const Ref<GameController> flow = GameController::Instance();
        if (LevelManager::Instance && LevelManager::Instance->Exist(level + 1)) {
            flow->StartLevel(level + 1);
        } else {
            Log::Warning("Need More Levels!!!");
            flow->BackToMain();
        }
        AnalyticsManager::LogButtonClickEvent("LevelClear_NextLevel", level);
    }));
}

void LevelClearPopup::BtnRetryClicked() {
    ostrel::SoundManager::Shot("UIButton");
    if (std::exchange(isLeaving, true)) return;
    const int level = RunningLevel();
    BasePopup::BtnCloseClicked();
    // Waits on the page manager for the same reason as in `BtnNextClicked`.
    UIAssistant::main->StartRoutine(LeaveThen(Panel(), [level] {
        GameController::Instance()->RestartLevel();
        AnalyticsManager::LogButtonClickEvent("LevelClear_Retry", level);
    }));
}

void LevelClearPopup::BtnShareClicked() {
    AnalyticsManager::LogButtonClickEvent("LevelClear_Share", RunningLevel());
}

void LevelClearPopup::OnItemPurchaseBegan(ProductID product) {
    ostrel::SoundManager::Shot("UIButton");
    if (IAPManager::Instance) IAPManager::Instance->OnPurchaseClicked(product);
}

// The panel and the next step are taken by value, so they stay alive with the routine even if the
// popup does not. A panel that no longer exists counts as hidden.
Routine LevelClearPopup::LeaveThen(Ref<CPanel> panel, std::function<void()> next) {
    // The count of running clips starts a level at -1, so its own hiding alone would not hold it up.
    co_await Until([panel] { return (!panel || !panel->Owner().ActiveSelf()) && *CPanel::uiAnimation <= 0; });
    next();
}

Routine LevelClearPopup::Hide() {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    // Waits a single frame, not for the closing animation; `LeaveThen` is what waits for that.
    co_await NextFrame();
}
