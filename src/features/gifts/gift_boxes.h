#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/effects/effect.h"
#include "core/item_id.h"
#include "core/tween/tween.h"
#include "engine/animation/clip_player.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/draw/picture.h"
#include "shell/pages/popup.h"

class Button;
class Image;
class Label;

/// The star gift box: the gift stars collected against those the next gift needs, with a sparkle once a gift is
/// ready.
class GiftBox final : public Component {
public:
    /// Whether the stars collected reach what the next gift needs.
    static bool HasGift();
    /// 5, 10, 15, 20 and 30 stars for the first five gifts, 50 for each after.
    static int CalculateLimitRequirementStars();

    void Fields(FieldList& fields) override;
    void SetAmount(int value);
    void ManualUpdateAmount(int value) { SetAmount(value); }
    /// Takes the gift, when there is one: its stars are spent and the chest opens.
    void ShowBox();

    Ref<Label> giftStarCounter;
    Ref<SceneObject> mainIconStarParticle;
    Event<> onShownEvent;
    bool AutoUpdate = true;
    int amount = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine WaitForPlayer();
    void Sparkle() const;
};

/// A box of two boosters, drawn and granted as it opens; an advert grants them a second time.
class GiftRewardPopup final : public BasePopup {
public:
    static constexpr const char* panelName = "GiftReward";
    static constexpr Vec2 ClaimInitialPosition{-235, -2048};
    static constexpr Vec2 AdInitialPosition{235, -2048};
    static constexpr float ButtonEndPositionY = -1536;
    static constexpr Vec2 BoxInitialPosition{0, -302};

    /// Hammer, cross bomb or bomb, by gift code.
    static ItemID GiftItem(int code);

    void Fields(FieldList& fields) override;
    void OpenBox();
    void BtnAdClicked();
    void BtnClaimClicked();
    /// The doubling advert's answer: only "GetDouble" counts, once.
    void OnRewardedReceived(const std::string& type);

    Ref<ClipPlayer> box;
    Ref<SceneObject> treasureBoxEffect;
    Ref<SceneObject> openEffect;
    Ref<SceneObject> rewardEffect;
    Ref<SceneObject> itemContainer;
    std::vector<std::string> giftTemplates;  ///< By gift code.
    Ref<SceneObject> claimButton;
    Ref<SceneObject> adButton;
    bool isOpened = false;
    bool doubleReward = false;
    std::vector<int> receivedGifts;
    std::vector<Ref<SceneObject>> rewardItems;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Opening();
    Routine Closing();
    void Grant() const;
    bool closing = false;
};

/// The button of the advert gift box: once in three hours, with the time left while it waits.
class Ad4GiftBox final : public Component {
public:
    static constexpr std::int64_t LimitTime = 10800;  // seconds

    /// "03:00:00".
    static std::string CountdownText(std::int64_t remaining);

    void Fields(FieldList& fields) override;
    void Initialize();

    Ref<Label> text;
    Ref<Button> button;
    Ref<SceneObject> time;
    Ref<Label> timerText;
    bool Available = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowState() const;
    Routine Countdown(std::int64_t remaining);
};

/// Before a special level, a gift drawn from a list, which an advert doubles once.
class SpecialGiftPopup final : public BaseBlurBackgroundPopup {
public:
    static constexpr const char* panelName = "SpecialGiftPopup";

    struct SpecialGift {
        void Fields(FieldList& fields);
        ItemID id = ItemID::coin;
        Picture sprite;
    };

    /// Raised once for each showing, as it closes, with the gift that it granted.
    static inline PerRun<Event<const SpecialGift&, int>> onSpecialGiftClaim;
    /// A gift doubled by its advert and not yet granted: "level item amount". Earlier versions kept it between the
    /// advert and the gift's landing; it is offered once more on the next visit of its level, and the grant's write
    /// removes it.
    static constexpr const char* doubledKey = "special_gift_doubled";

    /// Grants the running level's gift in one write with the level's mark that it was taken, so that it is neither
    /// lost nor offered again whenever the game goes.
    static void Grant(const SpecialGift& gift, int amount);

    void Fields(FieldList& fields) override;
    void Initialize();
    void BtnOkClicked();
    void BtnAdClicked();
    Routine Hide() override;
    /// The doubling advert's answer: only "GetDouble" counts, once.
    void OnRewardedReceived(const std::string& type);

    std::vector<SpecialGift> list;
    Ref<Image> rewardIconImage;
    Ref<Label> rewardAmountText;
    Ref<Button> adButton;
    SpecialGift rewardGift;
    int rewardAmount = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    bool announced = false;  // for this showing
    bool granted = false;    // for this showing: by its doubling advert, as it paid
};

/// A gift's icon flying to a place on the screen. Its clip moves it with the named events "MoveToTarget" and
/// "Reach"; the caller's `onReach` is where the gift is granted.
class SpecialGiftReachEffect final : public IEffect, public IClipListener {
public:
    void Fields(FieldList& fields) override;
    bool IsComplete() const override { return _completed; }
    void Setup(ItemID itemId, const Picture& sprite, Ref<SceneObject> to);
    void MoveToTarget() const;
    void Reach();
    void OnClipEvent(const ClipEvent& event) override;

    Ref<Image> iconRenderer;
    Ref<SceneObject> target;
    Ref<PathTween> moveTween;  ///< straight or along a curve
    std::string sequence;
    std::function<void()> onReach = [] {};
    bool _completed = false;

protected:
    void Launch() override;

private:
    Routine Flight();
    bool reached = false;
};
