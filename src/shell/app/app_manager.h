#pragma once

#include <cstdint>

#include "core/singletons.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"

enum class ProductID;

/// The application object of the game scene. On its first frame it brings up the level catalogue, the player, adverts
/// and purchases, puts the stored sound switches back on the mixer and raises `Initialized` once the profile and the
/// catalogue are ready. It keeps the settings that the whole game shares, and grants what is bought.
class AppManager final : public SingletonSceneObject<AppManager> {
public:
    /// Set once a run, when the game can be played. The level flow waits for it.
    static inline PerRun<bool> Initialized;

    static inline PerRun<Event<bool>> OnChangeBGMStatusEvent;
    static inline PerRun<Event<bool>> OnChangeSoundStatusEvent;  ///< Nothing raises it: the mixer is told directly.
    static inline PerRun<Event<>> onRemoveAdsPurchase;

    // Each write reaches the disk at once.
    static bool SoundEnable();
    static void SetSoundEnable(bool on);
    static bool BGMEnable();
    static void SetBGMEnable(bool on);
    /// Only a stored 1 lets adverts show.
    static bool AdAvailable();
    static void SetAdAvailable(bool on);
    /// Unix seconds of the first start.
    static std::int64_t InstalledDate();
    static void SetInstalledDate(std::int64_t unixSeconds);
    /// Whole days since the first start.
    static int DDay();
    static std::int64_t LastestAd4GiftBox();
    static void SetLastestAd4GiftBox(std::int64_t unixSeconds);

    /// Adverts are on and the player is past the first few levels.
    static bool CanShowBannerAd();
    static void ShowBannerAd();

    void OnProductPurchased(ProductID product);

private:
    void OnStart() override;
    void OnDestroy() override;

    Routine InitializeAsync();
    void AddServices();
};
