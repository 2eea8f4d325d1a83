#pragma once

#include "board/contents/slot_content.h"
#include "board/reaction.h"
#include "engine/draw/picture.h"

class Drawable;

/// Runs the frames of a belt's picture once it moves.
class ConveryorBeltAnimation final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnStart() override;

    /// Plays `loop` passes through the frames and leaves the last one shown. A pass under way goes on.
    void PlayActivateAnimation();
    void Stop();

    Ref<Drawable> spriteRenderer;
    std::vector<Picture> sprites;
    float timeOfPerFrame = 0.05f;  // seconds
    int loop = 1;
    bool playOnAwake = false;

private:
    Routine DoActivate();
    void Show(int frame);

    int _count = 0;
};

/// One cell of a belt. After each move every belt hands its cell's content on to the next one; an exit hands it to
/// the entry of its index, while a copy slides out of sight.
class ConveyorBelt final : public ISlotModifier, public INeedToBeSetup {
public:
    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override;

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    void CreateConveyerBelt();
    void PlayActivateAnimation() const;
    void RectionSound() { PlaySound("Rection"); }

    /// The belt that this one hands its content to, in play; none where the belt is cut.
    Ref<ConveyorBelt> FindTarget() const;
    /// Takes the content into this belt's cell, sliding it there.
    void SetSlotContent(const Ref<ISlotContent>& content);
    /// Shows a copy of the content leaving through this exit.
    void OutSlotContent(const ISlotContent& content);

    bool IsExitOnly() const { return exit && !enter; }
    bool IsEntryOnly() const { return enter && !exit; }

    Ref<SceneObject> leftClockwish, rightClockwish, topClockwish, bottomClockwish;
    Ref<SceneObject> leftAnticlockwish, rightAnticlockwish, topAnticlockwish, bottomAnticlockwish;
    Ref<SceneObject> bottomNorthWest, rightNorthWest, leftNorthEast, bottomNorthEast;
    Ref<SceneObject> leftSouthEast, topSouthEast, rightSouthWest, topSouthWest;
    Ref<SceneObject> gate;  ///< template of the mark at an entry or an exit

    Ref<ConveryorBeltAnimation> _animation;
    Side corner = Side::Null;
    bool clockwise = true;
    Side moveDirection = Side::Right;
    int teleport = 0;
    bool enter = false;
    bool exit = false;

private:
    Ref<SceneObject> ChooseVisual() const;
    /// The belt of a cell that is no corner, by the way it moves and turns.
    Ref<SceneObject> StraightVisual() const;
    /// The belt of a corner, by the way it leaves the corner.
    Ref<SceneObject> CornerVisual() const;
    void ShowGate(Side edge);
    Routine AdjustSlotContent(Ref<ISlotContent> content);
    Routine DoOutAnimation(Ref<SceneObject> copy);
    Vec2 Step() const;
};

/// Moves every belt's content one belt on, all at once.
class ConveyorBeltReaction final : public Reaction {
public:
    int GetPriority() const override { return 1; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Routine React() override;
};
