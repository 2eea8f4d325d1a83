#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class CoinBox;
class Label;

/// One coin of a burst: it pops out around the middle, waits, then flies to the counter.
class CoinEffect final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Leaves `delay` frames after the others of its burst and flies to `end`, a world position.
    Routine Play(Vec2 end, int delay);

    AudioClip reachAudioClip;
    Ref<SceneObject> blinkPS;  ///< The sparkle left where it lands.
    std::function<void()> onReach;
};

/// The scene "CollectionCoins": a burst of coins over the screen that fly to a counter. It unloads itself once the
/// last coin has arrived, and never before 1.8 s have passed.
class CollectionCoins final : public Component {
public:
    /// Nothing while it shows or is on its way.
    static void Show();
    static void Hide();

    /// The calling order of a burst: shows it, launches `coins` coins at `viewport` and ends when they have arrived,
    /// or when the burst has gone without them (overlapped by another, or unloaded early). Grants nothing itself.
    static Routine Fly(int coins, Vec2 viewport);
    /// Grants `coins` at once, stored, and flies them to the counter at `viewport`: no way of leaving the game, not
    /// even its being killed, loses them, and the coin counters show them as they land.
    static Routine Pay(int coins, Vec2 viewport);

    static inline PerRun<Ref<CollectionCoins>> main;

    void Fields(FieldList& fields) override;

    /// `viewport` runs from (0, 0) at the bottom left of the screen to (1, 1).
    void SetTarget(Vec2 viewport);
    /// What the caller grants once the coins have landed; the burst only carries it.
    void SetReward(int coins) { rewardCount = coins; }
    void Launch();

    int rewardCount = 0;
    int effectCount = 20;
    Ref<SceneObject> effectsRectT;
    Ref<CoinEffect> coinTemplate;
    std::function<void()> onReach;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine Burst();
    void ClearCoins();

    Vec2 targetPosition{};
    std::vector<Ref<SceneObject>> list;
};

/// A burst of coins inside a panel, flying to `moveTarget`; the coins stay where they land until the next play.
class CoinPanelBurst : public Component {
public:
    void Fields(FieldList& fields) override;

    int effectCount = 10;
    Ref<SceneObject> effectsRectT;
    Ref<CoinEffect> coinTemplate;
    Ref<SceneObject> moveTarget;

protected:
    void OnDisable() override { ClearCoins(); }
    void Spawn();
    void ClearCoins();

private:
    std::vector<Ref<SceneObject>> effectList;
};

/// The panel "CollectionCoinEffectPanel": coins fly to a coin box, which then counts up what was earned.
class CollectionCoinEffect final : public CoinPanelBurst {
public:
    static inline PerRun<Ref<CollectionCoinEffect>> main;

    void Fields(FieldList& fields) override;
    Routine Play(int earnCoins);

    Ref<CoinBox> coinBox;
    AudioClip appearAudioClip;

protected:
    void OnCreate() override { main = Ref(this); }
};

/// Coins that fly to a given target in the shop; they grant nothing themselves.
class CollectionCoinInShop final : public CoinPanelBurst {
public:
    Routine Play(Ref<SceneObject> target, int earnCoins, std::function<void(int)> reach,
                 std::function<void()> complete);
};

/// A coin counter that counts up to what has been earned, in five steps of 0.1 s.
class CoinBox final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Adds `earnCount` to the player's coins at once, and lets the label catch up.
    Routine AddCoinWithAnimation(int earnCount);

    /// How far each step of the count goes: a fifth of the amount, and never less than one coin.
    static int CountStep(int earnCount) { return std::max(earnCount / 5, 1); }

    /// The player's coins, or the given number.
    void SetCoinText() const;
    void SetCoinText(int count) const;

    Ref<Label> coinText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine WaitForPlayer() const;
};

/// A screen that pays coins out as a burst that flies to its own counter.
class ICollectionCoin {
public:
    virtual ~ICollectionCoin() = default;

    virtual Routine CollectCoins(int coins) = 0;
};
