#include "level_screen/character_in_game.h"

#include <algorithm>
#include <array>

#include "board/field_assistant.h"
#include "board/slot.h"
#include "core/audio/sound_manager.h"
#include "core/content/object_tag.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/glide.h"
#include "engine/base/random.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/particles.h"
#include "engine/ui/rect.h"
#include "level_screen/game_camera.h"
#include "level_screen/tutorial/dialogue.h"
#include "rules/session/session_info.h"

namespace {

constexpr std::array calmIdles{"idle", "Nomal_EyesMove", "Nomal_Yawn"};

// Seconds.
constexpr float beforeJumpingOut = 1;
constexpr float jumpTime = 0.15f;
constexpr float earTips = 0.85f;  // share of the box above its middle

constexpr SortingLayerAndOrder overDialogue{SortingLayer::UI, 210};
constexpr SortingLayerAndOrder besideBoard{SortingLayer::Default, 2};

bool Worried() {
    SessionInfo* level = SessionInfo::current.get();
    return (level != nullptr) && level->GetMovesCount() <= CharacterInGame::fewMoves && !level->IsCompleteTarget();
}

}  // namespace

void CharacterInGame::Fields(FieldList& fields) {
    fields("character", character)("hammerPS", hammerPS)("perchOffset", perchOffset);
}

void CharacterInGame::OnLateUpdate() {
    // The board's cells and the screen share one world, so the fennec follows the board wherever the camera puts it.
    Ref<Slot> perch;
    for (const Ref<Slot>& slot : *Slot::allActive)
        if (!perch || slot->x() < perch->x() || (slot->x() == perch->x() && slot->y() > perch->y())) perch = slot;
    if (!perch) return;
    Vec2 place = perch->Position() + perchOffset;
    // While the camera glides to another window of a deep board, the new corner is still on its way.
    if (GameCamera::main && SessionInfo::current)
        place.y +=
            GameCamera::main->ShownArea().min.y - FieldAssistant::CellBox(SessionInfo::current->activeArea).min.y;
    Owner().SetPosition(place);
    // A board as wide as a narrow screen leaves no room beside its corner: the fennec steps in until it is all in view.
    const float outside = Camera::MainView().min.x - Rect::Of(Owner()).WorldBox().min.x;
    if (outside > 0) Owner().SetPosition({place.x + outside, place.y});
    FitUnderTheTopBar();
}

void CharacterInGame::FitUnderTheTopBar() {
    // Where the top bar comes down (a banner above it pushes it), the fennec is drawn smaller rather than have its
    // ears cut by the moves.
    const Ref<SceneObject> bar = ObjectTag::GetFirst("MascotCeiling");
    if (!bar) return;
    const Box plate = Rect::Of(*bar).WorldBox();
    // While the top bar is still folded away, there is nothing to measure by.
    if (plate.Size().y <= 0) return;
    const float ceiling = plate.min.y;
    const float scale = Owner().LocalScale().x;
    if (scale <= 0) return;
    const Box box = Rect::Of(Owner()).WorldBox();
    // From its middle to the tips of its ears, unscaled: they stand a little below the top of its box.
    const float above = earTips * (box.max.y - Owner().Position().y) / scale;
    if (above <= 0) return;
    const float room = (ceiling - Owner().Position().y) / above;
    Owner().SetLocalScale(std::clamp(room, smallestScale, 1.0f));
}

void CharacterInGame::OnEnable() {
    // While its bigger self speaks in the lesson, the fennec waves and steps out of sight, and comes back after.
    Dialogue::onShown->Add(*this, [this] {
        Layer(true);
        jump.Stop();
        jump = StartRoutine(StepAway());
    });
    Dialogue::onComplete->Add(*this, [this] {
        Layer(false);
        if (!character || !Owner().ActiveInTree()) return;
        jump.Stop();
        StartRoutine(DoJumpIn());
    });
}

void CharacterInGame::OnDisable() {
    Dialogue::onShown->Remove(*this);
    Dialogue::onComplete->Remove(*this);
}

void CharacterInGame::Layer(bool over) {
    if (const auto group = GetComponent<SortingGroup>()) group->sorting = over ? overDialogue : besideBoard;
}

void CharacterInGame::OnLevelCreated() {
    // A level left in the middle of the celebration leaves the fennec up in the air.
    jump.Stop();
    if (character) character->Owner().SetLocalPosition({character->Owner().LocalPosition().x, restingY});
    Layer(false);
    StartIdle();
}

void CharacterInGame::OnLevelStarted() {
    React("Hi");
}

void CharacterInGame::OnBoosterUsed(ItemID item) {
    switch (item) {
        case ItemID::extramoves:
            React("B_Move");
            break;
        case ItemID::glove:
            if (hammerPS) hammerPS->Play();
            React("B_Hammer");
            break;
        case ItemID::firework:
        case ItemID::crossbomb:
            React("B_Bomb");
            break;
        default:
            break;
    }
}

void CharacterInGame::OnFeedbackShown() {
    React("Hit");
}

void CharacterInGame::OnLevelFailed() {
    StopIdle();
    StartRoutine(PlayCharacterAnimationOnce("Fail", [this] { Plays("Fail_idle", true); }));
}

Routine CharacterInGame::DoJumpOut() {
    ostrel::SoundManager::Shot("TargetIsReached/ombrel1");
    StartRoutine(PlayCharacterAnimationOnce("B_Hammer", {}));
    co_await Seconds(beforeJumpingOut);
    if (!character) co_return;
    const Ref<SceneObject> figure = &character->Owner();
    jump = StartRoutine(GlideTo(figure, {figure->LocalPosition().x, outOfViewY}, jumpTime, Ease::InSine));
    co_await jump;
}

// Not const: it moves the fennec out of sight, though the check sees only that the figure is reached through a
// pointer.
// NOLINTNEXTLINE(readability-make-member-function-const)
Routine CharacterInGame::StepAway() {
    co_await Seconds(beforeSteppingAway);
    if (!character) co_return;
    const Ref<SceneObject> figure = &character->Owner();
    co_await GlideTo(figure, {figure->LocalPosition().x, outOfViewY}, jumpTime, Ease::InSine);
}

Routine CharacterInGame::DoJumpIn() {
    if (!character) co_return;
    const Ref<SceneObject> figure = &character->Owner();
    jump = StartRoutine(GlideTo(figure, {figure->LocalPosition().x, restingY}, jumpTime, Ease::OutSine));
    co_await jump;
    StopIdle();
    Plays("idle", true);
}

std::string CharacterInGame::Playing() const {
    return character && character->IsPlaying() ? std::string(character->Current().Name()) : std::string();
}

void CharacterInGame::React(const std::string& name) {
    // A reaction cut short by another leaves the idling to the later one.
    StartRoutine(PlayCharacterAnimationOnce(name, [this] {
        if (!character || !character->IsPlaying()) StartIdle();
    }));
}

void CharacterInGame::StartIdle() {
    StopIdle();
    idle = StartRoutine(RandomIdleAnimation());
}

void CharacterInGame::StopIdle() {
    idle.Stop();
}

bool CharacterInGame::Plays(const std::string& name, bool loop) const {
    // A figure that lacks the animation stays as it is.
    return character && character->Find(name) && character->Play(name, loop);
}

Routine CharacterInGame::PlayCharacterAnimationOnce(std::string name, std::function<void()> end) {
    StopIdle();
    if (Plays(name, false)) co_await character->Finished();
    if (end) end();
}

Routine CharacterInGame::RandomIdleAnimation() {
    if (!character) co_return;
    const std::string name = Worried() ? "Anxiety" : calmIdles.at(Random::Range(0, static_cast<int>(calmIdles.size())));
    if (Plays(name, false))
        co_await character->Finished();
    else
        co_await NextFrame();
    // Started anew rather than looped, so that the next pick sees the moves left then.
    idle = StartRoutine(RandomIdleAnimation());
}
