/*
 * Runs the level screen without the full game around it. On creation it registers itself as the
 * level flow, gives the level host its page and record adapters, and adds the managers to its own
 * object. Starting a level resets the pages, listens for the board's creation and selects the
 * design; when the board reports back, the loading flag falls and the popups before the first move
 * begin. Leaving or restarting goes through SessionAssistant.
 */
#include "level_screen/stand_in/level_flow_stand_in.h"

#include "board/level/level_manager.h"
#include "engine/base/time.h"
#include "engine/prefs/prefs.h"
#include "level_screen/game_scene.h"
#include "level_screen/pre_level_chain.h"
#include "rules/host/level_host.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

constexpr float beforeGoalPreview = 0.1f;  // seconds

class Pages final : public IPages {
    void ShowPage(std::string_view name) override {
        if (UIAssistant::main) UIAssistant::main->ShowPage(name);
    }
    bool IsAnimating() const override { return *CPanel::uiAnimation > 0; }
};

/// The plays, kept in the player's profile.
class ProfileRecord final : public IPlayRecord {
    void Record(int level, PlayOutcome outcome, int score) override {
        CurrentUser& user = *CurrentUser::main;
        ++user.sessionCount;
        user.UpdateLevelStatistic(level, [outcome, score](User::LevelStatistic& kept) {
            // The kept numbers are turned into a PlayStatistic so that its Count applies the
            // outcome, and are then copied back one by one. A number added to the statistic has to
            // be added here and in Of.
            PlayStatistic counted = Of(kept);
            counted.Count(outcome, score);
            kept.bestScore = counted.bestScore;
            kept.totalCount = counted.totalCount;
            kept.successedCount = counted.successedCount;
            kept.failedCount = counted.failedCount;
            kept.escapedCount = counted.escapedCount;
        });
        user.Save();
    }
    PlayStatistic Statistic(int level) override {
        const User::LevelStatistic* kept = CurrentUser::main->sessions.find(level);
        // A level without an entry yields a default statistic and creates no entry.
        return kept ? Of(*kept) : PlayStatistic{};
    }
    int SessionCount() const override { return CurrentUser::main->sessionCount; }

    static PlayStatistic Of(const User::LevelStatistic& kept) {
        // The values are matched by position, so their order has to follow that of PlayStatistic.
        return {kept.bestScore, kept.totalCount, kept.successedCount, kept.failedCount, kept.escapedCount};
    }
};

}  // namespace

void LevelFlowStandIn::OnCreate() {
    ILevelFlow::Register(*this);
    LevelHost::Get().pages = std::make_unique<Pages>();
    LevelHost::Get().record = std::make_unique<ProfileRecord>();
    Player::Instance = Owner().AddComponent<Player>();
    AdManager::Instance = Owner().AddComponent<AdManager>();
    LevelManager::Instance = Owner().AddComponent<LevelManager>();
    // Started last, when the player, advert and level managers are all in place.
    StartRoutine(LevelManager::Instance->Initialize());
}

void LevelFlowStandIn::StartLevel(int levelNum) {
    // A number that the level manager does not know is ignored, as is any call before the manager
    // exists.
    if (LevelManager::Instance && LevelManager::Instance->Exist(levelNum))
        StartLevel(LevelManager::Instance->GetDesign(levelNum));
}

void LevelFlowStandIn::StartLevel(const LevelDesign& design) {
    // While one level loads, further starts are dropped. The flag falls in OnLevelCreated,
    // RestartLevel and BackToMain.
    if (std::exchange(isLoadingLevel, true)) return;
    // Clearing has to come before the Add below, or it could take away the listener just added.
    Project::ClearDelegates();
    CPanel::uiAnimation = -1;
    Project::onLevelCreate.Add(*this, &LevelFlowStandIn::OnLevelCreated);
    UIAssistant::main->HideAll();
    UIAssistant::main->CleanHistory();
    LevelAssistant::SelectDesign(design);
}

void LevelFlowStandIn::RestartLevel() {
    if (!SessionInfo::current) return;
    // Read before the level is abandoned, since the session may be gone afterwards.
    const int level = SessionInfo::current->level();
    // StartLevel would refuse the restart if a load were still marked as under way.
    isLoadingLevel = false;
    SessionAssistant::main->AbandonLevel();
    StartLevel(level);
}

void LevelFlowStandIn::BackToMain() {
    isLoadingLevel = false;
    SessionAssistant::main->Quit();
}

void LevelFlowStandIn::ShowFullScreenAd(int limitedLevel) {
    // The interval starts again at every call that passes it, whether or not an advert then shows.
    if (Time::Now() - recordGameTime <= advertInterval) return;
    // As the record starts at 0, no advert comes in the first 100 seconds of game time. A later
    // call at 130 s passes and moves the next chance beyond 230 s.
    recordGameTime = Time::Now();
    const bool advertsAreOn = Prefs::GetInt("ad_available", 1) == 1;
    // Outside a session the level counts as 0, which falls short of any positive limit.
    const int level = SessionInfo::current ? SessionInfo::current->level() : 0;
    if (advertsAreOn && level >= limitedLevel && AdManager::Instance) AdManager::Instance->ShowInterstitialAd();
}

void LevelFlowStandIn::OnLevelCreated() {
    isLoadingLevel = false;
    failCount = 0;
    if (GameScene::Instance) GameScene::Instance->Initialize();
    StartRoutine(OnLevelEnter());
}

Routine LevelFlowStandIn::OnLevelEnter() {
    co_await NextFrame();
    co_await Seconds(beforeGoalPreview);
    // Each entry takes the next number and its chain keeps a copy. If chain 4 is still waiting
    // when another entry makes the count 5, its next check finds 4 != 5 and it stops, leaving the
    // popups to chain 5.
    const int chain = ++levelEntries;
    if (SessionInfo::current)
        co_await PreLevelChain(SessionInfo::current->level(), [this, chain] { return chain != levelEntries; });
}
