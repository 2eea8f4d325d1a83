#include "features/daily/daily_reward_popup.h"

#include <fmt/core.h>
#include <charconv>

#include "core/tween/punch.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "services/ads/no_ad_popup.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"

namespace {

constexpr const char* stampKey = "lastest_daily_reward";
constexpr const char* countKey = "received_daily_reward_count";
constexpr const char* owedKey = "daily_reward_owed";
constexpr int daysInWeek = 7;
constexpr Vec2 layoutAside{1536, 0};  // the show clip brings it in
constexpr float punch = 0.1f;         // of the doubled count's scale
constexpr float punchTime = 0.3f;     // seconds

/// The stamp of the last day counted; none when it is absent, or when it is no whole number of seconds.
std::optional<DateTime> LastCountedDay() {
    const std::string text = Prefs::GetString(stampKey, "0");
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return DateTime::FromUnixSeconds(seconds);
}

struct Grant {
    int coins = 0;
    int hammers = 0;
    int bombs = 0;
    int crossBombs = 0;
};

/// What each day of the week gives.
constexpr Grant week[] = {{.coins = 100}, {.hammers = 1},    {.coins = 200}, {.bombs = 1},
                          {.coins = 500}, {.crossBombs = 1}, {1000, 1, 1, 1}};

struct Card {
    Picture DailyRewardPopup::* picture;
    const char* text;
};

/// What the card of each of the first six days shows.
constexpr Card weekCards[] = {
    {&DailyRewardPopup::coinCardSprite, "x100"}, {&DailyRewardPopup::hammerCardSprite, "x1"},
    {&DailyRewardPopup::coinCardSprite, "x200"}, {&DailyRewardPopup::bombCardSprite, "x1"},
    {&DailyRewardPopup::coinCardSprite, "x500"}, {&DailyRewardPopup::extraMoveCardSprite, "x1"},
};

/// The four cards of the seventh day, in the order of "Daily_Card1" to "Daily_Card4".
constexpr Card grandCards[] = {
    {&DailyRewardPopup::coinCardSprite, "x1000"},
    {&DailyRewardPopup::hammerCardSprite, "x1"},
    {&DailyRewardPopup::bombCardSprite, "x1"},
    {&DailyRewardPopup::extraMoveCardSprite, "x1"},
};

}  // namespace

void DailyRewardDailySlot::Fields(FieldList& fields) {
    fields("dayText", dayText)("dayOutlineNormalColor", dayOutlineNormalColor);
    fields("dayOutlineSelectedColor", dayOutlineSelectedColor)("slotImage", slotImage)("slotSprites", slotSprites);
}

ClipPlayer* DailyRewardDailySlot::Anim() {
    if (!anim) anim = GetComponent<ClipPlayer>();
    return anim ? anim.Get() : nullptr;
}

void DailyRewardDailySlot::Initialize(bool checkdone) {
    dayText->style.outlineColor = checkdone ? dayOutlineSelectedColor : dayOutlineNormalColor;
    slotImage->picture = slotSprites.at(checkdone ? 1 : 0);
    if (ClipPlayer* player = Anim()) player->Play(checkdone ? "DailyReward_CheckDone" : "DailyReward_Idle");
}

void DailyRewardDailySlot::PlayCheckAnimation() {
    dayText->style.outlineColor = dayOutlineSelectedColor;
    slotImage->picture = slotSprites.at(1);
    if (ClipPlayer* player = Anim()) player->Play("DailyReward_Check");
}

void DailyRewardDay7Solt::Fields(FieldList& fields) {
    DailyRewardDailySlot::Fields(fields);
    fields("box", box);
}

void DailyRewardDay7Solt::PlayCheckAnimation() {
    box->SetTrigger("Active");
}

bool DailyRewardPopup::IsDue() {
    const auto last = LastCountedDay();
    return !last || last->Date() != DateTime::UtcNow().Date();
}

bool DailyRewardPopup::ExistingDailyReward() {
    if (!IsDue()) return false;
    const DateTime now = DateTime::UtcNow();
    Prefs::SetString(stampKey, std::to_string(now.UnixSeconds()));
    Prefs::SetInt(owedKey, 1);
    // Left for the next write, the grant's as the popup opens: the day is never stored counted and unpaid.
    return true;
}

bool DailyRewardPopup::Owed() {
    return Prefs::GetInt(owedKey, 0) > 0;
}

int DailyRewardPopup::GetReceivedRewardCount() {
    // A count below zero was never written by the game: the week starts again.
    return std::max(Prefs::GetInt(countKey, 0), 0) + 1;
}

void DailyRewardPopup::SaveReceivedRewardCount(int count) {
    Prefs::SetInt(countKey, count);
    Prefs::Flush();
}

void DailyRewardPopup::GetDailyRewarded(int day, const std::function<void()>& alongside) {
    if (day < 1 || day > daysInWeek) return;
    const Grant& grant = week[day - 1];
    // The seventh day's four parts are stored together, coins first.
    const Player::ItemCount items[] = {{ItemID::coin, grant.coins},
                                       {ItemID::glove, grant.hammers},
                                       {ItemID::firework, grant.bombs},
                                       {ItemID::crossbomb, grant.crossBombs}};
    Player::Grant(items, alongside);
}

void DailyRewardPopup::Fields(FieldList& fields) {
    BaseBlurBackgroundPopup::Fields(fields);
    fields("appearAudioClip", appearAudioClip)("showingAudioClip", showingAudioClip)("checkAudioClip", checkAudioClip);
    fields("day1Card", day1Card)("day7Card", day7Card)("coinCardSprite", coinCardSprite);
    fields("hammerCardSprite", hammerCardSprite)("bombCardSprite", bombCardSprite);
    fields("extraMoveCardSprite", extraMoveCardSprite)("days", days);
}

void DailyRewardPopup::OnCreate() {
    audioSource = GetComponent<AudioSource>();
    BindButton(*this, "Ok", &DailyRewardPopup::BtnOkClicked);
}

void DailyRewardPopup::OnEnable() {
    Owner().Find("Layout")->SetLocalPosition(layoutAside);
    BaseBlurBackgroundPopup::OnEnable();
}

void DailyRewardPopup::OnDisable() {
    // The map waits for this: a popup taken away in the middle of its show must not hold it for ever.
    Playing = false;
}

void DailyRewardPopup::SetRewardCard(int day) {
    const auto fill = [this](SceneObject& card, const Card& shown) {
        card.GetComponent<Image>()->picture = this->*shown.picture;
        card.Find("Canvas/Text")->GetComponent<Label>()->text = shown.text;
    };
    if (day >= 1 && day < daysInWeek) fill(*day1Card->Find("Daily_Card1"), weekCards[day - 1]);
    if (day != daysInWeek) return;
    for (int i = 0; i < 4; ++i) fill(*day7Card->Find(fmt::format("Daily_Card{}", i + 1)), grandCards[i]);
}

Routine DailyRewardPopup::Show() {
    Playing = true;
    isHiding = false;
    day1Card->SetActive(false);
    day7Card->SetActive(false);

    // Only a day counted and not yet paid grants; a popup shown again the same day shows the day it granted.
    const bool owed = Owed();
    int day = owed ? GetReceivedRewardCount() : std::max(GetReceivedRewardCount() - 1, 1);
    if (day >= daysInWeek + 1) day = 1;
    ReceivedRewardedCount = day;
    for (int i = 0; i < static_cast<int>(days.size()); ++i) days[static_cast<std::size_t>(i)]->Initialize(i + 1 < day);
    SetRewardCard(day);
    // Granted as the popup opens, so that no way of leaving it loses the day's reward; the day it moves the week on to
    // and the end of what is owed go in the same write.
    if (owed)
        GetDailyRewarded(day, [day] {
            Prefs::SetInt(countKey, day);
            Prefs::Delete(owedKey);
        });

    blurBackground->Owner().SetLocalScale(1);
    co_await BaseBlurBackgroundPopup::Show();
    Shot(checkAudioClip);
    if (day <= static_cast<int>(days.size())) days[static_cast<std::size_t>(day - 1)]->PlayCheckAnimation();
}

void DailyRewardPopup::BtnOkClicked() {
    StartRoutine(Hide());
}

void DailyRewardPopup::BtnCloseClicked() {
    StartRoutine(Hide());
}

Routine DailyRewardPopup::Hide() {
    if (std::exchange(isHiding, true)) co_return;
    const auto layout = Owner().Find("Layout");
    blurBackground->Owner().SetLocalScale(0);
    layout->SetLocalScale(0);

    // The card stays on the screen alone for a moment.
    const bool isGrand = ReceivedRewardedCount == daysInWeek;
    const auto card = isGrand ? day7Card : day1Card;
    card->SetActive(true);
    Shot(appearAudioClip);
    co_await Seconds(isGrand ? 1.0f : 0.75f);
    Shot(showingAudioClip);
    co_await Seconds(isGrand ? 2.3f : 1.25f);
    Shot(appearAudioClip);
    co_await Seconds(isGrand ? 1.0f : 0.3f);
    card->SetActive(false);

    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    layout->SetLocalPosition(layoutAside);
    if (*OnDailyRewardReceived) (*OnDailyRewardReceived)(ReceivedRewardedCount);
    Playing = false;
}

void DailyRewardPopup::Shot(const AudioClip& clip) const {
    if (audioSource) audioSource->PlayOneShot(clip);
}

void ReceivedDailyRewardPopup::Fields(FieldList& fields) {
    BaseBlurBackgroundPopup::Fields(fields);
    fields("rewardIconTextures", rewardIconTextures)("rewardIconImage", rewardIconImage);
    fields("rewardCountText", rewardCountText)("adButton", adButton);
}

void ReceivedDailyRewardPopup::OnCreate() {
    adButton->onClick.Add(*this, &ReceivedDailyRewardPopup::BtnAdClicked);
}

void ReceivedDailyRewardPopup::OnEnable() {
    BaseBlurBackgroundPopup::OnEnable();
    if (!rewardIconTextures.empty())
        rewardIconImage->picture =
            rewardIconTextures[static_cast<std::size_t>(Random::Range(0, static_cast<int>(rewardIconTextures.size())))];
    rewardCountText->text = "+1";
    rewardCountText->Owner().SetLocalScale(1);
    adButton->Owner().SetLocalScale(1);
}

Routine ReceivedDailyRewardPopup::Hide() {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    co_return;
}

void ReceivedDailyRewardPopup::BtnAdClicked() {
    const bool shown =
        AdManager::Instance && AdManager::Instance->ShowRewardedAd(AdUnitId::REWARD_GET_DOUBLE, *this,
                                                                   [self = Ref(this)](const AdReward& reward) {
                                                                       if (self) self->OnRewardedReceived(reward.type);
                                                                   });
    if (!shown) NoAdPopup::Show();
}

void ReceivedDailyRewardPopup::OnRewardedReceived(const std::string& type) {
    Log::Info("DailyReward::OnRewardedReceived - {}", type);
    if (type != "GetDouble") return;
    adButton->Owner().SetLocalScale(0);
    rewardCountText->text = "X2";
    SaveReward();
    if (IsActiveAndEnabled()) StartRoutine(PunchScale(Ref(&rewardCountText->Owner()), punch, punchTime));
}
