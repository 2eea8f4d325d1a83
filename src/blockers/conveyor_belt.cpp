/*
 * Carries the contents of belt cells one belt on after a move. ConveyorBeltReaction lists the
 * belts in play, decides which contents can move, detaches those from their cells and then hands
 * them to their next belts, which slide them into place. ConveyorBelt picks its own picture and
 * gates from its settings and finds its next belt by position, or by index at an exit.
 * ConveryorBeltAnimation runs the frames of the belt's picture meanwhile.
 */
#include "blockers/conveyor_belt.h"

#include <pugixml.hpp>

#include "board/contents/chip.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"
#include "rules/project.h"

namespace {

constexpr float slideDuration = 0.15f;  // seconds
// Must stay longer than slideDuration, so that the contents have arrived before the reaction asks
// for gravity.
constexpr float reactionDuration = 0.3f;
/// How far a content slides in behind an entry and out past an exit, in cells.
constexpr float slideLength = 1;

}  // namespace

// ---- The frames

void ConveryorBeltAnimation::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields("spriteRenderer", spriteRenderer)("sprites", sprites)("timeOfPerFrame", timeOfPerFrame)("loop", loop);
    fields("playOnAwake", playOnAwake);
}

void ConveryorBeltAnimation::OnStart() {
    Show(0);
    if (playOnAwake) PlayActivateAnimation();
}

void ConveryorBeltAnimation::Show(int frame) {
    // A missing renderer or a frame past the end is ignored, so an empty list of pictures does no
    // harm.
    if (spriteRenderer && frame < std::ssize(sprites)) spriteRenderer->SetPicture(sprites[frame]);
}

void ConveryorBeltAnimation::PlayActivateAnimation() {
    _count = 0;
    Show(0);
    StartRoutine(DoActivate());
}

Routine ConveryorBeltAnimation::DoActivate() {
    // Each pass starts the next one, and this check ends the chain. With a loop of 1 the second
    // call finds the count at 1 and stops, while a negative loop is not reached and runs on until
    // Stop.
    if (_count == loop) co_return;
    ++_count;
    for (int frame = 0; frame < std::ssize(sprites); ++frame) {
        Show(frame);
        co_await Seconds(timeOfPerFrame);
    }
    StartRoutine(DoActivate());
}

void ConveryorBeltAnimation::Stop() {
    // The routines go first, or a pass still waiting would show its next frame over the first one.
    StopAllRoutines();
    _count = 0;
    Show(0);
}

// ---- The belt

void ConveyorBelt::Fields(FieldList& fields) {
    ISlotModifier::Fields(fields);
    fields("leftClockwish", leftClockwish)("rightClockwish", rightClockwish)("topClockwish", topClockwish);
    fields("bottomClockwish", bottomClockwish)("leftAnticlockwish", leftAnticlockwish);
    fields("rightAnticlockwish", rightAnticlockwish)("topAnticlockwish", topAnticlockwish);
    fields("bottomAnticlockwish", bottomAnticlockwish)("bottomNorthWest", bottomNorthWest);
    fields("rightNorthWest", rightNorthWest)("leftNorthEast", leftNorthEast)("bottomNorthEast", bottomNorthEast);
    fields("leftSouthEast", leftSouthEast)("topSouthEast", topSouthEast)("rightSouthWest", rightSouthWest);
    fields("topSouthWest", topSouthWest)("gate", gate);
}

Names ConveyorBelt::GetSoundNames() const {
    Names names{"Rection"};
    const Names base = ISlotModifier::GetSoundNames();
    names.insert(names.end(), base.begin(), base.end());
    return names;
}

void ConveyorBelt::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    corner = static_cast<Side>(info["corner"].Int());
    clockwise = info["clockwish"].Bool();
    moveDirection = static_cast<Side>(info["direction"].Int());
    teleport = info["index"].Int();
    enter = info["enter"].Bool();
    exit = info["exit"].Bool();
    // Comes last, because the picture and the gates are chosen from the fields read above.
    CreateConveyerBelt();
}

void ConveyorBelt::Serialize(pugi::xml_node element) const {
    const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    Xml::Set(element, "corner", static_cast<int>(corner));
    Xml::Set(element, "clockwish", flag(clockwise));
    Xml::Set(element, "direction", static_cast<int>(moveDirection));
    Xml::Set(element, "index", teleport);
    Xml::Set(element, "enter", flag(enter));
    Xml::Set(element, "exit", flag(exit));
}

void ConveyorBelt::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    entry["corner"].SetInt(Xml::Int(element, "corner"));
    entry["direction"].SetInt(Xml::Int(element, "direction"));
    entry["index"].SetInt(Xml::Int(element, "index"));
    // In pugixml a missing attribute reads as false, so a belt saved without clockwish comes back
    // anticlockwise, although the field starts as true.
    for (const char* flag : {"clockwish", "enter", "exit"}) entry[flag].SetBool(element.attribute(flag).as_bool());
}

Ref<SceneObject> ConveyorBelt::ChooseVisual() const {
    return corner == Side::Null ? StraightVisual() : CornerVisual();
}

Ref<SceneObject> ConveyorBelt::StraightVisual() const {
    switch (moveDirection) {
        case Side::Right:
            return clockwise ? rightClockwish : rightAnticlockwish;
        case Side::Top:
            return clockwise ? topClockwish : topAnticlockwish;
        case Side::Left:
            return clockwise ? leftClockwish : leftAnticlockwish;
        case Side::Bottom:
            return clockwise ? bottomClockwish : bottomAnticlockwish;
        default:
            return {};
    }
}

Ref<SceneObject> ConveyorBelt::CornerVisual() const {
    // The corner and the way out settle the picture, so clockwise plays no part here. A corner has
    // two ways out: TopLeft leaves to the Right or the Bottom, and any other direction gives no
    // picture.
    switch (corner) {
        case Side::TopRight:
            return moveDirection == Side::Left     ? leftNorthEast
                   : moveDirection == Side::Bottom ? bottomNorthEast
                                                   : nullptr;
        case Side::TopLeft:
            return moveDirection == Side::Right    ? rightNorthWest
                   : moveDirection == Side::Bottom ? bottomNorthWest
                                                   : nullptr;
        case Side::BottomLeft:
            return moveDirection == Side::Right ? rightSouthWest : moveDirection == Side::Top ? topSouthWest : nullptr;
        case Side::BottomRight:
            return moveDirection == Side::Left ? leftSouthEast : moveDirection == Side::Top ? topSouthEast : nullptr;
        default:
            return {};
    }
}

void ConveyorBelt::CreateConveyerBelt() {
    // Without a picture the belt still carries contents; _animation then stays empty and
    // PlayActivateAnimation does nothing.
    if (const Ref<SceneObject> visual = ChooseVisual()) {
        const Ref<SceneObject> made = Instantiate(*visual, Owner());
        made->SetLocalPosition(Vec2(0));
        made->SetLocalScale(1);
        _animation = made->GetComponentInChildren<ConveryorBeltAnimation>();
    }
    // Contents come in from behind, so the entry's gate stands on the side opposite to the
    // movement, and the exit's on the side ahead. A belt that is both or neither gets no gate.
    if (IsEntryOnly()) ShowGate(Utils::MirrorSide(moveDirection));
    if (IsExitOnly()) ShowGate(moveDirection);
}

void ConveyorBelt::ShowGate(Side edge) {
    if (!gate) return;
    const Ref<SceneObject> made = Instantiate(*gate, Owner());
    // Half a slot_offset from the middle of the cell puts the gate on its edge.
    made->SetLocalPosition(Utils::ToInt2(edge).ToVec2() * (Project::main->slot_offset / 2));
    made->SetLocalRotation(Utils::ToAngle(edge));
    made->SetLocalScale(1);
}

void ConveyorBelt::PlayActivateAnimation() const {
    if (_animation) _animation->PlayActivateAnimation();
}

Vec2 ConveyorBelt::Step() const {
    return Utils::ToInt2(moveDirection).ToVec2() * (Project::main->slot_offset * slideLength);
}

Ref<ConveyorBelt> ConveyorBelt::FindTarget() const {
    // An exit looks for an entry with its index anywhere on the board. Any other belt looks at the
    // cell just ahead, and whichever belt lies there will do, whatever its own direction.
    const bool toEntry = IsExitOnly();
    const int2 ahead = slot->position + Utils::ToInt2(moveDirection);
    for (const Ref<ConveyorBelt>& other : ILiveContent::GetAll<ConveyorBelt>()) {
        if (!other->isActiveContent()) continue;
        if (toEntry ? other->enter && other->teleport == teleport : other->slot->position == ahead) return other;
    }
    return {};
}

void ConveyorBelt::SetSlotContent(const Ref<ISlotContent>& content) {
    StartRoutine(AdjustSlotContent(content));
}

Routine ConveyorBelt::AdjustSlotContent(Ref<ISlotContent> content) {
    const Vec2 end = slot->Position();
    // At an entry the content comes from a distant exit, so it slides in from one step behind the
    // cell instead of crossing the board. Elsewhere it starts from where it stands, which is read
    // before Setup and put back after it.
    const Vec2 start = IsEntryOnly() ? end - Step() : content->Position();

    // Whatever stayed behind in the place that the content takes goes, rather than linger in no cell.
    const Ref<ISlotContent> displaced =
        content.Is<IChip>() ? Ref<ISlotContent>(slot->chip()) : Ref<ISlotContent>(slot->block);
    // The content may already be the one in this cell, and then it must not be hidden.
    if (displaced && displaced != content) displaced->Hide();

    content->Setup(slot);
    content->Owner().SetPosition(start);
    // The slide alone moves a chip: its own motion would pull it on ahead and the slide back again.
    const Ref<IChip> chip = content.As<IChip>();
    // Held by scope, so it lasts until the routine ends, by the early return too.
    const MotionHold carried(chip);
    for (float t = 0; t < slideDuration;) {
        t += Time::Delta();
        // The clamp makes the slide end exactly on the cell. With frames of 0.06 s, t runs 0.06,
        // 0.12, 0.18 and the content stands at 0.4, 0.8 and then 1 of the way, not 1.2.
        content->Owner().SetPosition(Lerp(start, end, std::clamp(t / slideDuration, 0.0f, 1.0f)));
        co_await NextFrame();
        // The content can be destroyed while the routine waits for the frame, so it is checked
        // again before its next use.
        if (!content) co_return;
    }
    content->Owner().SetLocalPosition(Vec2(0));
}

void ConveyorBelt::OutSlotContent(const ISlotContent& content) {
    // A copy of the icon is enough, as the content itself goes to the entry at the same time. A
    // content without an Icon child leaves with no slide.
    const Ref<SceneObject> icon = content.Owner().Find("Icon");
    if (!icon) return;
    StartRoutine(DoOutAnimation(Instantiate(*icon, slot->Owner())));
}

Routine ConveyorBelt::DoOutAnimation(Ref<SceneObject> copy) {
    const Vec2 start = slot->Position();
    const Vec2 end = start + Step();
    copy->SetPosition(start);
    for (float t = 0; t < slideDuration;) {
        t += Time::Delta();
        copy->SetPosition(Lerp(start, end, std::clamp(t / slideDuration, 0.0f, 1.0f)));
        co_await NextFrame();
        if (!copy) co_return;
    }
    copy->SetPosition(end);
    // Lets the copy be seen at the end of its way for one frame before it goes.
    co_await NextFrame();
    copy->Destroy();
}

// ---- The reaction

namespace {

// One belt in play with its content, which may be none, the belt that would take it, and the
// verdict on whether it goes.
struct Carried {
    Ref<ConveyorBelt> belt;
    Ref<ISlotContent> content;
    Ref<ConveyorBelt> next;
    bool moves = false;
};

/// A content moves on only when its next belt is in play and empties too, so that a belt cut short, as by the
/// window of a deep level, holds up all those behind it.
void DecideWhoMoves(std::vector<Carried>& belts) {
    // Starts from the hopeful guess that whatever has a content and a next belt moves. Big objects
    // are left out, and so hold up the belts behind them.
    for (Carried& carried : belts) {
        carried.next = carried.belt->FindTarget();
        carried.moves = carried.content && carried.next && !carried.content.Is<IBigObject>();
    }
    // Repeats until a round changes nothing, since a stop spreads backwards. If A leads to B and B
    // to a full C with no way on, the first round stops B and the second stops A. A full closed
    // belt has no first stop, so all of it moves. Verdicts only turn from true to false, so the
    // loop must end.
    for (bool changed = true; changed;) {
        changed = false;
        for (Carried& carried : belts) {
            if (!carried.moves) continue;
            const auto next = std::ranges::find(belts, carried.next, &Carried::belt);
            if (next != belts.end() && (!next->content || next->moves)) continue;
            carried.moves = false;
            changed = true;
        }
    }
}

}  // namespace

Routine ConveyorBeltReaction::React() {
    std::vector<Carried> belts;
    for (const Ref<ConveyorBelt>& belt : ILiveContent::GetAll<ConveyorBelt>())
        if (belt->isActiveContent()) belts.push_back({belt, belt->slot->GetCurrentContent()});
    if (belts.empty()) co_return;

    DecideWhoMoves(belts);
    // One belt sounds for all of them, or the same sound would play once for each cell.
    belts.front().belt->RectionSound();
    // Everything lets go of its cell before anything takes a new one, so that a closed belt turns round.
    for (const Carried& carried : belts) {
        if (carried.moves) carried.belt->slot->DetachContent(carried.content);
        // Outside the condition, so empty and blocked belts are seen to run as well.
        carried.belt->PlayActivateAnimation();
    }
    for (const Carried& carried : belts) {
        if (!carried.moves) continue;
        // The copy is made before the next belt sets the content up in its new cell.
        if (carried.belt->IsExitOnly()) carried.belt->OutSlotContent(*carried.content);
        carried.next->SetSlotContent(carried.content);
    }
    co_await Seconds(reactionDuration);
    co_yield ReactionResult::Gravity;
}
