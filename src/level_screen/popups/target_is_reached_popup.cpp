/*
 * Plays the scene for a level whose goals are met, as timed coroutines that run side by side. Show
 * waits, starts the character's drop and launches the text, the firework and the exit, whose
 * delays all count from that moment and not from the opening. `completed` is cleared in OnEnable
 * and set as the last step of the exit.
 */
#include "level_screen/popups/target_is_reached_popup.h"

#include "board/effects/effect.h"
#include "core/audio/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "rules/session/session_info.h"
#include "services/analytics/analytics_manager.h"

namespace {

// Seconds, each from the step before.
constexpr float beforeShadow = 1.15f;
constexpr float beforeFirstVoice = 0.3f;
constexpr float beforeSecondVoice = 0.8f;
// With the first wait of 1.15 seconds, the firework comes 2.31 seconds into Show, the exit begins
// at 3.15 and `completed` is set at about 4.23.
constexpr float beforeFirework = 1.16f;
constexpr float beforeMoveOut = 2;
constexpr float jumpTime = 1.083f;

constexpr Vec2 dropStart{0, -610};
constexpr Vec2 fireworkPlace{3.2f, 3.06f};  // world units

}  // namespace

void TargetIsReachedPopup::Fields(FieldList& fields) {
    fields("ombrelAnim", ombrelAnim)("shadowAnim", shadowAnim)("fireworkEffect", fireworkEffect);
    fields("clearAnim", clearAnim)("showClearTextTime", showClearTextTime);
}

void TargetIsReachedPopup::OnEnable() {
    completed = false;
    ombrelAnim->Owner().SetActive(false);
    clearAnim->Owner().SetActive(false);
    if (SessionInfo::current)
        AnalyticsManager::LogLevelTargetIsReachedEvent(SessionInfo::current->level(),
                                                       SessionInfo::current->GetMovesCount());
    BasePopup::OnEnable();
}

Routine TargetIsReachedPopup::Show() {
    co_await Seconds(beforeShadow);
    shadowAnim->Play("TargetIsReached_Shadow_FadeIn");
    SceneObject& fennec = ombrelAnim->Owner();
    fennec.SetActive(true);
    // Applies the clip's first pose before the start place is set, so that the place wins over a
    // position in that pose.
    ombrelAnim->Sample("Drop", 0);
    fennec.SetLocalPosition(dropStart);
    StartRoutine(PlayClearText());
    StartRoutine(PlayFireworkEffect());
    StartRoutine(PlayCharacterMoveOut());
    ombrelAnim->Play("Drop");
    co_await Seconds(beforeFirstVoice);
    ostrel::SoundManager::Shot("TargetIsReached/ombrel2");
    co_await Seconds(beforeSecondVoice);
    // Comes 0.3 + 0.8 = 1.1 seconds after the drop begins.
    ostrel::SoundManager::Shot("TargetIsReached/ombrel3");
}

Routine TargetIsReachedPopup::PlayClearText() const {
    co_await Seconds(showClearTextTime);
    clearAnim->Owner().SetActive(true);
    clearAnim->Play("appear");
    // Follows when "appear" ends, so no time for it is needed here.
    clearAnim->Queue("disappear");
}

Routine TargetIsReachedPopup::PlayFireworkEffect() const {
    co_await Seconds(beforeFirework);
    if (!fireworkEffect) co_return;
    const Ref<IEffect> firework = IEffect::Emit(fireworkEffect, fireworkPlace);
    // Without a parent, the firework does not go when the popup is hidden.
    firework->Owner().SetParent({});
    firework->Owner().SetActive(true);
    firework->Play();
}

Routine TargetIsReachedPopup::PlayCharacterMoveOut() {
    co_await Seconds(beforeMoveOut);
    shadowAnim->Play("TargetIsReached_Shadow_FadeOut");
    ombrelAnim->Play("Jump");
    co_await Seconds(jumpTime);
    completed = true;
}
