/*
 * Pays coins out as a flight of coin sprites to a counter, either in a scene loaded over the
 * screen or inside a panel. Fly drives the scene: it loads it, waits until the burst has put
 * itself in `main`, hands over target and callback, and only then launches. The burst clones a
 * hidden template, and a clone leaves `list` when it lands; the empty list lets the burst finish
 * and unload its scene. The panel variants go by fixed times instead and keep their landed coins.
 * The coin box books the coins at once and lets its label lag behind.
 */
#include "features/rewards/collection_coins.h"

#include <cmath>

#include "core/audio/sound_manager.h"
#include "engine/animation/glide.h"
#include "engine/base/random.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "shell/display/item_counter.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"

namespace {

constexpr const char* sceneName = "CollectionCoins";
// Has to stay below restTime: Play takes the coin's position after the rest as the start of the
// flight, and a pop still running would go on moving the coin.
constexpr float popTime = 0.35f;
constexpr float popGrowTime = 0.15f;
constexpr float restTime = 0.5f;
constexpr float flightTime = 0.45f;
constexpr float shortestBurst = 1.8f;
constexpr float countStepTime = 0.1f;
constexpr float panelCountDelay = 1;
constexpr float panelCloseDelay = 0.8f;

// 2^(10(t - 1)), which is still only about 0.03 halfway. The ends are pinned because the formula
// gives 0.001 at t = 0, not 0.
float ExponentialIn(float t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : std::exp2(10 * (t - 1));
}

/// A jump from `from` to `to` that rises `height` above the straight line at its middle.
Vec2 Jump(Vec2 from, Vec2 to, float height, float t) {
    return Lerp(from, to, t) + Vec2(0, 4 * height * t * (1 - t));
}

}  // namespace

void CoinEffect::Fields(FieldList& fields) {
    fields("reachAudioClip", reachAudioClip)("blinkPS", blinkPS);
}

Routine CoinEffect::Play(Vec2 end, int delay) {
    const Ref<SceneObject> coin = &Owner();
    const Vec2 landing(static_cast<float>(Random::Range(-200, 200)), static_cast<float>(Random::Range(-100, 100)));
    const auto height = static_cast<float>(Random::Range(300, 400));
    const Vec2 start = coin->LocalPosition();
    StartRoutine(Glide(popGrowTime, Ease::Out, [coin](float t) {
        if (coin) coin->SetLocalScale(1 + t);
    }));
    StartRoutine(Glide(popTime, Ease::Linear, [coin, start, landing, height](float t) {
        if (coin) coin->SetLocalPosition(Jump(start, landing, height, t));
    }));
    co_await Seconds(restTime);
    for (int i = 0; i < delay; ++i) co_await NextFrame();

    const Vec2 from = coin->Position();
    // The coin keeps its size until late in the flight and then shrinks fast onto the counter.
    StartRoutine(Glide(flightTime, Ease::Linear, [coin](float t) {
        // Starts from 2, the scale the pop ended at. Halfway through the flight it is still about
        // 1.96; it ends at 0.62.
        if (coin) coin->SetLocalScale(2 + (0.62f - 2) * ExponentialIn(t));
    }));
    // Awaited rather than timed alongside: the last frame, which carries the coin onto the counter, is its fastest.
    co_await Glide(flightTime, Ease::InBack, [coin, from, end](float t) {
        if (coin) coin->SetPosition(Lerp(from, end, t));
    });

    ostrel::SoundManager::Shot(reachAudioClip);
    if (blinkPS && coin->Parent()) {
        const Ref<SceneObject> blink = Instantiate(*blinkPS, coin->Parent());
        blink->SetLocalScale(1);
        blink->SetActive(true);
        blink->SetPosition(coin->Position());
    }
    // Emptied before the call, so it runs once, and the function lives on in a temporary while it
    // destroys the coin that held it.
    if (onReach) std::exchange(onReach, {})();
}

void CollectionCoins::Show() {
    if (!Scenes::IsLoaded(sceneName) && !Scenes::IsLoading(sceneName))
        Scenes::LoadAsync(sceneName, Scenes::Mode::Additive);
}

void CollectionCoins::Hide() {
    Scenes::Unload(sceneName);
}

Routine CollectionCoins::Pay(int coins, Vec2 viewport) {
    if (coins <= 0) co_return;
    // Made before the grant and held for the whole flight. Arrived is reached even if the burst
    // vanished, since Fly ends then too.
    CoinsOnTheirWay held(coins);
    Player::KeepOwed(coins, 0);
    co_await Fly(coins, viewport);
    held.Arrived();
}

Routine CollectionCoins::Fly(int coins, Vec2 viewport) {
    Show();
    co_await Until([] { return (*main).Get() != nullptr; });
    const Ref<CollectionCoins> burst = *main;
    // Shared rather than captured by reference: the burst keeps the callback and could call it
    // after this routine has gone.
    auto arrived = std::make_shared<bool>(false);
    burst->SetReward(coins);
    // Has to come before Launch: a coin is given the target when it is spawned and does not look
    // it up again.
    burst->SetTarget(viewport);
    burst->onReach = [arrived] { *arrived = true; };
    burst->Launch();
    co_await Until([arrived, burst] { return *arrived || !burst; });
}

void CollectionCoins::Fields(FieldList& fields) {
    fields("effectCount", effectCount)("effectsRectT", effectsRectT)("coinTemplate", coinTemplate);
}

void CollectionCoins::OnCreate() {
    main = this;
    if (coinTemplate) coinTemplate->Owner().SetActive(false);
}

void CollectionCoins::OnEnable() {
    ClearCoins();
}

void CollectionCoins::OnDestroy() {
    // Another burst may have taken `main` since; its entry must not be wiped.
    if ((*main).Get() == this) main = Ref<CollectionCoins>();
}

void CollectionCoins::SetTarget(Vec2 viewport) {
    // Without a camera the target stays as it was, at first the origin.
    if (const auto camera = Camera::Main()) targetPosition = camera->ViewportToWorld(viewport);
}

void CollectionCoins::Launch() {
    StartRoutine(Burst());
}

void CollectionCoins::ClearCoins() {
    for (const auto& coin : list)
        if (coin) coin->Destroy();
    list.clear();
}

Routine CollectionCoins::Burst() {
    for (int i = 0; coinTemplate && i < effectCount; ++i) {
        const Ref<SceneObject> coin = Instantiate(coinTemplate->Owner(), effectsRectT);
        coin->SetActive(true);
        coin->SetLocalPosition({});
        coin->SetLocalScale(1);
        coin->SetLocalRotation(0);
        list.push_back(coin);
        const Ref<CoinEffect> effect = coin->GetComponent<CoinEffect>();
        // Leaving `list` is what tells Burst that this coin has landed.
        effect->onReach = [this, coin] {
            std::erase(list, coin);
            coin->Destroy();
        };
        effect->StartRoutine(effect->Play(targetPosition, i));
    }
    // Coin i waits i extra frames. With 20 coins the last lands after 0.5 s, 19 frames and 0.45 s:
    // about 1.27 s at 60 frames a second, within the 1.8 s, but 1.9 s at 20 frames, where the wait
    // for the empty list decides.
    co_await Seconds(shortestBurst);
    co_await Until([this] { return list.empty(); });
    // Called before Hide, which takes the scene and this burst away.
    if (onReach) std::exchange(onReach, {})();
    Hide();
}

void CoinPanelBurst::Fields(FieldList& fields) {
    fields("effectCount", effectCount)("effectsRectT", effectsRectT)("coinTemplate", coinTemplate);
    fields("moveTarget", moveTarget);
}

void CoinPanelBurst::ClearCoins() {
    for (const auto& coin : effectList)
        if (coin) coin->Destroy();
    effectList.clear();
}

void CoinPanelBurst::Spawn() {
    // These coins get no onReach, so nothing removes them on landing; without this a replay would
    // pile new coins onto the old ones.
    ClearCoins();
    if (!coinTemplate || !moveTarget) return;
    for (int i = 0; i < effectCount; ++i) {
        const Ref<SceneObject> coin = Instantiate(coinTemplate->Owner(), effectsRectT);
        coin->SetActive(true);
        coin->SetLocalPosition({});
        coin->SetLocalScale(1);
        coin->SetLocalRotation(0);
        effectList.push_back(coin);
        const Ref<CoinEffect> effect = coin->GetComponent<CoinEffect>();
        effect->StartRoutine(effect->Play(moveTarget->Position(), i));
    }
}

void CollectionCoinEffect::Fields(FieldList& fields) {
    CoinPanelBurst::Fields(fields);
    fields("coinBox", coinBox)("appearAudioClip", appearAudioClip);
}

Routine CollectionCoinEffect::Play(int earnCoins) {
    ostrel::SoundManager::Shot(appearAudioClip);
    Spawn();
    co_await Seconds(panelCountDelay);
    // The first coin lands after 0.5 + 0.45 = 0.95 s, so the count starts as the coins begin to
    // arrive. This call is also what grants them. It is started, not awaited, so the closing delay
    // runs beside the count.
    if (coinBox) coinBox->StartRoutine(coinBox->AddCoinWithAnimation(earnCoins));
    co_await Seconds(panelCloseDelay);
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible("CollectionCoinEffectPanel", false, false);
}

Routine CollectionCoinInShop::Play(Ref<SceneObject> target, int /*earnCoins*/, std::function<void(int)> reach,
                                   std::function<void()> complete) {
    moveTarget = target;
    Spawn();
    co_await Seconds(panelCountDelay);
    // Timed, not tied to the landings: `reach` comes 1 s after the spawn and `complete` at 1.8 s.
    // `reach` is passed 0, not the amount.
    if (reach) reach(0);
    co_await Seconds(panelCloseDelay);
    if (complete) complete();
}

void CoinBox::Fields(FieldList& fields) {
    fields("coinText", coinText);
}

void CoinBox::OnEnable() {
    Player::OnCoinChangedEvent->Add(*this, [this] { SetCoinText(); });
    // The box can be enabled before there is a player; the label is then filled as soon as one
    // exists.
    StartRoutine(WaitForPlayer());
}

void CoinBox::OnDisable() {
    Player::OnCoinChangedEvent->Remove(*this);
}

Routine CoinBox::WaitForPlayer() const {
    co_await Until([] { return Player::Instance != nullptr; });
    SetCoinText();
}

void CoinBox::SetCoinText(int count) const {
    if (coinText) coinText->text = std::to_string(count);
}

void CoinBox::SetCoinText() const {
    if (Player::Instance) SetCoinText(Player::Instance->Coin());
}

Routine CoinBox::AddCoinWithAnimation(int earnCount) {
    if (!Player::Instance) co_return;
    // Stops listening first, or the change made by SetCoin would put the final total on the label
    // at once.
    Player::OnCoinChangedEvent->Remove(*this);
    int shown = Player::Instance->Coin();
    Player::Instance->SetCoin(shown + earnCount);
    const int step = CountStep(earnCount);
    // Compares with the live total, so coins spent meanwhile end the count earlier. A negative
    // amount skips the count.
    while (earnCount > 0 && Player::Instance && shown < Player::Instance->Coin()) {
        shown += step;
        SetCoinText(shown);
        co_await RealSeconds(countStepTime);
    }
    // Corrects an overshoot: 11 coins on top of 50 count by 2 up to 62, and this sets the label to
    // 61.
    SetCoinText();
    // A box disabled during the count has been through OnDisable already and must not be
    // subscribed again.
    if (IsActiveAndEnabled()) Player::OnCoinChangedEvent->Add(*this, [this] { SetCoinText(); });
}
