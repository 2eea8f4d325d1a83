/*
 * Shows the remaining amount of each goal and builds the panel that holds these counters. A goal
 * writes text through ShowValue, which compares it with the text already shown and starts the bump
 * when a number went down. Complete ends the display and asks the rule for another matching pass.
 * The label text itself is the stored state, so GetCounterValue parses it back.
 */
#include "rules/goals/target_counter.h"

#include <fmt/core.h>

#include <charconv>

#include "board/bindings/content_animator.h"
#include "board/bindings/set_sprite_color.h"
#include "core/audio/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"

namespace {

// Seconds for which a number that went down is hidden, and in which it then grows back.
constexpr float bumpPause = 0.2f;
constexpr float bumpTime = 0.35f;

// The whole text must be a number: "12" gives 12, while "1:15" stops at the colon and gives
// nothing, as does an empty text.
std::optional<int> NumberIn(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// Runs from 0 to 1 but passes above 1 on the way: progress 0.5 gives about 1.09, and the peak is
// about 1.1.
float EaseOutBack(float progress) {
    constexpr float overshoot = 1.70158f;
    const float left = progress - 1;
    return left * left * ((overshoot + 1) * left + overshoot) + 1;
}

}  // namespace

void TargetCounter::Fields(FieldList& fields) {
    fields("counter", counter)("counterMeshText", counterMeshText)("icon", icon)("nodeTarget", nodeTarget);
}

void TargetCounter::OnCreate() {
    animator = GetComponent<ContentAnimator>();
}

// The goal must not be null when there is an icon. Without a mini sprite the icon keeps its
// picture.
void TargetCounter::SetGoal(const Ref<ILevelGoal>& goal) {
    mode = goal;
    if (icon && goal->miniIconSprite) icon->SetPicture(goal->miniIconSprite);
}

void TargetCounter::ShowValue(const std::string& value) {
    const std::optional<int> before = NumberIn(counter->text);
    const std::optional<int> after = NumberIn(value);
    // Has to run before the text is replaced, since the old number is read from the label. A clock
    // text is no number and so never bumps.
    if (before && after && *after < *before && Owner().ActiveInTree()) CounterChanged();
    SetCounterText(value);
}

void TargetCounter::ShowRemaining(int count) {
    if (count < 1)
        Complete();
    else
        ShowValue(std::to_string(count));
}

void TargetCounter::Complete() {
    SetCounterText("0");
    complete = true;
    for (const Ref<Label>& label : {counter, counterMeshText})
        if (label) label->Owner().SetActive(false);
    if (animator) animator->Play("Complete");
    ostrel::SoundManager::Shot("Goal/Complete");
    // SetMode ignores the request unless the rule is waiting, so a counter completed in mid-move
    // does not disturb the running step.
    if (const Ref<LevelRule> rule = LevelRule::Current()) rule->SetMode(PlayingMode::Matching);
}

void TargetCounter::SetCounterText(const std::string& value) const {
    counter->text = value;
    if (!counterMeshText) return;
    counterMeshText->text.clear();
    // Only digits become glyphs: "12" gives "<sprite=1><sprite=2>", and a colon or minus sign is
    // dropped.
    for (const char digit : value)
        if (digit >= '0' && digit <= '9') counterMeshText->text += fmt::format("<sprite={}>", digit);
}

int TargetCounter::GetCounterValue() const {
    return NumberIn(counter->text).value_or(-1);
}

std::string TargetCounter::ToString() const {
    return fmt::format("{}:{}", mode ? mode->Owner().name : "", GetCounterValue());
}

void TargetCounter::CounterChanged() {
    if (const auto player = GetComponent<ClipPlayer>()) player->Play("TargetCounterChanged");
    ScaleLabels(0);
    // Ends a bump still under way, so that two routines do not set the scale against each other
    // when values drop quickly.
    StopAllRoutines();
    StartRoutine(OnGoalCollected());
}

Routine TargetCounter::OnGoalCollected() {
    co_await Seconds(bumpPause);
    for (float time = Time::Delta(); time < bumpTime; time += Time::Delta()) {
        ScaleLabels(EaseOutBack(time / bumpTime));
        co_await NextFrame();
    }
    // The loop ends before progress reaches 1, where the curve may still be above full size, so
    // the exact scale is set here.
    ScaleLabels(1);
}

void TargetCounter::ScaleLabels(float scale) {
    for (const Ref<Label>& label : {counter, counterMeshText})
        if (label) label->Owner().SetLocalScale(scale);
}

void TargetCounterColor::SetColor(ItemColor next) {
    _color = next;
    SetSpriteColor::SetAll(Owner(), next);
}

std::string TargetCounterColor::ToString() const {
    return fmt::format("{}:{}", EnumName(_color), GetCounterValue());
}

void TargetPanel::Initialize() {
    for (const Ref<SceneObject>& old : Owner().Children()) {
        old->SetActive(false);  // out of the layout at once
        old->Destroy();
    }
    for (const Ref<TargetCounter>& made : EmitCounters()) {
        made->Owner().SetParent(Owner(), false);
        made->Owner().SetLocalPosition(Vec2(0));
        made->Owner().SetLocalScale(1);
    }
}

std::vector<Ref<TargetCounter>> TargetPanel::EmitCounters() {
    std::vector<Ref<TargetCounter>> all;
    for (const Ref<ILevelGoal>& goal : SessionInfo::current->goals) {
        for (const Ref<TargetCounter>& made : goal->GetCurrentCounters(*SessionInfo::current)) {
            goal->SubsribeToUpdate(made);
            all.push_back(made);
        }
        // Comes after all counters of this goal have subscribed, so that the forced update finds
        // them registered.
        goal->ForceUpdateCounters();
    }
    return all;
}
