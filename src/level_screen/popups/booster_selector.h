#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/contents/bomb_info.h"
#include "board/contents/slot_content.h"
#include "core/item_id.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "shell/pages/popup.h"
#include "shell/profile/player.h"

class CanvasGroup;
class FreePlayAds;
class ClipPlayer;
class Image;
class Label;
class NativeAdView;
class NodeEffect;
class Particles;
class Rect;
class Slot;
class Sprite;

/// A bomb that the player takes into the level, and the place on screen that it sets out from (none: the boosters'
/// row).
using BombDelivery = std::pair<Ref<SceneObject>, BombInfo>;

/// One of the bombs that may be taken into a level: its stock, and whether the player takes one this time.
class BoosterSelection final : public Component {
public:
    void Fields(FieldList& fields) override;

    void UpdateInventory();
    void Unlock(bool unlock);
    void SetSelect(bool select);
    void OnClicked();
    /// One of the bombs of this kind, at random.
    BombInfo GetBomb() const;
    bool IsSelected() const { return isSelected; }

    std::vector<BombInfo> bombInfos;
    ItemID itemID = ItemID::linebomb;
    Ref<Image> toggleImage;
    Picture normalSprite;
    Picture selectSprite;
    Ref<SceneObject> counter;
    Ref<SceneObject> plus;
    Ref<SceneObject> selected;
    Ref<SceneObject> lockIcon;
    Ref<Label> amountText;
    bool unlock = false;
    bool isSelected = false;
    int amount = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Before a level: the line, area and colour bombs that the player may take along. Play spends one of each chosen
/// kind and sends them to the board; the level waits until `Result` turns 1.
class BoosterSelector final : public BasePopup {
public:
    static inline PerRun<Event<const std::vector<BombDelivery>&>> onComplete;
    /// 0 while the popup is open, 1 once it has gone.
    static inline PerRun<int> Result;

    /// Before this level, the bombs cannot be taken along.
    static constexpr int firstLevel = 8;

    void Fields(FieldList& fields) override;

    Routine Show() override;
    Routine Hide() override;
    void OnPlayClicked();
    /// From Play or Close on: what is left of it may still be there, unseen, while the bombs fly.
    bool Hiding() const { return hiding; }
    void SetTheme(LevelDifficulty difficulty) const;
    Routine ShowTutorial() const;

    Ref<CanvasGroup> group;
    std::vector<Ref<BoosterSelection>> selections;
    Ref<SceneObject> tutorial;
    Ref<NativeAdView> nativeAdView;
    Ref<Label> descriptionText;
    Ref<Rect> popupRect;
    Ref<SceneObject> hardTheme;
    Ref<SceneObject> superHardTheme;
    Ref<FreePlayAds> freeBooster;  ///< its bomb flies like the chosen ones

private:
    void OnCreate() override;
    void OnDisable() override;
    bool AnySelected() const;

    bool answered = false;  // Play was taken for this showing
    bool hiding = false;
};

/// A bomb from the popup on its flight to a plain chip, which it takes the place of on arrival.
class BoosterBombEmitEffect final : public Component {
public:
    /// After each bomb has been placed.
    static inline PerRun<Event<>> onComplete;

    void Fields(FieldList& fields) override;

    /// `fromStock`: the item that the bomb is spent from as it lands; none for a bomb that costs nothing.
    void SetBomb(Vec2 start, const Ref<IChip>& bomb, const Picture& picture, std::optional<ItemID> fromStock);

    /// Puts the bomb on the cell.
    static Ref<ISlotContent> Land(const Ref<IChip>& bomb, const Ref<Slot>& cell);
    /// For a gift, which is the player's as it is won: puts it on its cell at once, out of sight until its flight
    /// arrives, and stores the board that holds it. Before `Play`.
    void LandAtOnce();
    /// Takes a landed bomb from the stock when it came from there, and stores that with the board that holds it.
    static void Spend(std::optional<ItemID> fromStock);
    void SetTarget(const Ref<Slot>& cell);
    void Play();
    void Kill();

    Ref<ClipPlayer> animator;
    Ref<NodeEffect> nodeEffect;  ///< A template: the flight.
    Ref<Sprite> icon;
    Ref<Particles> reachPs;
    Vec2 startPosition{0};
    Ref<IChip> bombReference;
    Picture bombSprite;
    Ref<Slot> targetSlot;
    std::optional<ItemID> spentFrom;

private:
    Ref<ISlotContent> landed;  ///< by `LandAtOnce`, shown as the flight arrives
    Routine Logic();
    Routine StoreOnceCounted();
};
