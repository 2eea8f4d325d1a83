/*
 * Runs the figures, the speech bubble and the pointing hand of a dialogue. Each `Initialize` finds
 * the parts; poses then stay off until `SetPose`, and the tap target until `Say`. A speaker's pose
 * has to be set before `Say`, which takes the arrow's end from `currentPose` at that moment;
 * `OnLateUpdate` then follows that point. The hand's routines share the `slots` list, and its
 * travel hides the hand once it finds that list empty.
 */
#include "level_screen/tutorial/dialogue_pieces.h"

#include <cmath>

#include "board/bindings/content_animator.h"
#include "board/slot.h"
#include "core/utils/vectors.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "rules/session/session_info.h"

namespace {

// Without an animator the wait is one frame, so `Show` and `Hide` can await the result either way
// and still reach their next step.
Wait PlayAndWait(const Ref<ContentAnimator>& animator, std::string_view name) {
    return animator ? animator->PlayAndWait(name) : NextFrame();
}

}  // namespace

// ---- CharacterPose and Character

void CharacterPose::Fields(FieldList& fields) {
    fields("bubbleConnector", bubbleConnector);
}

void Character::Initialize() {
    ILiveContent::Initialize();
    animator = GetComponent<ContentAnimator>();
    // Inactive poses must be found too, or `SetPose` could not show them. All are then switched
    // off, so the figure has no visible pose until one is chosen.
    poses = Owner().GetComponentsInChildren<CharacterPose>(Search::WithInactive);
    for (const Ref<CharacterPose>& pose : poses) pose->Owner().SetActive(false);
}

void Character::SetPose(std::string_view name) {
    // Cleared first, so that an unknown name leaves it empty: the second loop then matches no
    // pose, and `Say` gives this character no arrow.
    currentPose = {};
    for (const Ref<CharacterPose>& pose : poses)
        if (!currentPose && pose->Owner().name == name) currentPose = pose;
    for (const Ref<CharacterPose>& pose : poses) pose->Owner().SetActive(pose == currentPose);
}

Routine Character::Show() {
    Owner().SetActive(true);
    co_await PlayAndWait(animator, "Show");
}

Routine Character::Hide() {
    // The object stays active until the wait is over; switched off earlier, the figure would
    // vanish before its animation was seen.
    co_await PlayAndWait(animator, "Hide");
    Owner().SetActive(false);
}

bool Character::IsAnimating() const {
    return animator && animator->IsPlaying();
}

// ---- SpeechBubble

void SpeechBubble::Fields(FieldList& fields) {
    fields("arrow", arrow)("label", label)("clickHandler", clickHandler)("plate", plate);
}

void SpeechBubble::Initialize() {
    ILiveContent::Initialize();
    animator = GetComponent<ContentAnimator>();
    if (!clickHandler) return;
    clickHandler->Owner().SetActive(false);
    clickHandler->onClick.Add(*this, &SpeechBubble::OnClick);
}

void SpeechBubble::Say(std::string text, const Ref<Character>& character) {
    if (label) label->text = std::move(text);
    // Drops the previous speaker, so that without a new connector `OnLateUpdate` has nothing to
    // follow.
    arrowConnector = {};
    if (character && character->currentPose && character->currentPose->bubbleConnector && arrow) {
        arrow->SetActive(true);
        arrowConnector = character->currentPose->bubbleConnector;
        FaceSpeaker();
        // Taken after `FaceSpeaker`, which can move the arrow's parent and the arrow with it.
        // `OnLateUpdate` keeps this x scale and rewrites only y.
        const float side = arrow->Position().x > arrowConnector->Position().x ? 1.0f : -1.0f;
        arrow->SetLocalScale({side, arrow->LocalScale().y});
    } else if (arrow) {
        arrow->SetActive(false);
    }
    clicked = false;
    if (clickHandler) clickHandler->Owner().SetActive(true);
}

void SpeechBubble::FaceSpeaker() const {
    if (!plate || !arrowConnector) return;
    // The plate's middle line is the bubble's own; the plate goes to the far side of it from the speaker.
    const bool speakerOnRight = arrowConnector->Position().x > Owner().Position().x;
    const Vec2 at = plate->LocalPosition();
    // `abs` makes repeated calls harmless: a plate at x 120 or -120 goes to -120 for a speaker on
    // the right and to 120 for one on the left.
    plate->SetLocalPosition({speakerOnRight ? -std::abs(at.x) : std::abs(at.x), at.y});
    // The arrow's parent goes to the speaker's side, opposite the plate. If the plate itself is
    // that parent, it must not be moved back.
    if (const Ref<SceneObject> root = arrow ? arrow->Parent() : Ref<SceneObject>(); root && root != plate) {
        const Vec2 tail = root->LocalPosition();
        root->SetLocalPosition({speakerOnRight ? std::abs(tail.x) : -std::abs(tail.x), tail.y});
    }
}

Routine SpeechBubble::Show() {
    Owner().SetActive(true);
    co_await PlayAndWait(animator, "Show");
}

Routine SpeechBubble::Hide() {
    co_await PlayAndWait(animator, "Hide");
    Owner().SetActive(false);
}

void SpeechBubble::OnClick() {
    clicked = true;
    if (clickHandler) clickHandler->Owner().SetActive(false);
}

void SpeechBubble::OnLateUpdate() {
    // The arrow reaches from the bubble's middle to the speaker's mouth, wherever the speaker moves.
    if (!arrowConnector || !arrow || !arrow->ActiveSelf()) return;
    // The position comes first, because the angle is computed from the local position that it
    // yields.
    arrow->SetPosition(arrowConnector->Position());
    arrow->SetLocalRotation(Utils::Angle(arrow->LocalPosition()) + 90);
    const Ref<SceneObject> parent = arrow->Parent();
    if (!parent || parent->WorldScale().y == 0) return;
    // A world distance becomes a local scale: 3 units under a parent scaled 0.5 give 6. A parent
    // scaled to zero has already returned above, before the division.
    const float length = Distance(arrowConnector->Position(), parent->Position()) / parent->WorldScale().y;
    arrow->SetLocalScale({arrow->LocalScale().x, length});
}

// ---- DialogueHelper

void DialogueHelper::Fields(FieldList& fields) {
    fields("autohide", autohide);
}

void DialogueHelper::Initialize() {
    ILiveContent::Initialize();
    renderer = Owner().GetComponentInChildren<Sprite>(Search::WithInactive);
}

void DialogueHelper::Show(std::vector<int2> cells) {
    Log::Info("DialogueHelper.Show");
    // Stored before the routines start, as `Movement` reads the member and not a copy.
    slots = std::move(cells);
    StartRoutine(Movement());
    if (autohide) StartRoutine(AutoHide());
}

void DialogueHelper::Hide() {
    Log::Info("DialogueHelper.Hide");
    if (renderer) renderer->SetEnabled(false);
    slots.clear();
    Kill();
}

Routine DialogueHelper::Movement() {
    if (renderer) renderer->SetEnabled(false);
    co_await Seconds(0.1f);
    // Nothing suspends between here and the jump to the first cell, so the hand does not appear at
    // its old place.
    if (renderer) renderer->SetEnabled(true);
    while (true) {
        if (slots.empty()) {
            Hide();
            co_return;
        }
        if (const Ref<Slot>& first = Slot::HasSlot(slots.front())) Owner().SetPosition(first->Position());
        for (std::size_t next = 1; next < slots.size(); ++next) co_await MoveTo(slots[next]);
        if (loopingMode == LoopingMode::PingPong && slots.size() >= 2) {
            // Walks back from the last cell but one: three cells give 1, 2, then 1, 0. The next
            // round's jump to cell 0 then moves nothing, whereas `Loop` jumps there from the last
            // cell.
            for (std::size_t back = slots.size() - 1; back-- > 0;) co_await MoveTo(slots[back]);
        } else if (loopingMode == LoopingMode::Circle) {
            co_await MoveTo(slots.front());
        }
        // With a single cell no move may wait at all; without this frame the loop would then spin
        // forever.
        co_await NextFrame();
    }
}

Routine DialogueHelper::MoveTo(int2 cell) {
    const Ref<Slot>& slot = Slot::HasSlot(cell);
    // A cell without a slot is skipped, and the hand goes on from where it stands.
    if (!slot) co_return;
    const Vec2 target = slot->Position();
    constexpr float arrived = 1e-4f;
    while (Distance(Owner().Position(), target) > arrived) {
        Owner().SetPosition(MoveTowards(Owner().Position(), target, speed * Time::Delta()));
        co_await NextFrame();
    }
    Owner().SetPosition(target);
}

Routine DialogueHelper::AutoHide() {
    const auto movesLeft = [] { return SessionInfo::current ? SessionInfo::current->GetMovesCount() : 0; };
    const int moves = movesLeft();
    // Any change ends the wait, not just a spent move; a session that goes away with moves left
    // counts as a change to 0.
    co_await While([&] { return movesLeft() == moves; });
    Hide();
}
