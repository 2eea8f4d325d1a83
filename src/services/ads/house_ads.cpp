/*
 * Plays the part of an advertising network with posters from the settings. HouseAds creates the
 * advert objects; each waits out the configured delay in Load and then reports itself through
 * onLoaded. A banner puts up a view that outlives scene changes, while interstitial and rewarded
 * adverts open a system sheet and end with onClosed. Native adverts are handed over as plain data
 * for the caller to lay out. All formats draw from the same rotation of posters.
 */
#include "services/ads/house_ads.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/data/templates.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/service_settings.h"
#include "services/system_sheet.h"

namespace {

const HouseAdSettings& Settings() {
    return ServiceSettings<HouseAdSettings>();
}

// The counter is shared by all callers: with three posters they get 0, 1, 2, 0 and so on, whatever
// the format. The list must not be empty, since its size is the divisor; callers come here only
// after HasAdverts() has held.
const HouseAdSettings::Poster& NextPoster() {
    static PerRun<std::size_t> shown;
    return Settings().posters[(*shown)++ % Settings().posters.size()];
}

bool HasAdverts() {
    return Settings().conditions.IsWorking() && !Settings().posters.empty();
}

Wait ServiceDelay() {
    return RealSeconds(Settings().conditions.delay);
}

// The loading half that banners and full-screen adverts share. Subclasses add what happens on
// arrival and how the advert is shown.
class HouseAd : public Ad {
public:
    void Load() override { loading = StartTask(Loading()); }
    bool IsLoaded() const override { return isLoaded; }

    // Stopping the routine keeps an advert that is still waiting out its delay from arriving after
    // it was destroyed.
    void Destroy() override {
        loading.Stop();
        isLoaded = false;
    }

protected:
    virtual void OnArrived() {}

    bool isLoaded = false;

private:
    Routine Loading() {
        co_await ServiceDelay();
        // Asked after the delay, so the settings of that moment decide. Without adverts the
        // routine ends quietly: isLoaded stays false and onLoaded is not called.
        if (!HasAdverts()) co_return;
        // The flag and OnArrived come before onLoaded, so that a listener finds the advert loaded
        // and a banner's view in place.
        isLoaded = true;
        OnArrived();
        onLoaded();
    }

    RoutineHandle loading;
};

class HouseBanner final : public HouseAd {
public:
    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }
    // False until the view has arrived, even when Show() was called earlier.
    bool IsShown() const override { return view && !isHidden; }

    // Hiding first takes the view off the screen and also leaves isHidden set, so a banner loaded
    // again after this stays hidden until Show().
    void Destroy() override {
        HouseAd::Destroy();
        Hide();
        if (view) view->Destroy();
    }

private:
    void OnArrived() override {
        view = Instantiate(Templates::Get("HouseBanner"));
        Scenes::KeepAcrossLoads(*view);
        // Applies a Show() or Hide() that came while the banner was still loading and had no view.
        SetHidden(isHidden);
    }

    void SetHidden(bool hidden) {
        isHidden = hidden;
        if (view) view->SetActive(!hidden);
    }

    Ref<SceneObject> view;
    bool isHidden = false;
};

/// An interstitial, or with a reward a rewarded advert.
class FullScreenAd final : public HouseAd {
public:
    explicit FullScreenAd(std::optional<AdReward> reward) : reward(std::move(reward)) {}

    void Show() override {
        // Clearing the flag spends the advert: a second Show() does nothing until another Load()
        // has finished.
        if (std::exchange(isLoaded, false)) StartTask(Showing());
    }

private:
    // Waits for its turn among the system sheets, shows the poster, and stays until the sheet is
    // dismissed. A reward is reported before onClosed, so a listener to the closing already knows
    // whether the player was paid.
    Routine Showing() {
        co_await SystemSheet::Turn();
        const Ref<SystemSheet> sheet = SystemSheet::Open(reward ? "HouseRewardedAd" : "HouseInterstitial");
        const HouseAdSettings::Poster& poster = NextPoster();
        ShowPoster(*sheet, poster);
        // A rewarded advert gets no action button here; its way out is the "Collect" button that
        // CountDown reveals.
        if (!reward) OfferAction(*sheet, poster);

        if (reward) {
            co_await CountDown(*sheet);
            // Paid once watched to its end, as a network pays: the player who then closes the game on the
            // "Collect reward" button has earned it all the same.
            if (!sheet->isDismissed) onEarnedReward(*reward);
        }
        co_await Until([&] { return sheet->isDismissed; });

        sheet->Close();
        onClosed();
    }

    static void ShowPoster(SystemSheet& sheet, const HouseAdSettings::Poster& poster) {
        sheet.Owner().FindDescendant("Poster")->GetComponent<Image>()->picture = poster.picture;
        sheet.SetText("Headline", poster.headline);
        sheet.SetText("Body", poster.body);
    }

    // The poster's call to action: it leads to the store page when there is one, and back to the game either way.
    static void OfferAction(SystemSheet& sheet, const HouseAdSettings::Poster& poster) {
        const Ref<SceneObject> action = sheet.Owner().FindDescendant("Action");
        // The poster's own wording wins; an empty one falls back to the callToAction of the
        // settings.
        action->Find("Label")->GetComponent<Label>()->text =
            poster.action.empty() ? Settings().callToAction : poster.action;
        Button::Below(sheet.Owner(), "Action").onClick.Add(sheet, [&sheet] {
            if (!Settings().storePage.empty()) Device::OpenUrl(Settings().storePage);
            sheet.isDismissed = true;
        });
    }

    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a component, which the routine pins
    static Routine CountDown(SystemSheet& sheet) {
        const SceneObject& view = sheet.Owner();
        const auto bar = view.FindDescendant("Progress")->GetComponent<Image>();
        const float length = Settings().rewardSeconds;
        // Unscaled time keeps the countdown running when the game's time is slowed or stopped.
        // With a length of 5 and 2.3 seconds left, the label says 3 and the bar is filled to 0.54.
        // A length of 0 skips the loop and offers "Collect" at once.
        for (float left = length; left > 0; left -= Time::UnscaledDelta()) {
            sheet.SetText("Seconds", std::to_string(static_cast<int>(std::ceil(left))));
            bar->fill = 1 - left / length;
            co_await NextFrame();
            // Leaves before "Collect" appears; Showing() sees the same flag and pays nothing.
            if (sheet.isDismissed) co_return;
        }
        view.FindDescendant("Countdown")->SetActive(false);
        view.FindDescendant("Collect")->SetActive(true);
        Button::Below(view, "Collect").onClick.Add(sheet, [&sheet] { sheet.isDismissed = true; });
    }

    std::optional<AdReward> reward;
};

class HouseAds final : public AdService {
public:
    // Completion is reported in either case after the delay; only the state Failing makes the
    // adapter's status false.
    void Initialize(std::function<void(const AdapterStatus&)> onComplete) override {
        StartTask(Initializing(std::move(onComplete)));
    }

    Pin<Ad> Create(AdFormat format, const std::string& adUnitId) override {
        if (format == AdFormat::Banner) return Pin<HouseBanner>::Make();
        if (format == AdFormat::Interstitial) return Pin<FullScreenAd>::Make(std::nullopt);
        // Any format other than banner and interstitial ends up here as a rewarded advert. A unit
        // that rewardTypes does not list still works, with an empty reward type.
        const std::string* type = Settings().rewardTypes.find(adUnitId);
        return Pin<FullScreenAd>::Make(AdReward{type ? *type : ""});
    }

    void LoadNativeAd(const std::string& /*adUnitId*/, std::function<void(const NativeAd&)> onLoaded) override {
        StartTask(LoadingNative(std::move(onLoaded)));
    }

private:
    static Routine Initializing(std::function<void(const AdapterStatus&)> onComplete) {
        co_await ServiceDelay();
        onComplete({{"House", Settings().conditions.state != ProviderConditions::State::Failing}});
    }

    // Calls onLoaded only when there is a poster to give, so a caller must be able to do without
    // an answer. The button text is the settings' own, not the poster's action.
    static Routine LoadingNative(std::function<void(const NativeAd&)> onLoaded) {
        co_await ServiceDelay();
        if (!HasAdverts()) co_return;
        const HouseAdSettings::Poster& poster = NextPoster();
        onLoaded({.image = poster.picture,
                  .icon = poster.icon,
                  .adChoicesIcon = Picture::Named("icons/info"),
                  .headline = poster.headline,
                  .body = poster.body,
                  .callToAction = Settings().callToAction,
                  .registerImage = LinkToStorePage});
    }

    // Goes out with the advert as registerImage; NativeAdView::Fill calls it on the object that
    // holds the picture, which thereby becomes a button.
    static void LinkToStorePage(SceneObject& object) {
        object.AddComponent<Button>()->onClick.Add([] { Device::OpenUrl(Settings().storePage); });
    }
};

}  // namespace

void HouseAdSettings::Poster::Fields(FieldList& fields) {
    fields("picture", picture)("icon", icon)("headline", headline)("body", body)("action", action);
}

void HouseAdSettings::Fields(FieldList& fields) {
    fields("conditions", conditions)("rewardSeconds", rewardSeconds)("storePage", storePage);
    fields("callToAction", callToAction)("rewardTypes", rewardTypes)("posters", posters);
}

Pin<AdService> MakeHouseAds() {
    return Pin<HouseAds>::Make();
}
