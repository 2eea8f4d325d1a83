#pragma once

#include "board/effects/strike_effect.h"
#include "engine/base/curve.h"
#include "engine/draw/picture.h"

class CurveAnimation;
class ISlotContent;
class Sprite;

/// The icon of a collected item on its way to a goal's counter. Set its item and its target, count in `onReach`, and
/// play it. On arrival it bursts, forgets its listeners and wakes the level's loop.
class CollectionFlight : public NodeEffect {
public:
    /// Those that wait in a pool do not count.
    static bool AnyInFlight();

    void Fields(FieldList& fields) override;

    /// Takes the picture of the item's child "Icon": the one for that colour, or else the one it shows.
    virtual void SetItem(const ISlotContent& item, ItemColor color = ItemColor::Unknown);
    void SetIcon(const Picture& picture) const;
    /// Adds to the icon's sorting order.
    void SetOrder(int steps) const;

    /// Keeps `duration` and `delay` as they are.
    using IEffect::Play;
    /// Works them out from the distance and from the content's place in its match.
    void Play(const ISlotContent& content);
    float CalculateDuration(Vec2 start, Vec2 end) const { return Distance(start, end) / speed.min; }

    Ref<Sprite> icon;
    Ref<Sprite> shadow;                  ///< May be absent.
    Ref<CurveAnimation> curveAnimation;  ///< Holds the arc's control point.
    Vec2 initalScale{1};
    float duration = 0;         ///< Seconds,
    float delayBySlot = 0.15f;  ///< as is this
    float delay = 0;            ///< and this.

protected:
    Routine Logic() override;
    Routine Death() override;
    Vec2 GetNewPosition(Vec2 goal) override;

    /// Takes the pose for that part of the flight, 0 to 1.
    virtual void UpdateTime(float progress) = 0;
    virtual void ResetPose() { Owner().SetLocalScale(initalScale); }
    /// Once the start and the target are known.
    virtual void PlanArc() {}
    void MoveAlongArc(float along);

private:
    void OnReached();
};

/// Flies along the arc of its template.
class CollectionEffect : public CollectionFlight {
public:
    void Fields(FieldList& fields) override;

    Curve moveAnimamtionCurve;
    Curve scaleAnimationCurve;

protected:
    void UpdateTime(float progress) override;
};

/// Works out its own arc, and spins.
class CollectionEffectV2 : public CollectionFlight {
public:
    static Vec2 FindCenter(Vec2 start, Vec2 end);

    void Fields(FieldList& fields) override;

    Curve moveEase;
    Curve scaleEase;
    float roateSpeed = 0;  ///< Degrees a second.

protected:
    void UpdateTime(float progress) override;
    void ResetPose() override;
    void PlanArc() override;
};
