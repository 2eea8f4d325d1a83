#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/item_id.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

class Image;
class Label;

/// The scene "ChestBoxReward": a chest that bursts open over whatever shows and hands out one to three gifts chosen
/// by how far the player has come. They are granted the moment it starts; an advert grants them once more.
class BoosterGiftBoxInMain final : public Component, public IClipListener {
public:
    /// Gift codes, as drawn.
    enum Gift { Hammer, CrossBomb, Bomb, LineBomb, SimpleBomb, Rainbow, Coins100 };

    /// Nothing while it shows or is on its way.
    static void Show();
    /// A chest won: stored as owed at once, then shown. What a quit cuts short is paid at the next start.
    static void Claim();
    static void Hide();

    /// The gifts of one opening for a player whose highest level with a score is `latestLevel`.
    static std::vector<int> CalculateGifts(int latestLevel);
    /// Grants one gift, and raises `onGiftEarned` for it.
    static void SaveReward(int gift);
    /// A chest claimed: stored with the caller's next write, it stays owed until a chest opens or it is paid.
    static void Owe(int chests = 1);
    static int Owed();
    /// Grants the gifts of every chest still owed, without a show: at a start, for those that a quit cut short.
    static void PayOwed();

    /// From the chest's start until it is gone.
    static inline PerRun<bool> Playing;
    /// "claim_start" when the gifts start flying, "hide" when the chest goes.
    static inline PerRun<Event<const std::string&>> onStatusChanged;
    /// Where a gift flies, as a viewport point. Unset, the gifts fly to the middle of the screen.
    static inline PerRun<std::function<Vec2(int)>> onItemEndLocationRequested;
    static inline PerRun<std::function<void(ItemID, int)>> onGiftEarned;
    static inline PerRun<std::function<void()>> onHidden;

    void Fields(FieldList& fields) override;
    void OnClipEvent(const ClipEvent& event) override;

    void OnClaimClicked();
    void OnAdClicked();
    void OnItemReached(int slot);
    /// The advert's reward: only "GetDouble" doubles.
    void OnDoubleRewarded(const std::string& type);

    const std::vector<int>& Gifts() const { return gifts; }
    bool Doubled() const { return _doubeReward; }

    Ref<ClipPlayer> sequencer;  ///< Plays the open and claim sequences, which send the named events.
    Ref<ClipPlayer> chestAnimation;
    Ref<SceneObject> chestBoxBackPs;
    Ref<Image> rewardImg;
    std::vector<Ref<SceneObject>> items;  ///< Left, centre, right.
    std::vector<Picture> giftSprites;     ///< One a gift code.
    Ref<SceneObject> claim;
    Ref<SceneObject> ad;
    Ref<SceneObject> levelIcon;
    Ref<SceneObject> claimEffect;
    AudioClip awakeAudioClip;
    AudioClip openAudioClip;
    AudioClip eachInButtonAudioClip;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine ShowItems();
    void ClaimItems();
    Vec2 GetItemEndLocation(int gift) const;
    void ShowCounters();
    /// Draws `levelIcon` over the chest while the gifts fly to it, or puts it back.
    void SetIconLifted(bool lifted) const;

    std::vector<int> gifts;
    std::vector<int> _itemIndexs;
    bool _isOpen = false;
    bool _doubeReward = false;
    bool claimed = false;
};
