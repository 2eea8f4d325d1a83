#pragma once

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "shell/pages/popup.h"

class Button;
class Label;
class NativeAdView;

/// The offer when a level runs out of moves: five more for coins, at a price that rises with each offer in one play,
/// or for an advert; or back to the map.
class LevelFailPopup final : public BasePopup {
public:
    enum Result { None = 0, GiveUp = 1, Continue = 2 };

    static inline Ref<LevelFailPopup> main;
    static inline PerRun<Event<>> onStart;

    /// Opens the offer and waits for the answer; after a continue, adds the five moves. Without `canContinue` (a goal
    /// has failed, and moves would not save the level) only the way back to the map is open.
    static Routine NoMoreMoves(bool canContinue = true);

    /// The coins asked at the offer of that number within one play.
    static int PriceOf(int failCount);

    void Fields(FieldList& fields) override;
    Routine Show() override;

    bool Wait() const { return result == None; }
    int GetResult() const { return result; }
    void ResetResult() { result = None; }
    void SetPrice();

    void BtnGetExtraMoveByCoin();
    void BtnGetExtraMoveByAd();
    void BtnCloseClicked() override;
    void BtnPurchaseRemoveAdClicked();
    /// The remove-ads button shows only while adverts are on.
    void ShowRemoveAds();
    void GetReward() { result = Continue; }

    Ref<NativeAdView> nativeAdView;
    Ref<SceneObject> layout;
    Ref<SceneObject> toast;
    Ref<Label> coinText;
    Ref<Button> coin2Continue;
    Ref<Button> ad2Continue;
    int continuePrice = 0;
    int result = None;

private:
    void OnConstruct() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether the question is still open; one answer is all it takes.
    bool IsOpen() const;
    void OfferContinue(bool offered);

    bool canContinue = true;
};
