/*
 * Starts the game scene's services and holds the settings stored in Prefs. OnStart subscribes to
 * the purchase event, adds the service components to its own object and starts InitializeAsync,
 * which loads the player and then the levels before it sets Initialized. The getters read Prefs
 * anew on each call and the setters write and flush, so this class keeps no second copy that could
 * go stale. Purchases arrive in OnProductPurchased, which changes the advert switch or the
 * player's inventory.
 */
#include "shell/app/app_manager.h"

#include <exception>

#include "board/level/level_manager.h"
#include "core/audio/audio_assistant.h"
#include "core/audio/sound_manager.h"
#include "engine/application.h"
#include "engine/audio/mixer.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/parse.h"
#include "engine/prefs/prefs.h"
#include "services/ads/ad_manager.h"
#include "services/purchases/iap_data.h"
#include "services/purchases/iap_manager.h"
#include "shell/profile/player.h"

namespace {

constexpr int targetFrameRate = 60;
constexpr int bannerFromLevel = 5;
constexpr std::int64_t secondsADay = std::int64_t{24} * 60 * 60;

constexpr const char* soundKey = "sound_enable";
constexpr const char* musicKey = "bgm_enable";
constexpr const char* advertsKey = "ad_available";
constexpr const char* installKey = "install_date";
constexpr const char* advertGiftKey = "lastest_ad_giftbox";

float MixerDecibels(bool on) {
    return on ? 0.0f : Mixer::offDecibels;
}

void SetSwitch(const char* key, bool on) {
    Prefs::SetInt(key, on ? 1 : 0);
    Prefs::Flush();
}

// The seconds are stored as text. A key that was never written reads as 0, the start of Unix time.
std::int64_t ReadSeconds(const char* key) {
    return ParseInt64(Prefs::GetString(key, "0"));
}

void WriteSeconds(const char* key, std::int64_t seconds) {
    Prefs::SetString(key, std::to_string(seconds));
    Prefs::Flush();
}

}  // namespace

bool AppManager::SoundEnable() {
    return Prefs::GetInt(soundKey, 1) != 0;
}

void AppManager::SetSoundEnable(bool on) {
    SetSwitch(soundKey, on);
    if (const auto sounds = ostrel::SoundManager::Instance) sounds->SetEffectVolume(MixerDecibels(on));
}

bool AppManager::BGMEnable() {
    return Prefs::GetInt(musicKey, 1) != 0;
}

void AppManager::SetBGMEnable(bool on) {
    SetSwitch(musicKey, on);
    if (const auto sounds = ostrel::SoundManager::Instance) sounds->SetMusicVolume(MixerDecibels(on));
    OnChangeBGMStatusEvent->Invoke(on);
}

bool AppManager::AdAvailable() {
    return Prefs::GetInt(advertsKey, 1) == 1;
}

void AppManager::SetAdAvailable(bool on) {
    SetSwitch(advertsKey, on);
}

std::int64_t AppManager::InstalledDate() {
    return ReadSeconds(installKey);
}

void AppManager::SetInstalledDate(std::int64_t unixSeconds) {
    WriteSeconds(installKey, unixSeconds);
}

// Counts full spans of 24 hours, not calendar days: 90000 seconds after the install gives 1, and
// 80000 still gives 0.
int AppManager::DDay() {
    // Both ends would be shifted by the same hours into one zone, which leaves the count as it is.
    return static_cast<int>((DateTime::UtcNow().UnixSeconds() - InstalledDate()) / secondsADay);
}

std::int64_t AppManager::LastestAd4GiftBox() {
    return ReadSeconds(advertGiftKey);
}

void AppManager::SetLastestAd4GiftBox(std::int64_t unixSeconds) {
    WriteSeconds(advertGiftKey, unixSeconds);
}

// A latest level of 4 gives no banner and 5 does. Without a Player the answer is no, as the level
// cannot be read.
bool AppManager::CanShowBannerAd() {
    return AdAvailable() && Player::Instance && Player::Instance->GetLatestLevelNumber() >= bannerFromLevel;
}

void AppManager::ShowBannerAd() {
    try {
        if (AdManager::Instance && CanShowBannerAd()) AdManager::Instance->ShowBanner();
    } catch (const std::exception& failure) {
        Log::Warning("The banner did not show: {}", failure.what());
    }
}

void AppManager::OnStart() {
    AdManager::onBannerLoad->Add(*this, [] {});
    Time::SetTargetFrameRate(targetFrameRate);
    IAPManager::OnPurchasedProductEvent->Add(*this, &AppManager::OnProductPurchased);
    AddServices();
    StartRoutine(InitializeAsync());
}

void AppManager::OnDestroy() {
    AdManager::onBannerLoad->Remove(*this);
    IAPManager::OnPurchasedProductEvent->Remove(*this);
}

// Each Instance is set here as soon as its component has been added. IAPManager comes last, so
// Player::Instance is already there to take the rewards when a purchase is reported.
void AppManager::AddServices() {
    SceneObject& object = Owner();
    LevelManager::Instance = object.AddComponent<LevelManager>();
    Player::Instance = object.AddComponent<Player>();
    AdManager::Instance = object.AddComponent<AdManager>();
    IAPManager::Instance = object.AddComponent<IAPManager>();
}

Routine AppManager::InitializeAsync() {
    // Storing the value just read leaves the setting as it was, but the setter also passes it to
    // the mixer and tells the music listeners.
    SetBGMEnable(BGMEnable());
    SetSoundEnable(SoundEnable());
    // Written only while the key is missing, so later starts keep the first date, from which DDay
    // counts.
    if (!Prefs::Has(installKey)) SetInstalledDate(DateTime::UtcNow().UnixSeconds());

    try {
        co_await Player::Instance->Initialize();
        co_await LevelManager::Instance->Initialize();
    } catch (const std::exception& failure) {
        // Waiting on would leave the player before a screen that never changes.
        Log::Error("The game could not start: {}", failure.what());
        Application::Current().RequestQuit(EXIT_FAILURE);
        co_return;
    }

    Initialized = true;
    // Has to follow the loading, because CanShowBannerAd asks the player for the latest level.
    if (AdManager::Instance && CanShowBannerAd()) AdManager::Instance->RequestBanner();
}

void AppManager::OnProductPurchased(ProductID product) {
    if (product == ProductID::RemoveAds) {
        // The switch is stored before the listeners are told, so a listener that asks
        // CanShowBannerAd already gets no.
        SetAdAvailable(false);
        if (AdManager::Instance) AdManager::Instance->HideBanner();
        onRemoveAdsPurchase->Invoke();
    } else if (const IAPData::Product* entry = IAPData::Current().GetProduct(product)) {
        // A reward whose name matches no item is skipped, and the rest of the bundle is still
        // granted.
        for (const IAPData::Product::Reward& reward : entry->rewardList)
            if (const auto item = IAPData::ConvertItemIDWithName(reward.name))
                Player::Instance->AddAmount(*item, reward.count);
        if (IAPData::IsEventOffer(product)) IAPData::RecordEventOfferPruchased(product);
    }
    AudioAssistant::Shot("Buy");
    Player::onInventoryChanged->Invoke();
}
