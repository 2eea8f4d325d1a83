#pragma once

#include "board/contents/big_object.h"
#include "engine/base/curve.h"
#include "engine/draw/picture.h"

class ClipPlayer;
class ContentSound;
class Drawable;
class IEffect;
class SetSpriteColor;

/// One firework on the box: unlit in its colour, or burning.
class ColorFireworkObject final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

    ItemColor Color() const { return color; }
    bool Active() const { return active; }
    void SetActive(bool enable);
    void Repaint(ItemColor next);

    ItemColor color = ItemColor::Red;
    Ref<SceneObject> activeRenderer;
    Ref<SceneObject> colorFireworkRenderer;
    Ref<ContentSound> audioSource;

private:
    Ref<SetSpriteColor> setSpriteColor;
    bool active = false;
};

/// The guide that a flying firework chases: it sweeps round in a curve and ends on the target.
class FireworkPath final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Play(const Ref<SceneObject>& target);
    Vec2 Current() const { return followObject ? followObject->Position() : Owner().Position(); }

    bool isGoToUpper = false;
    Ref<SceneObject> followObject;
    Vec2 endPosition{0};
    float angleSpeed = 100;  ///< degrees a second
    Curve angleSpeedCurve;
    float forwardSpeed = 1;  ///< world units a second
    Curve timeScaleCruve;
    float duration = 1;  // seconds
    float curTime = 0;

private:
    Routine Path();
};

/// A firework in flight. It strikes the three by three cells around its target.
class EmitFireworkEffect final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnStart() override;

    void Launch() { Launch(delay); }
    void Launch(float wait);
    void SetTarget(const Ref<Slot>& cell) { target = cell; }
    bool IsComplete() const { return complete; }

    Ref<IEffect> destroyEffect;  ///< template of the strike
    Ref<ClipPlayer> launchClip;
    float speed = 1;
    Curve speedCurve;
    Ref<Slot> target;
    Ref<SceneObject> root;
    Ref<SceneObject> fireworkRenderer;
    Ref<FireworkPath> fireworkPath;
    bool playOnAwake = false;
    bool killOnComplete = true;
    float delay = 0;

private:
    Routine Fly();
    void Strike();

    bool complete = false;
    bool isStarted = false;
};

/// A box of coloured fireworks on two by two cells. A gem beside it lights one of its colour, a blast lights any;
/// with the last one lit the box bursts and every firework flies off to strike the board.
class FireworksBox final : public IBigBlock, public IDestroyable, public INeedToBeSetup {
public:
    static constexpr std::array SupportColors{ItemColor::Red, ItemColor::Blue, ItemColor::Green, ItemColor::Yellow};

    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetAnimationNames() const override { return {"Hit", "Destroying"}; }
    Names GetSoundNames() const override { return GetAnimationNames(); }
    int destroyReward() const override { return 3; }

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    int Hit(const HitContextPtr& hit) override;
    Routine Destroying() override;
    void ExplodeEffect();

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    static bool IsSupportColor(ItemColor color);
    int UnlitCount() const;

    Ref<Drawable> boxRenderer;
    std::vector<Picture> boxSprites;  ///< none lit, some lit
    std::vector<Ref<ColorFireworkObject>> fireworks;
    Ref<SceneObject> emitEffect;  ///< template of a flying firework
    float emitIntervalTime = 1;   // seconds
    Ref<IEffect> destroyEffect;   ///< template of the burst

private:
    /// The first unlit firework, of that colour unless it is `Unknown`.
    Ref<ColorFireworkObject> FindUnlit(ItemColor color = ItemColor::Unknown) const;
    void ShowBox();

    ItemColor targetColor = ItemColor::Unknown;
};
