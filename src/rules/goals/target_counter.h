#pragma once

#include <string>
#include <vector>

#include "board/bindings/named_events.h"
#include "board/item_color.h"
#include "engine/scene/component.h"

class ContentAnimator;
class ILevelGoal;
class Image;
class Label;

/// One goal's icon with the number that is left, and a tick once it is met. The goal makes it and writes to it.
class TargetCounter : public Component, public IAnimated {
public:
    void Fields(FieldList& fields) override;
    Names GetAnimationNames() const override { return {"Complete"}; }

    /// Also shows that goal's `miniIconSprite`, when it has one.
    void SetGoal(const Ref<ILevelGoal>& goal);

    /// A number below the one shown comes with a bump.
    void ShowValue(const std::string& value);
    /// The number while it is above zero; else it completes the counter.
    void ShowRemaining(int count);
    /// Also wakes the rule, so that it looks at its goals again.
    void Complete();
    void SetCounterText(const std::string& value) const;

    /// -1 when what it shows is not a number.
    virtual int GetCounterValue() const;
    virtual std::string ToString() const;

    Ref<Label> counter;
    Ref<Label> counterMeshText;  ///< may be absent; shows the digits as inline glyphs
    Ref<Image> icon;
    Ref<SceneObject> nodeTarget;  ///< what collected items fly to
    Ref<ContentAnimator> animator;
    Ref<ILevelGoal> mode;
    bool complete = false;

protected:
    void OnCreate() override;

private:
    void CounterChanged();
    Routine OnGoalCollected();
    void ScaleLabels(float scale);
};

/// The counter of one colour of gems.
class TargetCounterColor final : public TargetCounter {
public:
    ItemColor color() const { return _color; }
    void SetColor(ItemColor next);

    std::string ToString() const override;

private:
    ItemColor _color = ItemColor::Unknown;
};

/// Holds the counters of the level being played as its children.
class TargetPanel : public Component {
public:
    /// Replaces the counters of the previous level. Call it once the board is built.
    void Initialize();

protected:
    virtual std::vector<Ref<TargetCounter>> EmitCounters();
};
