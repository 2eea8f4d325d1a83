/*
 * Turns a level number or a design into a started session. A number is looked up in `designs` or
 * the catalogue, the result is loaded into `LevelDesign::selected`, and `SessionAssistant` builds
 * the session from there. `LoadLevels` fills `designs` over several frames, and level n is then
 * expected at index n - 1.
 */
#include "rules/session/level_assistant.h"

#include <algorithm>

#include "board/level/level_manager.h"
#include "core/utils/waits.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/prefs/prefs.h"
#include "rules/ai_player.h"
#include "rules/host/level_host.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_assistant.h"
#include "rules/session/session_info.h"

namespace {

/// Seconds of loading between two frames.
constexpr float loadingSlice = 0.2f;

void HandOverToAI() {
    const SessionInfo& session = *SessionInfo::current;
    if (const auto player = AIPlayer::Create(session))
        session.rule->StartRoutine(player->Work(session));
    else
        Log::Info("AI player is not implemented for this kind of levels");
}

}  // namespace

void LevelAssistant::SelectDesign(const LevelDesign& design) {
    // The seed comes first, because the session's colour mask may be drawn from it.
    Project::DrawRandomSeed();
    LevelDesign::selected = design.Load();
    SessionAssistant::main->StartSession();
    // Set after the start, since `StartSession` puts a new session in `current`.
    SessionInfo::current->boosterSelected = true;
}

void LevelAssistant::SelectDesign(int levelNumber) {
    const std::optional<LevelDesign> design = main->GetDesign(levelNumber);
    if (!design) {
        LevelDesign::selected->reset();
        LevelHost::Get().pages->ShowPage("MoreLevels");
        return;
    }
    SelectDesign(*design);
    // So that the list is read once.
    if (levelNumber <= std::ssize(main->designs)) main->designs[levelNumber - 1] = LevelDesign::selected->value();
}

std::optional<LevelDesign> LevelAssistant::GetDesign(int levelNumber) const {
    if (levelNumber >= 1 && levelNumber <= std::ssize(designs)) return designs[levelNumber - 1];
    const auto& catalogue = LevelManager::Instance;
    // The catalogue is asked only while `designs` is empty: with 10 designs loaded, level 11 does
    // not exist, whatever the catalogue holds.
    if (designs.empty() && catalogue && catalogue->Exist(levelNumber)) return catalogue->GetDesign(levelNumber);
    return {};
}

Routine LevelAssistant::LoadLevels() {
    co_await NextFrame();
    DelayedAccess pause(loadingSlice, true);
    std::vector<LevelDesign> loaded;
    for (const std::string& name : Resources::TextNames("Levels")) {
        loaded.push_back(LevelDesign::Preload(Resources::Text("Levels/" + name).value()));
        if (pause.GetAccess()) co_await NextFrame();
    }
    std::ranges::sort(loaded, {}, &LevelDesign::number);
    // Moved in as a whole, so that nobody sees a half-read list during the frames in between.
    designs = std::move(loaded);
    UpdateNumbers();
}

void LevelAssistant::UpdateNumbers() {
    int number = 0;
    // Closes gaps after sorting: files numbered 1, 2 and 5 become levels 1, 2 and 3.
    for (LevelDesign& design : designs) design.number = ++number;
}

void LevelAssistant::TestLevel(int number) {
    // `at` throws for a number outside the list, and the preference then stays.
    LevelDesign::selected = designs.at(number - 1);
    SessionAssistant::main->StartSession(LevelDesign::selected->value());
    Prefs::Delete("TestLevel");
}

void LevelAssistant::RunAI() {
    Project::onLevelStart.Add(*this, HandOverToAI);
    Prefs::Delete("TestLevelAI");
}
