/*
 * Runs a prize wheel whose result is settled before it turns: a spin is paid for with one spin
 * item, a prize is drawn by weight, granted and saved, and the wheel is then steered to rest on
 * it. The link between draw and picture is the index that SpinWheel writes into the assistant's
 * rewards when it builds its items. Once the wheel stands, the winning item sends copies of its
 * icon flying, independently of the wheel. A ring of lamps, cloned from one dot, reads its light
 * pattern from a shared function. A separate rewarder draws from its own weighted list and shows
 * the result as text and icon.
 */
#include "features/spin_wheel/spin_wheel.h"

#include <fmt/core.h>
#include <cmath>

#include "board/bindings/content_sound.h"
#include "board/effects/collection_effect.h"
#include "core/audio/audio_assistant.h"
#include "core/content/content.h"
#include "core/content/object_tag.h"
#include "core/utils/hierarchy.h"
#include "core/utils/hsb_color.h"
#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/kit/advertising.h"
#include "shell/display/item_counter.h"
#include "shell/localization/localization_assistant.h"
#include "shell/profile/current_user.h"

namespace {

/// Where the prize's icons fly: the wheel page's own tray. The level screen's anchor carries the same tag and is made
/// first, so the first of the tag would send them off the page.
Ref<SceneObject> PrizeLanding(const SceneObject& page) {
    // Climbs from each tagged object through its parents; meeting `page` on the way proves that
    // the anchor belongs to it.
    for (const Ref<SceneObject>& tagged : ObjectTag::Get("BottomDeep"))
        for (const SceneObject* above = tagged.Get(); above; above = above->Above())
            if (above == &page) return tagged;
    // No anchor on this page: fall back to whichever comes first.
    return ObjectTag::GetFirst("BottomDeep");
}

constexpr int prizesOnWheel = 12;
constexpr float degreesPerPrize = 360.0f / prizesOnWheel;
constexpr float coastTime = 2;       // seconds at top speed
constexpr float settlingTurns = 3;   // whole turns to come to rest in
constexpr float pressSpeed = 3;      // scale a second
constexpr float rewardDelay = 0.3f;  // seconds before the icons fly
constexpr float betweenCopies = 0.1f;

// The upper end of the random number given to DrawByWeight. A template, because the wheel and
// PigInAPokeRewarder have unrelated Reward types that share only the name of the `weight` field.
// An empty list gives 0.
float TotalWeight(const auto& list) {
    float total = 0;
    for (const auto& one : list) total += one.weight;
    return total;
}

// The "id/" form has to match the key that PigInAPokeRewarder::GetReward builds for its
// description.
std::vector<std::string> ItemPhraseKeys() {
    std::vector<std::string> keys;
    for (const auto& [item, name] : allItems) keys.push_back(fmt::format("id/{}", name));
    return keys;
}

// Needs CurrentUser::main to be set. A negative count takes away, as the -1 that pays for a spin
// does. It does not call Save.
void AddToProfile(ItemID item, int count) {
    CurrentUser& user = *CurrentUser::main;
    user.SetItem(item, user.Item(item) + count);
}

Vec2 Turned(Vec2 point, float degrees) {
    // Rotation as a complex product with a unit vector: a point (r, 0) ends up at r times `along`.
    const Vec2 along = Direction(degrees);
    return {point.x * along.x - point.y * along.y, point.x * along.y + point.y * along.x};
}

/// Shortest angle between two directions, in degrees.
float AngleBetween(float a, float b) {
    // Copes with angles many turns apart, as the lamps' running clock produces: 3600 and 10 differ
    // by 3590, which leaves 350 and so gives 10.
    const float difference = std::fmod(std::fabs(a - b), 360.0f);
    return difference > 180 ? 360 - difference : difference;
}

}  // namespace

void SpinWheelAssistant::Reward::Fields(FieldList& fields) {
    fields("item", item)("type", type)("count", count)("weight", weight)("icon", icon);
}

void SpinWheelAssistant::Fields(FieldList& fields) {
    fields("rewards", rewards);
}

std::vector<std::string> SpinWheelAssistant::RequriedLocalizationKeys() const {
    std::vector<std::string> keys = ItemPhraseKeys();
    keys.emplace_back("notifications/daily-title");
    keys.emplace_back("notifications/daily-message");
    return keys;
}

// Draws, grants and saves in one go, so the caller has only the show left to do. Without a user
// the prize is returned but not granted; an empty result means that nothing was drawn.
std::optional<SpinWheelAssistant::Reward> SpinWheelAssistant::EmitReward() const {
    auto reward = DrawByWeight(rewards, Random::Range(0.0f, TotalWeight(rewards)));
    if (!reward || !CurrentUser::main) return reward;
    AddToProfile(reward->item, reward->count);
    CurrentUser::main->Save();
    return reward;
}

void SpinWheel::Fields(FieldList& fields) {
    fields("spinButton", spinButton)("rewardedSpinButton", rewardedSpinButton)("wheel", wheel);
    fields("notEnoughSpins", notEnoughSpins)("rewardedSpinTimer", rewardedSpinTimer);
}

// Item i sits at i * 30 degrees, so turning the wheel to minus that brings it to angle 0. Index 2
// without jitter gives 360 - 60 - 1080 = -780, which is two whole turns back and 60 degrees more.
// A jitter of -0.5 to 0.5 moves the stop by up to 15 degrees either way, which stays within the
// prize's own slice.
float SpinWheel::RestingAngle(int index, float jitter) {
    return 360 - static_cast<float>(index) * degreesPerPrize - settlingTurns * 360 + jitter * degreesPerPrize;
}

void SpinWheel::OnCreate() {
    sound = GetComponent<ContentSound>();
    spinButton->onClick.Add(*this, &SpinWheel::Spin);
    const auto& rewards = SpinWheelAssistant::main->rewards;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto item = Content::GetItem<SpinWhellItem>();
        // Set before SetInfo, which takes the item's rotation and stripe colour from its index.
        // The same number goes into the assistant's list, so that a drawn reward tells Spinning
        // which item to stop at.
        SpinWheelAssistant::main->rewards[i].index = item->index = static_cast<int>(i);
        item->Owner().SetParent(wheel, false);
        Utils::Reset(item->Owner());
        item->Owner().name = fmt::format("Item#{}", i);
        item->SetInfo(rewards[i]);
        items[static_cast<int>(i)] = item;
    }
    rewardedSpinButton->onClick.Add(*this, [] {
        if (CurrentUser::main) CurrentUser::main->rewardedSpin.Get();
    });
    ItemCounter::refresh->Add(*this, &SpinWheel::RewardedRefresh);
}

void SpinWheel::OnEnable() {
    RewardedRefresh();
    wheel->SetLocalRotation(Random::Range(0.0f, 360.0f));
    // Leaving the page in the middle of a press can leave the button shrunk.
    spinButton->Owner().SetLocalScale(1);
    StartRoutine(CountDownAdvertSpin());
}

void SpinWheel::OnDisable() {
    // The prize is in the profile already; a spin cut short only skips the show.
    spinnig = false;
}

// The button and the timer take turns: one shows exactly when the other does not. Being shown is
// not enough to be clickable, since that also takes a loaded advert.
void SpinWheel::RewardedRefresh() {
    const bool available = CurrentUser::main && CurrentUser::main->rewardedSpin.IsAvailable();
    rewardedSpinButton->Owner().SetActive(available);
    rewardedSpinButton->interactable = Advertising::main && Advertising::main->CountOfReadyAds(AdType::Rewarded) > 0;
    rewardedSpinTimer->SetActive(!available);
    ShowAdvertSpinTimer();
}

void SpinWheel::ShowAdvertSpinTimer() const {
    const auto label = rewardedSpinTimer->Find("Label");
    if (label && CurrentUser::main) label->GetComponent<Label>()->text = CurrentUser::main->rewardedSpin.GetTimer();
}

Routine SpinWheel::CountDownAdvertSpin() {
    // Also brings the advert button once the trusted clock is known, which may take a while after the page shows.
    while (true) {
        co_await RealSeconds(1);
        RewardedRefresh();
    }
}

void SpinWheel::Spin() {
    if (spinnig) return;
    StartRoutine(Spinning());
}

// `spinnig` is raised before the first wait, so a second click finds it set. Each way out has to
// lower it again, or the button stays dead until the page is disabled; an early return added here
// must do the same.
Routine SpinWheel::Spinning() {
    spinnig = true;
    const bool hasSpin = CurrentUser::main && CurrentUser::main->Item(ItemID::spin) > 0;
    sound->Play(hasSpin ? "ButtonSuccess" : "ButtonFailed");
    // The release from the last click may still be running; it would pull the scale the opposite
    // way while the press waits to reach its own.
    pressing.Stop();
    co_await PressButton(hasSpin ? 0.8f : 0.95f, 1);
    // Runs beside the rest, so the wheel starts while the button is still coming back up.
    pressing = StartRoutine(PressButton(1, hasSpin ? 0.2f : 1));
    if (!hasSpin) {
        notEnoughSpins->Play();
        spinnig = false;
        co_return;
    }

    // Paid before the draw, so that the Save in EmitReward comes after both the payment and the
    // prize.
    AddToProfile(ItemID::spin, -1);
    // Refreshed while the prize is not in the profile yet; the next refresh here waits until the
    // wheel has stopped, so this one cannot give the result away.
    ItemCounter::RefreshAll();
    const auto reward = SpinWheelAssistant::main->EmitReward();
    if (!reward) {
        spinnig = false;
        co_return;
    }

    float speed = 0;
    while (speed < topSpeed) {
        const float delta = Time::UnscaledDelta();
        // Gains topSpeed * delta a frame, so top speed is reached after about one second, whatever
        // its value.
        speed = MoveTowards(speed, topSpeed, topSpeed * delta);
        TurnBy(-speed * delta);
        Sound(speed);
        co_await NextFrame();
    }
    for (float coasted = 0; coasted < coastTime; coasted += Time::UnscaledDelta()) {
        TurnBy(-topSpeed * Time::UnscaledDelta());
        Sound(topSpeed);
        co_await NextFrame();
    }

    // The prize is known by now; only the spot within its slice is still random.
    const float target = RestingAngle(reward->index, Random::Range(-0.5f, 0.5f));
    float angle = wheel->LocalRotation();
    while (angle != target) {
        const float delta = Time::UnscaledDelta();
        // The speed is drawn towards the degrees left plus one: with 100 to go it aims at 101 a
        // second at most. The extra 1 keeps the wheel creeping at the end, where the distance
        // alone would let it slow down without ever arriving. The change per second is limited to
        // speed + 5, which makes the braking gradual.
        speed = MoveTowards(speed, std::min(topSpeed, std::fabs(angle - target) + 1), (speed + 5) * delta);
        // Kept in a local that runs on below zero, as the target lies turns away. MoveTowards
        // stops exactly on the target, which is what lets the loop's exact comparison end.
        angle = MoveTowards(angle, target, speed * delta);
        wheel->SetLocalRotation(angle);
        Sound(speed);
        co_await NextFrame();
    }

    if (auto* const item = items.find(reward->index)) (*item)->Rewarded(PrizeLanding(Owner()));
    ItemCounter::RefreshAll();
    spinnig = false;
}

void SpinWheel::TurnBy(float degrees) const {
    // Kept within one turn, so that the settling starts from 0 to 360.
    float angle = std::fmod(wheel->LocalRotation() + degrees, 360.0f);
    if (angle < 0) angle += 360;
    wheel->SetLocalRotation(angle);
}

Routine SpinWheel::PressButton(float scale, float speed) const {
    SceneObject& button = spinButton->Owner();
    // The exact comparison works because MoveTowards does not overshoot. A speed of 0.2 changes
    // the scale by 0.6 a second.
    while (button.LocalScale() != Vec2(scale)) {
        button.SetLocalScale(MoveTowards(button.LocalScale(), Vec2(scale), pressSpeed * speed * Time::UnscaledDelta()));
        co_await NextFrame();
    }
}

void SpinWheel::Sound(float speed) {
    const double now = Time::UnscaledNow();
    // Turns a spacing in degrees into one in seconds: at 300 degrees a second the gap is
    // tickDegrees / 300. Testing the speed first also avoids a division by zero.
    if (speed <= 0 || now - lastTime <= tickDegrees / speed) return;
    lastTime = now;
    sound->Play("Tick");
}

void SpinWhellItem::Fields(FieldList& fields) {
    fields("counter", counter)("icon", icon)("background", background)("oddColor", oddColor)("evenColor", evenColor);
    fields("rareColor", rareColor)("uniqueColor", uniqueColor)("collectionEffect", collectionEffect);
}

void SpinWhellItem::OnCreate() {
    animation = GetComponent<ClipPlayer>();
}

// Expects `index` to be set already. Only regular prizes alternate their colour by index. The
// counter's text and outline are derived from the background: paler and brighter for the text,
// darker and more saturated for the outline.
void SpinWhellItem::SetInfo(const SpinWheelAssistant::Reward& next) {
    using Type = SpinWheelAssistant::Reward::Type;
    reward = next;
    counter->text = std::to_string(next.count);
    icon->picture = next.icon;
    Color color{1, 1, 1};
    switch (next.type) {
        case Type::Unique:
            color = uniqueColor;
            break;
        case Type::Rare:
            color = rareColor;
            break;
        case Type::Regular:
            color = index % 2 != 0 ? oddColor : evenColor;
            break;
    }
    background->color = color;
    const HSBColor hsb(color);
    counter->color = HSBColor(hsb.h + 0.05f, hsb.s - 0.4f, hsb.b + 0.4f, hsb.a).ToColor();
    counter->style.outlineColor = HSBColor(hsb.h - 0.05f, hsb.s + 0.2f, hsb.b - 0.3f, hsb.a).ToColor();
    // Index 3 stands at 90 degrees; RestingAngle relies on this same spacing.
    Owner().SetLocalRotation(static_cast<float>(index) * degreesPerPrize);
}

// Number of icons to fly, not of items granted: 3 gives 3, 6 to 100 give 5, and 101 or more give
// 10. Zero gives no flight.
int SpinWhellItem::CopiesFor(int count) {
    if (count > 100) return 10;
    if (count > 5) return 5;
    return count;
}

void SpinWhellItem::Rewarded(const Ref<SceneObject>& target) {
    rewarding.Stop();
    // Runs on the item, so Spinning can end and allow the next spin while the icons still fly.
    rewarding = StartRoutine(Rewarding(target));
}

// Takes the target by value: the caller's reference is to a temporary that is gone after the first
// wait.
Routine SpinWhellItem::Rewarding(Ref<SceneObject> target) {
    if (animation) animation->Play();
    co_await Seconds(rewardDelay);
    if (!reward || !collectionEffect) co_return;
    const int copies = CopiesFor(reward->count);
    for (int i = 0; i < copies; ++i) {
        const auto flight = IEffect::Emit(collectionEffect, icon->Owner().Position()).As<CollectionFlight>();
        flight->SetIcon(reward->icon);
        // Counts down, so three copies get 3, 2 and 1.
        flight->SetOrder(copies - i);
        if (target) flight->SetTarget(target);
        flight->Play();
        co_await Seconds(betweenCopies);
    }
}

void SpinWheelDot::Fields(FieldList& fields) {
    fields("count", count)("unlitSprite", unlitSprite)("litSprite", litSprite);
}

void SpinWheelDot::OnCreate() {
    image = GetComponent<Image>();
    if (!*controller) EmitInstances();
}

void SpinWheelDot::EmitInstances() {
    // Has to precede the cloning: a copy runs OnCreate as well, and finding a controller is what
    // keeps it from cloning in turn.
    controller = Ref(this);
    all->clear();
    all->push_back(Ref(this));
    const Vec2 first = Owner().LocalPosition();
    // Starts at 1 because this dot itself holds the first place. Of 24 dots, number 6 gets angle
    // 0.25, a quarter turn around the parent's origin.
    for (int i = 1; i < count; ++i) {
        const auto copy = Instantiate(Owner(), Owner().Parent())->GetComponent<SpinWheelDot>();
        copy->index = i;
        copy->angle = static_cast<float>(i) / static_cast<float>(count);
        copy->Owner().SetLocalScale(Owner().LocalScale());
        copy->Owner().SetLocalRotation(Owner().LocalRotation());
        copy->Owner().SetLocalPosition(Turned(first, copy->angle * 360));
        all->push_back(copy);
    }
}

void SpinWheelDot::OnEnable() {
    // One dot runs the program for the whole ring; the others just evaluate the shared `func` in
    // their own update.
    if ((*controller).Get() == this) StartRoutine(Program());
}

void SpinWheelDot::OnUpdate() {
    if (*func) SetLight((*func)(*this));
}

void SpinWheelDot::SetLight(bool lit) {
    // Called every frame, so the picture is touched only when the light changes.
    if (state == lit) return;
    state = lit;
    image->picture = lit ? litSprite : unlitSprite;
}

Routine SpinWheelDot::Program() {
    const auto now = [] { return static_cast<float>(Time::UnscaledNow()); };
    const auto nearWholeSecond = [now] {
        const float t = now();
        return std::fabs(t - std::round(t)) < 0.05f;
    };
    constexpr float held = 2;  // seconds for each pattern
    while (true) {
        // The whole ring blinks together, changing every half second.
        func = [now](const SpinWheelDot&) { return static_cast<int>(std::round(2 * now())) % 2 == 0; };
        co_await RealSeconds(held);
        // An arc of 80 degrees runs around the ring once a second.
        func = [now](const SpinWheelDot& dot) { return AngleBetween(now() * 360, dot.angle * 360) < 40; };
        co_await RealSeconds(held);
        // Odd and even dots swap every second.
        func = [now](const SpinWheelDot& dot) { return static_cast<int>(std::round(now())) % 2 == dot.index % 2; };
        co_await RealSeconds(held);
        // Two arcs run against each other, one 60 degrees wide and the other 30.
        func = [now](const SpinWheelDot& dot) {
            return AngleBetween(now() * 360, dot.angle * 360) < 30 || AngleBetween(-now() * 360, dot.angle * 360) < 15;
        };
        co_await RealSeconds(held);
        // The next pattern fills the ring by the fraction of the current second, so it has to
        // begin near a whole one.
        co_await Until(nearWholeSecond);
        func = [now](const SpinWheelDot& dot) { return dot.angle < now() - std::floor(now()); };
        // Carries the clock out of the 0.05 s window around the whole second; otherwise the next
        // wait would end at once and cut the filling short instead of letting it run for about a
        // second.
        co_await RealSeconds(0.2f);
        co_await Until(nearWholeSecond);
    }
}

void PigInAPokeRewarder::Reward::Fields(FieldList& fields) {
    fields("item", item)("count", count)("weight", weight)("icon", icon);
}

void PigInAPokeRewarder::Fields(FieldList& fields) {
    fields("rewards", rewards)("icon", icon)("description", description);
}

std::vector<std::string> PigInAPokeRewarder::RequriedLocalizationKeys() const {
    return ItemPhraseKeys();
}

void PigInAPokeRewarder::GetReward() const {
    const auto reward = DrawByWeight(rewards, Random::Range(0.0f, TotalWeight(rewards)));
    // Nothing drawn: the text and icon stay as they were, and no sound plays.
    if (!reward) return;
    if (CurrentUser::main) AddToProfile(reward->item, reward->count);
    description->text = fmt::format("{} (x{})", Phrase(fmt::format("id/{}", ItemName(reward->item))), reward->count);
    icon->picture = reward->icon;
    AudioAssistant::Shot("RewardedAd");
}
