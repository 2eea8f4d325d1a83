/*
 * Carries the player between the map and the levels behind a screen transition. StartLevel raises
 * isLoadingLevel and subscribes to the Project events, then EnterLevel selects the design under
 * the cover; from there OnLevelCreated or CancelLevelStart lowers the flag and uncovers the
 * screen. While the flag is up further starts are dropped, so a path that ends or abandons a load
 * has to lower it. levelEnter holds the popups that precede a level, and a new start or the way
 * home stops them. The remaining handlers answer events of the level with effects, analytics and
 * the shop.
 */
#include "shell/flow/game_controller.h"

#include <exception>

#include "board/contents/slot_content.h"
#include "board/effects/effect.h"
#include "board/field_assistant.h"
#include "board/item_color.h"
#include "board/level/level_manager.h"
#include "core/content/object_tag.h"
#include "core/screen_effects/effect_controller.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/data/templates.h"
#include "engine/ui/rect.h"
#include "level_screen/boosters/booster_overlay.h"
#include "level_screen/game_scene.h"
#include "level_screen/pre_level_chain.h"
#include "level_screen/score_bar.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/debug/debug_panel.h"
#include "services/shop/shop.h"
#include "shell/app/app_manager.h"
#include "shell/flow/shell_host.h"
#include "shell/map/home_scene.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"

namespace {

constexpr const char* transition = "TransitionEffect";
constexpr double advertInterval = 100;  // seconds of game time
constexpr float pauseBeforePopups = 0.1f;
constexpr float coverTime = 0.5f;

Ref<BaseEffect> Transition() {
    return EffectController::Instance ? EffectController::Instance->GetObject(transition) : Ref<BaseEffect>{};
}

// Without a controller or a transition effect the callback runs at once, inside this call, so
// callers set their own state before calling Cover.
void Cover(std::function<void()> behindTheCover) {
    if (EffectController::Instance && Transition())
        EffectController::Instance->Show(transition, std::move(behindTheCover));
    else
        behindTheCover();
}

}  // namespace

void GameController::Fields(FieldList& fields) {
    fields("homeScene", homeScene)("gameScene", gameScene)("uiContainer", uiContainer)("moveCounter", moveCounter);
    fields("combineHighLightEffect", combineHighLightEffect)("bombAwakeEffect", bombAwakeEffect);
    fields("jamAwakeEffect", jamAwakeEffect)("starReachedEffect", starReachedEffect);
}

void GameController::OnCreate() {
    InstallShellHost();
    // Pages tagged for it play the level's own music.
    UIAssistant::onShowPage->Add(*this, [](const UIAssistant::Page& page) {
        if (SessionAssistant::main) SessionAssistant::main->OnShowPage(page.HasTag("SOUNDTRACK"));
    });
    for (const SessionAssistant::DebugAction& action : SessionAssistant::DebugActions())
        DebugPanel::AddDelegate(action.name, action.run);
    // Initialized lasts for the whole run, so a controller created later in it does not load the
    // panels again.
    if (!*Initialized) StartRoutine(AsyncLoadTemplates());
}

Routine GameController::AsyncLoadTemplates() {
    for (const std::string& group : panelGroups) {
        // One group comes in per frame, which spreads the cost of instantiating them.
        co_await NextFrame();
        const Ref<SceneObject> panels = Instantiate(Templates::Get(group), Ref(&uiContainer->Owner()));
        panels->SetActive(true);
        Rect::Of(*panels).FillParent();
        panels->SetLocalScale(1);
    }
    UIAssistant::main->ArraysConvertation();

    co_await Until([] { return *AppManager::Initialized; });
    Initialized = true;
    OnInitialaized();
}

void GameController::OnInitialaized() {
    if (Player::Instance->GetLatestLevelNumber() > 0) {
        if (homeScene) homeScene->Owner().SetActive(true);
    } else if (LevelManager::Instance->Exist(1)) {
        StartLevel(1);
    }
}

void GameController::StartLevel(int levelNum) {
    if (LevelManager::Instance && LevelManager::Instance->Exist(levelNum)) {
        StartLevel(LevelManager::Instance->GetDesign(levelNum));
        return;
    }
    if (isLoadingLevel) return;
    Log::Warning("There is no level {}", levelNum);
    // The flag guards this way out too: it stays up until CancelLevelStart runs behind the cover,
    // so repeated requests do not stack transitions.
    isLoadingLevel = true;
    Cover([self = Ref(this)] {
        if (self) self->CancelLevelStart("MoreLevels");
    });
}

void GameController::StartLevel(const LevelDesign& design) {
    if (isLoadingLevel) return;
    isLoadingLevel = true;
    levelEnter.Stop();

    // Each start subscribes anew, so the handlers of the previous start are cleared first;
    // otherwise they would pile up and answer one event several times.
    Project::ClearDelegates();
    // A value of -1 counts as no animation for BackToMapButton and ShellPages, which take only
    // values above 0 as running.
    CPanel::uiAnimation = -1;
    Project::onLevelCreate.Add(*this, &GameController::OnLevelCreated);
    Project::onLevelFailed.Add(*this, &GameController::OnLevelFailed);
    Project::onReachedTheStar.Add(*this, &GameController::OnTheStarReached);
    Project::onSceneObjectAccess = [self = Ref(this)](const std::string& target, auto use) {
        if (self) self->OnMoveCounterAccess(target, use);
    };
    Project::onBombCombined = [self = Ref(this)](const std::vector<Ref<ISlotContent>>& contents, Ref<SceneObject>) {
        if (self) self->OnBombCombined(contents);
    };
    Project::onLevelShuffled.Add(*this, &GameController::OnLevelShuffled);
    Project::onInventoryWarned.Add(*this, &GameController::OnInventoryWarned);

    // The design is captured by value, because the callback may run after the caller's reference
    // has gone; the test of the Ref covers a controller that has gone meanwhile.
    Cover([self = Ref(this), design] {
        if (self) self->EnterLevel(design);
    });
    AnalyticsManager::LogCustomEvent("Scene_Level_Enter", design.number);
}

void GameController::EnterLevel(const LevelDesign& design) {
    UIAssistant::main->HideAll(false);
    UIAssistant::main->CleanHistory();
    // A design that throws here is logged and leads to the level list, instead of leaving the flag
    // up and the screen covered.
    try {
        LevelAssistant::SelectDesign(design);
    } catch (const std::exception& failure) {
        Log::Error("Level {} cannot be played: {}", design.number, failure.what());
        CancelLevelStart("LevelList");
        return;
    }
    // Selecting may also end without an exception and still leave no session or no rule, which is
    // handled the same way.
    if (!SessionInfo::current || !SessionInfo::current->rule) {
        Log::Error("Level {} names no rule to play it by", design.number);
        CancelLevelStart("LevelList");
    }
}

void GameController::CancelLevelStart(const std::string& page) {
    isLoadingLevel = false;
    // No level will come, so its subscriptions go; the next StartLevel adds them afresh.
    Project::ClearDelegates();
    UIAssistant::main->ShowPage(page);
    StartRoutine(UncoverScreen());
}

Routine GameController::UncoverScreen() {
    if (const Ref<BaseEffect> effect = Transition())
        co_await effect->TransitionOut();
    else
        co_await NextFrame();
}

void GameController::ClearLevelField() {
    SessionAssistant::main->AbandonLevel();
}

void GameController::RestartLevel() {
    if (!SessionInfo::current) return;
    // Read before the level is abandoned, so the number does not depend on the session outliving
    // that call. The flag is lowered next because StartLevel would otherwise return at once.
    const int level = SessionInfo::current->level();
    isLoadingLevel = false;
    ClearLevelField();
    StartLevel(level);
    AnalyticsManager::LogCustomEvent("Scene_Level_Retry", level);
}

void GameController::BackToMain() {
    StartRoutine(TranslateToMain());
}

Routine GameController::TranslateToMain() {
    isLoadingLevel = false;
    levelEnter.Stop();
    Cover([] { SessionAssistant::main->Quit(); });
    // Cover is not awaited, so this half second gives the transition time to close, and Quit time
    // to run, before the uncovering starts.
    co_await Seconds(coverTime);
    co_await UncoverScreen();
}

void GameController::OnLevelCreated() {
    isLoadingLevel = false;
    FailCount = 0;
    if (gameScene) gameScene->Initialize();
    levelEnter = StartRoutine(OnLevelEnter());
}

Routine GameController::OnLevelEnter() {
    // A new level or the way home stops this routine; a session that ends under the popups stops the chain.
    const auto overtaken = [] { return !SessionInfo::current; };
    co_await UncoverScreen();
    co_await Seconds(pauseBeforePopups);
    // The session may have ended during the two waits, and the next line dereferences it.
    if (overtaken()) co_return;
    co_await PreLevelChain(SessionInfo::current->level(), overtaken);
}

bool GameController::IsAvailableInterstitialAd() {
    // With the last interval begun at 250, a call at 350 is refused, since 100 is not above 100,
    // and one at 351 passes. recordGameTime starts at 0, so nothing passes while the clock reads
    // 100 or less.
    if (Time::Now() - recordGameTime <= advertInterval) return false;
    recordGameTime = Time::Now();
    return true;
}

void GameController::ShowFullScreenAd(int limitedLevel) {
    // The interval is renewed first, so that a refused advert still waits its turn.
    if (!IsAvailableInterstitialAd() || !AppManager::AdAvailable()) return;
    // A level below the limit uses up the interval as well, since the check above has already
    // renewed it.
    if (!SessionInfo::current || SessionInfo::current->level() < limitedLevel) return;
    if (AdManager::Instance) AdManager::Instance->ShowInterstitialAd();
}

void GameController::OnLevelFailed() {
    if (GameScene::Instance) GameScene::Instance->LevelFailed();  // the mascot's reaction
}

void GameController::OnLevelShuffled() {
    if (SessionInfo::current) AnalyticsManager::LogCustomEvent("Level_Shuffle", SessionInfo::current->level());
}

void GameController::OnTheStarReached() const {
    if (!gameScene || !starReachedEffect || !SessionInfo::current) return;
    // The session's current star picks the marker whose position the effect takes; without a
    // marker nothing is emitted.
    const Ref<ScoreStarPlaceholder> marker = gameScene->GetStarPlaceHolder(SessionInfo::current->GetStar());
    if (!marker) return;
    const Ref<IEffect> effect = IEffect::Emit(starReachedEffect, marker->Owner().Position());
    if (!effect) return;
    effect->Owner().SetParent(Ref<SceneObject>{}, true);
    effect->Play();
}

void GameController::OnMoveCounterAccess(const std::string& target,
                                         const std::function<void(Ref<SceneObject>)>& use) const {
    if (!use) return;
    // An unknown target calls nothing, and neither does "BottomDeep" while there is no
    // ExtraMovesEffect.
    if (target == "MovesCounter") use(moveCounter);
    if (target == "BottomDeep" && ExtraMovesEffect::main) use(ExtraMovesEffect::main->BottomDeep());
}

void GameController::OnBombCombined(const std::vector<Ref<ISlotContent>>& contents) const {
    if (!combineHighLightEffect) return;
    for (const Ref<ISlotContent>& content : contents) {
        if (!content) continue;
        const Ref<IEffect> effect = IEffect::Emit(combineHighLightEffect, content->Owner().Position());
        if (!effect) continue;
        if (FieldAssistant::main && FieldAssistant::main->sceneFolder)
            effect->Owner().SetParent(FieldAssistant::main->sceneFolder, true);
        // Only contents with a colour tint their effect; the others leave it as it was emitted.
        if (const IColored* colored = content->colored()) effect->Repaint(colored->color());
        effect->Play();
    }
}

void GameController::OnInventoryWarned() {
    // Too few coins for what the player asked: the shop sells more.
    Shop::Show();
}
