/*
 * Implements two goals that watch the session instead of counting items: a countdown and a score
 * target. The timer's routine starts in SetInfo, lowers the time while the session is playing, and
 * leaves its loop on failure or once all other goals are met. On failure it waits for the rule to
 * be idle and then requests a check of the goals. The star goal keeps no state and works out its
 * answer from the session's score.
 */
#include "rules/goals/timer_goal.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "board/bindings/content_sound.h"
#include "board/contents/slot_content.h"
#include "board/level/xml_reading.h"
#include "core/utils/collections.h"
#include "rules/goals/level_goal_info.h"
#include "rules/goals/target_counter.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

constexpr int starsToReach = 3;

/// The session that this goal belongs to, or null while it is being built or after it.
SessionInfo* SessionOf(const ILevelGoal& goal) {
    SessionInfo* session = SessionInfo::current.get();
    // Membership is tested by address, so a goal not yet in the current session's list, or left
    // over from an earlier one, gets null.
    const auto isThis = [&](const Ref<ILevelGoal>& member) { return member.Get() == &goal; };
    return session && Utils::Contains(session->goals, isThis) ? session : nullptr;
}

}  // namespace

// ---- TimerGoal

std::string TimerGoal::TimerFormat(int seconds) {
    // Negative times show as "0:00"; 65 seconds give "1:05", with the seconds padded to two
    // digits.
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void TimerGoal::SetInfo(const LevelGoalInfo& info, SessionInfo&) {
    time = info[timer_parameter].Int();
    StartRoutine(Logic());
}

bool TimerGoal::IsComplete() {
    if (complete) return true;
    const SessionInfo* session = SessionOf(*this);
    if (!session) return false;
    complete = std::ranges::all_of(session->goals, [this](const Ref<ILevelGoal>& goal) {
        // Skips empty entries and the timer itself, which would otherwise recurse without end.
        // With no other goal in the list, the timer is complete at the first check.
        return !goal || goal.Get() == this || goal->IsComplete();
    });
    return complete;
}

void TimerGoal::ShowValue(TargetCounter& shown) {
    if (complete)
        shown.Complete();
    else
        shown.ShowValue(TimerFormat(time));
}

std::string TimerGoal::GetTargetText(const LevelDesign&, const LevelGoalInfo& info) const {
    return TimerFormat(info[timer_parameter].Int());
}

Routine TimerGoal::Logic() {
    co_await SessionInfo::PlayTime(1);
    // Failure is tested first, so once the time is at 0 the loop ends without asking the other
    // goals again.
    while (!IsFailed() && !IsComplete()) {
        const SessionInfo* session = SessionOf(*this);
        if (session && session->isPlaying) {
            --time;
            // The time is already lowered here, so with a limit of 11 the first tick sounds at 10
            // and the last at 0.
            if (time < hurryTime && sound) sound->Play("TickTock");
        }
        ForceUpdateCounters();
        co_await SessionInfo::PlayTime(1);
    }
    if (complete) {
        ForceUpdateCounters();
        co_return;
    }
    time = 0;
    // The loss is found where the loop checks its goals, once the board has come to rest.
    co_await Until([] {
        const Ref<LevelRule> rule = LevelRule::Current();
        // SetMode drops requests made in any other mode, so without this wait the check could be
        // lost.
        return rule && rule->GetMode() == PlayingMode::Wait;
    });
    LevelRule::Current()->SetMode(PlayingMode::TargetChecking);
}

void TimerGoal::Serialize(pugi::xml_node element) const {
    Xml::Set(element, timer_parameter, time);
}

void TimerGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
    info[timer_parameter].SetInt(Xml::Int(element, timer_parameter));
}

// ---- StarsGoal

bool StarsGoal::IsComplete() {
    const SessionInfo* session = SessionOf(*this);
    // Compares the score itself, not the star count; without a session the goal is unmet.
    return (session != nullptr) && session->GetScore() >= session->design.thirdStarScore;
}

void StarsGoal::ShowValue(TargetCounter& shown) {
    if (IsComplete()) {
        shown.Complete();
        return;
    }
    const SessionInfo* session = SessionOf(*this);
    // One star earned shows "2". Until play begins the full 3 is shown.
    shown.ShowValue(
        std::to_string(session && session->isPlaying ? starsToReach - session->GetStarCount() : starsToReach));
}

int StarsGoal::GetAssess(Slot& slot) {
    int worth = 0;
    // Contents that cannot be destroyed add nothing, so a slot holding only those is worth 0.
    for (const Ref<ISlotContent>& content : slot.Content())
        if (const IDestroyable* destroyable = content->destroyable()) worth += destroyable->destroyReward();
    return worth;
}

Event<>* StarsGoal::GetControlEvent() {
    return &Project::onReachedTheStar;
}

std::string StarsGoal::GetTargetText(const LevelDesign&, const LevelGoalInfo&) const {
    return std::to_string(starsToReach);
}

void StarsGoal::Serialize(pugi::xml_node /*element*/) const {}

void StarsGoal::Deserialize(pugi::xml_node /*element*/, LevelGoalInfo& /*info*/) const {}
