#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/bindings/named_events.h"
#include "board/effects/effect.h"
#include "board/hit_context.h"
#include "core/grid/int2.h"

class ClipPlayer;
class IChip;
class LightingEffect;
class Particles;
class Slot;
class Sprite;

/// The look and the hits of a colour bomb's strike. The bomb hands it the cells, already held out of hits, and waits
/// until it is complete: it shoots at every cell, turns them into bombs when the partner was one, strikes them one
/// after the other and removes itself.
class CakeMixEffect : public IEffect {
public:
    using IEffect::Play;
    /// `bombReference` is the template of the partner bomb, or none for a plain strike.
    void Play(Ref<IChip> bombReference, ItemColor targetColor, std::vector<Ref<Slot>> targets, HitContextPtr context);
    bool IsComplete() const override { return isCompleted; }

    /// Puts a new bomb of that kind into the cell in place of its content, which vanishes uncounted. The new bomb
    /// can be set off in this same move.
    static void AddBomb(const Ref<Slot>& slot, const Ref<IChip>& bombReference, ItemColor color);
    /// Strikes each cell once, in order, pausing after each when the partner's bombs go off one by one.
    static Routine StrikeAll(Ref<IChip> bombReference, std::vector<Ref<Slot>> targets, float pause);
    /// A beam from one point to another, in that colour. It is not played yet.
    static Ref<LightingEffect> ShootAt(const Ref<IEffect>& lightning, Vec2 from, Vec2 to,
                                       ItemColor color = ItemColor::Unknown);

protected:
    void Launch() override;
    virtual Routine Logic(Ref<IChip> bombReference, ItemColor targetColor, std::vector<Ref<Slot>> targets) = 0;

    /// The bomb that a reached cell turns into, if any: a line partner gives a random line bomb of its sort.
    static Ref<IChip> BombFor(const Ref<IChip>& bombReference);
    void PlaceBomb(const Ref<Slot>& cell, const Ref<IChip>& bombReference, ItemColor color);
    /// Shoots a bolt from the effect at the cell, and runs `reached` on the effect once it is there.
    bool ShootBolt(const Ref<IEffect>& lightning, const Ref<Slot>& cell, ItemColor color,
                   std::function<Routine(Pin<LightingEffect>)> reached);

    bool isCompleted = false;
};

/// Light beams from an animated icon of the bomb.
class CakeMixEffectV1 final : public CakeMixEffect, public ISounded {
public:
    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override { return {"ReadyMix"}; }

    Ref<ClipPlayer> iconAnim;
    Ref<IEffect> lightBeamEffect;  ///< A template with a `LightingEffect`.
    Ref<Particles> awakePS;
    Ref<IEffect> destoryEffect;  ///< A template.
    float lineBombDelayForHit = 0.05f;

protected:
    Routine Logic(Ref<IChip> bombReference, ItemColor targetColor, std::vector<Ref<Slot>> targets) override;
};

/// Lightnings one after another, each leaving a dot on its cell.
class CakeMixEffectV2 final : public CakeMixEffect, public ISounded {
public:
    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override { return {"ReadyMix"}; }

    Ref<IEffect> lightningTemplate;
    Ref<IEffect> dotTemplate;
    float delayToEmitLightning = 0.25f;
    float intervalEmitLightning = 0.03f;
    float keepLightningTime = 0.1f;
    float delayAfterLightningsDead = 0.7f;
    float killAfterTargetsExplode = 0.5f;
    float delayToExplodeBomb = 0.03f;

protected:
    Routine Logic(Ref<IChip> bombReference, ItemColor targetColor, std::vector<Ref<Slot>> targets) override;

private:
    Routine Reached(Pin<LightingEffect> lightning, Ref<Slot> cell, Ref<IChip> bombReference, ItemColor color);

    int lightningCount = 0;
    bool readyToExplode = false;
};

/// All lightnings at once.
class CakeMixEffectV3 final : public CakeMixEffect {
public:
    void Fields(FieldList& fields) override;

    Ref<IEffect> lightningTemplate;
    Ref<IEffect> dotTemplate;
    float delayToEmitLightning = 0.25f;
    float keepLightningTime = 0.1f;
    float delayToExplodeBomb = 0.03f;
    float killAfterTargetsExplode = 0.5f;

protected:
    Routine Logic(Ref<IChip> bombReference, ItemColor targetColor, std::vector<Ref<Slot>> targets) override;

private:
    Routine Reached(Pin<LightingEffect> lightning, Ref<Slot> cell, Ref<IChip> bombReference, ItemColor color);

    int lightningReachCount = 0;
    int lightningCount = 0;
    bool readyToExplode = false;
};

/// Two colour bombs swapped together: every content of the board is struck, in waves or column by column. Its hits
/// score nothing.
class CakeSuperMixEffect : public IEffect {
public:
    using IEffect::Play;
    /// The cells of the bomb that leads the mix and of its partner.
    void Play(int2 firstChip, int2 secondChip);
    bool IsComplete() const override { return isCompleted; }

protected:
    void Launch() override;
    virtual Routine Logic(int2 firstChip, int2 secondChip) = 0;
    /// A colour bomb waits before it is struck, so that its own strike follows the wave.
    virtual Routine HitTarget(Ref<Slot> cell);
    Routine HitTarget(Ref<Slot> cell, float colorBombDelay);
    /// Rings of growing distance around `centre`, as far as the board is wide.
    Routine Waves(std::optional<int2> centre);

    bool isCompleted = false;
};

/// The icon swells, bursts, and the waves run out from the partner's cell.
class CakeSuperMixEffectV1 final : public CakeSuperMixEffect, public IAnimated {
public:
    void Fields(FieldList& fields) override;
    Names GetAnimationNames() const override { return {"Awake", "BoosterCakeMix"}; }

    /// As a booster would use it, from one cell or from all at once.
    Routine PlayBooster(std::optional<int2> center);
    void SetIcon(const std::string& picture) const;

    Ref<Sprite> iconRenderer;
    Ref<IEffect> awakeEffect;    ///< Inside the effect.
    Ref<IEffect> destroyEffect;  ///< A template.

protected:
    Routine Logic(int2 firstChip, int2 secondChip) override;

private:
    void Burst();
};

/// One big explosion, then the waves.
class CakeSuperMixEffectV2 final : public CakeSuperMixEffect {
public:
    void Fields(FieldList& fields) override;

    Ref<IEffect> explosionEffect;
    float delayToExplode = 2.3f;

protected:
    Routine Logic(int2 firstChip, int2 secondChip) override;
};

/// The two bombs meet and rake the board with lightnings, column by column.
class CakeSuperMixEffectV3 final : public CakeSuperMixEffect {
public:
    void Fields(FieldList& fields) override;

    Ref<IEffect> cakeDestroyTemplate;
    Ref<IEffect> lightningTemplate;
    Ref<IEffect> dotTemplate;
    Ref<SceneObject> first;
    Ref<SceneObject> second;
    Ref<ClipPlayer> firstAnimator;
    Ref<ClipPlayer> secondAnimator;
    float swapSpeed = 1;
    float delayToEmitLightning = 0.25f;

protected:
    Routine Logic(int2 firstChip, int2 secondChip) override;
    Routine HitTarget(Ref<Slot> cell) override;

private:
    /// Slides the second bomb onto the first.
    Routine SlideTogether(int2 firstChip, int2 secondChip) const;
    /// A bolt from each bomb to the cell; the first bomb's strikes it.
    void ShootBoltsAt(const Ref<Slot>& cell);
    Routine Reached(Pin<LightingEffect> lightning, Ref<Slot> cell, bool strikes);

    int lightningCount = 0;
};
