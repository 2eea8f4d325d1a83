#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "features/rewards/collection_coins.h"
#include "services/purchases/product_id.h"
#include "shell/pages/popup.h"

class AudioSource;
class ClipPlayer;
class Label;
class NativeAdView;
class Particles;

/// One of the win popup's three stars. On a first win a copy of it flies to the gift stars.
class LevelClearStarObject final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Springs in, with the sound of its place.
    void Show(int index);
    /// Flies a copy to `target`, and calls `reach` as it lands there.
    void MoveStarToBox(const Ref<SceneObject>& target, std::function<void()> reach);

    Ref<ClipPlayer> animator;
    Ref<Particles> effect;
    std::vector<AudioClip> showAudioClips;
    AudioClip reachAudioClip;
    Ref<SceneObject> child;  ///< the flying copy
    float flightTime = 0.6f;
    float flightArc = 260;  ///< canvas units of rise on the way

private:
    void OnDisable() override;

    Routine Showing(int index);
    Routine Flying(Ref<SceneObject> target, std::function<void()> reach);
};

/// The popup of a won level: five coins, the level and score, the stars won, gift stars on a first win, and the ways
/// on: the next level, again, or the map. Whatever it still owes when it goes, it pays at once.
class LevelClearPopup final : public BasePopup, public ICollectionCoin {
public:
    /// The fixed reward of a win, and the advert's multiple of it.
    static constexpr int winCoins = 5;
    static constexpr int advertCoins = winCoins * 5;

    static inline PerRun<Event<>> OnReceivedGiftBoxReward;

    void Fields(FieldList& fields) override;
    Routine Show() override;
    Routine Hide() override;
    void BtnCloseClicked() override;

    void Initialize();
    void UpdateBottomView();
    Routine ShowStars(int starCount, bool isFirst);
    /// Adds the stars to the weekend race, opening its intro or the prize of a race that is over.
    Routine CheckMagicRace(int starCount);
    Routine CollectCoins(int coins) override;

    /// Where a gift of the chest overlay lands, as a share of the screen: coins (code 6) at the coin counter, the
    /// rest at the next-level button.
    Vec2 OnChestBoxItemEndPositionRequest(int code) const;
    void OpenGiftBox();
    /// What the advert gift box pays: the chest, and the time of it.
    void GetGiftBoxFromRewardedVideo();

    void BtnAd4RewardCoinX5Clicked();
    /// The advert gift box: a chest for a rewarded advert, once in three hours.
    void BtnAd4GiftBoxClicked();
    void BtnRetryClicked();
    void BtnNextClicked();
    void BtnShareClicked();
    /// A product card on the popup was tapped: the store takes over.
    void OnItemPurchaseBegan(ProductID product);
    void BtnBottomViewPreClicked();
    void BtnBottomViewNextClicked();

    Ref<SceneObject> coinIcon;
    Ref<SceneObject> nextBtn;
    std::vector<Ref<LevelClearStarObject>> stars;
    Ref<Label> levelText;
    Ref<Label> scoreText;
    Ref<Label> rewardCoinText;
    Ref<SceneObject> giftBox;  ///< where the gift stars land
    Ref<NativeAdView> nativeAdView;
    Ref<ClipPlayer> starAnimator;
    std::vector<Ref<SceneObject>> bottomViews;
    int bottomViewIndex = 0;
    int rewardCoinCount = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Next and Retry wait for the panels to come to rest, as the level flow's buttons do.
    Routine LeaveThen(Ref<CPanel> panel, std::function<void()> next);
    Routine FlyCoins(int coins) const;
    void PayWhatIsOwed();

    int owedGiftStars = 0;
    int owedCoins = 0;
    std::optional<int> owedRaceStars;  ///< The win's stars, until the weekend race has counted them.
    bool isLeaving = false;
};
