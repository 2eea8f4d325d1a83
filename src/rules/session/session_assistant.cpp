/*
 * Holds the current session's life from start to exit. `StartSession` makes a session current and
 * runs its rule; `AbandonLevel` tells the listeners, clears the field and records an unfinished
 * play as escaped. Next and restart both go through `PlayLevelRoutine`, which has `LevelAssistant`
 * fetch the design afresh. The template lists gathered on creation also serve the debug actions.
 */
#include "rules/session/session_assistant.h"

#include "board/contents/chip.h"
#include "board/field_assistant.h"
#include "core/audio/audio_assistant.h"
#include "core/random/picks.h"
#include "engine/data/fields.h"
#include "rules/host/level_host.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_info.h"

namespace {

// The rule is tested first; wherever there is a current rule, a current session is taken for
// granted.
bool IsPlaying() {
    return LevelRule::Current() && SessionInfo::current->isPlaying;
}

void CompleteTheLevel() {
    // Acts only while the rule is waiting, so a move that is still being worked out is not cut
    // short.
    if (!IsPlaying() || LevelRule::Current()->GetMode() != PlayingMode::Wait) return;
    SessionInfo::current->ReachTheThiedStar();
    LevelRule::Current()->Complete();
}

void FailTheLevel() {
    if (IsPlaying()) LevelRule::Current()->Fail();
}

void AddABomb() {
    const auto bombs =
        Utils::Where(SessionAssistant::main->chipTemplates, [](const Ref<IChip>& chip) { return chip.Is<IBomb>(); });
    // The list is tested before the pick, as there may be no bomb among the chip templates.
    if (IsPlaying() && !bombs.empty()) FieldAssistant::main->Add(Utils::GetRandom(bombs));
}

}  // namespace

void SessionAssistant::Fields(FieldList& fields) {
    fields("save_sessions", save_sessions);
}

void SessionAssistant::OnCreate() {
    chipTemplates = Content::GetTemplateList<IChip>();
    blockTemplates = Content::GetTemplateList<IBlock>();
    modifierTemplates = Content::GetTemplateList<ISlotModifier>();
    rules = Content::GetTemplateList<LevelRule>();
}

void SessionAssistant::OnDestroy() {
    // Live objects go before the session that they may still refer to.
    ILiveContent::KillEverything();
    SessionInfo::current = nullptr;
}

void SessionAssistant::StartSession(std::shared_ptr<SessionInfo> session) {
    // Routines left from the previous session must not run on into the new one.
    StopAllRoutines();
    SessionInfo::current = session ? std::move(session) : std::make_shared<SessionInfo>(LevelDesign::selected->value());
    // A session has no rule once its field has been removed, and then there is nothing to run.
    if (SessionInfo::current->rule) SessionInfo::current->rule->Run();
}

void SessionAssistant::StartSession(const LevelDesign& design) {
    StartSession(std::make_shared<SessionInfo>(design));
}

// The order matters: listeners hear of the end while the field still stands, and `ClearDelegates`
// comes after both events, or nobody would be told. Without a session the first steps still run.
void SessionAssistant::AbandonLevel() {
    Project::onLevelClose();
    Project::onLevelEnd();
    FieldAssistant::main->RemoveField();
    Project::ClearDelegates();
    if (!SessionInfo::current) return;
    // A play that is over already, won or lost, is not counted a second time when its screen is left.
    if (!SessionInfo::current->outcome) SessionInfo::current->Conclude(PlayOutcome::Escaped);
    SessionInfo::current->isPlaying = false;
}

void SessionAssistant::Quit() {
    StopAllRoutines();
    AbandonLevel();
    LevelHost::Get().pages->ShowPage("LevelList");
}

void SessionAssistant::PlayNextLevel() {
    const std::optional<LevelDesign>& selected = LevelDesign::selected;
    // Ignored while pages are animating, so a second press does not start another level. Past the
    // last level, `SelectDesign` shows its own page.
    if (selected && !LevelHost::Get().pages->IsAnimating()) StartRoutine(PlayLevelRoutine(selected->number + 1));
}

void SessionAssistant::RestartLevel() {
    // Goes by the number, because the session's own design has been used up: its moves have been
    // counted down.
    if (SessionInfo::current) StartRoutine(PlayLevelRoutine(SessionInfo::current->level()));
}

void SessionAssistant::Continue() {
    LevelHost::Get().pages->ShowPage("Field");
}

// Shows the list page before selecting, so that a page shown by `SelectDesign` comes after it.
Routine SessionAssistant::PlayLevelRoutine(int level) {
    LevelHost::Get().pages->ShowPage("LevelList");
    LevelAssistant::SelectDesign(level);
    co_return;
}

void SessionAssistant::OnShowPage(bool wantsSoundTrack) {
    const Ref<LevelRule> rule = LevelRule::Current();
    if (wantsSoundTrack && rule && !rule->soundTrack.empty()) AudioAssistant::main->PlayMusic(rule->soundTrack);
}

std::vector<SessionAssistant::DebugAction> SessionAssistant::DebugActions() {
    return {{"Complete the level", CompleteTheLevel}, {"Fail the level", FailTheLevel}, {"Add a bomb", AddABomb}};
}
