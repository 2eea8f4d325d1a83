/*
 * Turns a named praise into points and a short animation, and times the warning about low moves. A
 * praise is announced first, then looked up in the current rule, and its bonus goes either to the
 * live instance or straight to the session.
 */
#include "level_screen/feedback.h"

#include "core/audio/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"

namespace {

// Seconds of the warning: both sounds at once, the second again, and then it goes.
constexpr float warningRepeat = 1.3f;
constexpr float warningTail = 0.3f;

}  // namespace

void Feedback::Fields(FieldList& fields) {
    fields("text", text);
}

void Feedback::OnCreate() {
    animation = GetComponent<ClipPlayer>();
}

void Feedback::OnEnable() {
    if (const auto group = GetComponent<CanvasGroup>()) group->opacity = 0;
    text->text.clear();
}

void Feedback::Play(std::string_view name) {
    OnPlayFeedback->Invoke(std::string(name));
    const Ref<LevelRule> rule = LevelRule::Current();
    const ScoreBonus* bonus = rule ? rule->FindScoreBonus(name) : nullptr;
    if (!bonus) return;
    // The points do not depend on the display: without an active instance they are added directly.
    if (main && main->IsActiveAndEnabled())
        main->StartRoutine(main->Playing(*bonus));
    else if (SessionInfo::current)
        SessionInfo::current->AddScorePoint(bonus->score);
}

Routine Feedback::Playing(ScoreBonus bonus) {
    Owner().SetLocalScale(1);
    // Comes before the check for a running animation, or a praise that overlaps another would lose
    // its points.
    SessionInfo::current->AddScorePoint(bonus.score);
    if (animation->IsPlaying()) co_return;
    text->text = bonus.text;
    ostrel::SoundManager::Shot("Effect/Effect_Feedback");
    animation->Play();
    co_await animation->Finished();
    // Hidden by scale rather than deactivated, so the instance stays active and can start the next
    // praise's routine.
    Owner().SetLocalScale(0);
}

void MoveCountWarnningEffect::Fields(FieldList& fields) {
    fields("appearAudio", appearAudio)("count5Aduio", count5Aduio);
}

void MoveCountWarnningEffect::Play() {
    IsStarted = true;
    StartRoutine(Logic());
}

Routine MoveCountWarnningEffect::Logic() {
    ostrel::SoundManager::Shot(count5Aduio);
    ostrel::SoundManager::Shot(appearAudio);
    co_await Seconds(warningRepeat);
    ostrel::SoundManager::Shot(appearAudio);
    co_await Seconds(warningTail);
    // Comes 1.6 seconds after the start; the next activation then runs OnEnable and plays the
    // warning again.
    Owner().SetActive(false);
}
