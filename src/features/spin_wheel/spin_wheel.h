#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "board/bindings/named_events.h"
#include "core/item_id.h"
#include "core/localized.h"
#include "core/singletons.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

class Button;
class ClipPlayer;
class CollectionFlight;
class ContentSound;
class Image;
class Label;
class SpinWhellItem;

/// The prizes of the spin wheel, each with its chance.
class SpinWheelAssistant final : public SceneSingleton<SpinWheelAssistant>, public ILocalized {
public:
    struct Reward {
        enum class Type { Regular, Rare, Unique };
        friend constexpr std::string_view EnumNames(Type) { return "Regular Rare Unique"; }

        Reward() = default;
        Reward(ItemID item, int count, float weight) : item(item), count(count), weight(weight) {}
        void Fields(FieldList& fields);

        int index = 0;  ///< Its place on the wheel, set as the wheel is built.
        ItemID item = ItemID::coin;
        Type type = Type::Regular;
        int count = 0;
        float weight = 0;
        Picture icon;
    };

    void Fields(FieldList& fields) override;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    /// Draws one prize by weight and puts it in the profile at once. None when the list has no weight.
    std::optional<Reward> EmitReward() const;

    std::vector<Reward> rewards;
};

/// Draws by weight: the first whose weight takes the draw to zero or below. None when the weights run out first.
template <class T>
std::optional<T> DrawByWeight(const std::vector<T>& list, float draw) {
    for (const T& one : list) {
        draw -= one.weight;
        if (draw <= 0) return one;
    }
    return std::nullopt;
}

/// A wheel of twelve prizes: a spin costs one spin from the inventory, the prize is drawn and granted before the
/// wheel turns, and the wheel speeds up, coasts and comes to rest on it.
class SpinWheel final : public Component, public ISounded {
public:
    static constexpr float topSpeed = 500;    // degrees a second
    static constexpr float tickDegrees = 20;  // one tick sound each

    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override { return {"ButtonFailed", "ButtonSuccess", "Tick"}; }

    void Spin();
    void RewardedRefresh();
    bool IsSpinning() const { return spinnig; }

    /// The wheel's angle that shows the prize at that place under the pointer, give or take half a prize.
    static float RestingAngle(int index, float jitter);

    Ref<Button> spinButton;
    Ref<Button> rewardedSpinButton;
    Ref<SceneObject> wheel;
    Ref<ClipPlayer> notEnoughSpins;
    Ref<SceneObject> rewardedSpinTimer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine Spinning();
    Routine PressButton(float scale, float speed) const;
    void Sound(float speed);
    void TurnBy(float degrees) const;
    void ShowAdvertSpinTimer() const;
    Routine CountDownAdvertSpin();

    OrderedMap<int, Ref<SpinWhellItem>> items;  // by the prize's place
    Ref<ContentSound> sound;
    RoutineHandle pressing;
    bool spinnig = false;
    double lastTime = -1;
};

/// One prize on the wheel: its icon and count on a slice of its kind's colour.
class SpinWhellItem final : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetInfo(const SpinWheelAssistant::Reward& next);
    /// Sends copies of its icon to the target.
    void Rewarded(const Ref<SceneObject>& target);

    int index = 0;
    Ref<Label> counter;
    Ref<Image> icon;
    Ref<Image> background;
    Color oddColor;
    Color evenColor;
    Color rareColor;
    Color uniqueColor;
    Ref<CollectionFlight> collectionEffect;
    std::optional<SpinWheelAssistant::Reward> reward;

    /// How many copies of the icon fly for a count.
    static int CopiesFor(int count);

private:
    void OnCreate() override;

    Routine Rewarding(Ref<SceneObject> target);

    Ref<ClipPlayer> animation;
    RoutineHandle rewarding;
};

/// One light of the ring around the wheel. The first makes the others and runs the patterns that all of them show.
class SpinWheelDot final : public Component {
public:
    using Pattern = std::function<bool(const SpinWheelDot&)>;

    static inline PerRun<Ref<SpinWheelDot>> controller;
    static inline PerRun<std::vector<Ref<SpinWheelDot>>> all;
    static inline PerRun<Pattern> func;

    void Fields(FieldList& fields) override;

    void SetLight(bool lit);
    void EmitInstances();

    int count = 2;    ///< Lights in the ring, read from the first.
    float angle = 0;  ///< 0 to 1 round the ring.
    int index = 0;
    Picture unlitSprite;
    Picture litSprite;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Routine Program();

    Ref<Image> image;
    std::optional<bool> state;
};

/// A gift of one weighted random item, described in a label.
class PigInAPokeRewarder final : public SceneSingleton<PigInAPokeRewarder>, public ILocalized {
public:
    struct Reward {
        void Fields(FieldList& fields);

        ItemID item = ItemID::coin;
        int count = 0;
        float weight = 0;
        Picture icon;
    };

    void Fields(FieldList& fields) override;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    void GetReward() const;

    std::vector<Reward> rewards;
    Ref<Image> icon;
    Ref<Label> description;
};
