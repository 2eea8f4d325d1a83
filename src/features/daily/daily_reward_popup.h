#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "engine/draw/picture.h"
#include "shell/pages/popup.h"

class AudioSource;
class Button;
class ClipPlayer;
class Image;
class Label;

/// One day of the week's row: received or still to come.
class DailyRewardDailySlot : public Component {
public:
    void Fields(FieldList& fields) override;

    virtual void Initialize(bool checkdone);
    /// Today's reward has just been received.
    virtual void PlayCheckAnimation();

    Ref<Label> dayText;
    Color dayOutlineNormalColor;
    Color dayOutlineSelectedColor;
    Ref<Image> slotImage;
    std::vector<Picture> slotSprites;  ///< Not received, received.

protected:
    ClipPlayer* Anim();

private:
    Ref<ClipPlayer> anim;
};

/// The seventh day: a box that opens instead of a slot that turns.
class DailyRewardDay7Solt final : public DailyRewardDailySlot {
public:
    void Fields(FieldList& fields) override;
    void Initialize(bool /*checkdone*/) override {}
    void PlayCheckAnimation() override;

    Ref<ClipPlayer> box;
};

/// Once a UTC day, on the map, a week of rewards: each day's is granted as the popup opens, its slot is ticked, and
/// closing lays the reward's card out alone on the screen. Missing a day does not start the week again.
class DailyRewardPopup final : public BaseBlurBackgroundPopup {
public:
    static constexpr const char* panelName = "DailyReward";

    /// Whether this UTC day has not yet been counted; when so, counts it. A stamp that cannot be read counts as none.
    /// The day counted is owed from then on, until the popup grants it; both are left for the next write, which the
    /// popup's grant makes.
    static bool ExistingDailyReward();
    /// Whether this UTC day has not yet been counted, counting nothing.
    static bool IsDue();
    /// Whether a day was counted and its reward not yet granted: the popup did not come, or the game quit first.
    static bool Owed();

    /// The day to come next: 1 more than the last one granted, which may be 8.
    static int GetReceivedRewardCount();
    static void SaveReceivedRewardCount(int count);

    /// Grants that day's row of the week, in one write with whatever `alongside` changes; any other day grants
    /// nothing.
    static void GetDailyRewarded(int day, const std::function<void()>& alongside = {});

    static inline PerRun<int> ReceivedRewardedCount;  ///< The day being shown, 1 to 7.
    static inline PerRun<bool> Playing;               ///< From the opening until the card has gone.
    static inline PerRun<std::function<void(int)>> OnDailyRewardReceived;

    void Fields(FieldList& fields) override;
    Routine Show() override;
    Routine Hide() override;
    void BtnCloseClicked() override;
    void BtnOkClicked();

    void SetRewardCard(int day);

    AudioClip appearAudioClip;
    AudioClip showingAudioClip;
    AudioClip checkAudioClip;
    Ref<SceneObject> day1Card;
    Ref<SceneObject> day7Card;
    Picture coinCardSprite;
    Picture hammerCardSprite;
    Picture bombCardSprite;
    Picture extraMoveCardSprite;
    std::vector<Ref<DailyRewardDailySlot>> days;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Shot(const AudioClip& clip) const;

    Ref<AudioSource> audioSource;
    bool isHiding = false;  // one press of OK or close leads out
};

/// A reward of one item, with an advert that doubles what it shows.
class ReceivedDailyRewardPopup final : public BaseBlurBackgroundPopup {
public:
    static constexpr const char* panelName = "ReceivedDailyReward";

    void Fields(FieldList& fields) override;
    Routine Hide() override;
    void BtnAdClicked();

    std::vector<Picture> rewardIconTextures;
    Ref<Image> rewardIconImage;
    Ref<Label> rewardCountText;
    Ref<Button> adButton;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnRewardedReceived(const std::string& type);
    /// It grants nothing of its own.
    void SaveReward() {}
};
