/*
 * Runs the level screen around the board by turning events from the level, its popups and its
 * boosters into label text, effects, analytics and panels. Handlers are attached while the screen
 * is enabled and detached when it is disabled; what takes time runs as a routine started from a
 * handler. The labels are refreshed on each update from the running session, which may be absent,
 * so Running() is checked before use. Bombs and gift icons fly as copies of templates, and without
 * a template the outcome is applied directly. The flags targetsCelebrated, isHintShowing and
 * userClickedHome carry state from one event to a later one.
 */
#include "level_screen/game_scene.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

#include "board/contents/simple_chip.h"
#include "board/effects/collection_effect.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "core/audio/sound_manager.h"
#include "core/random/picks.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "level_screen/boosters/booster_buttons.h"
#include "level_screen/boosters/booster_kinds.h"
#include "level_screen/boosters/booster_overlay.h"
#include "level_screen/boosters/game_item_counter.h"
#include "level_screen/character_in_game.h"
#include "level_screen/feedback.h"
#include "level_screen/game_camera.h"
#include "level_screen/popups/level_start_popup.h"
#include "level_screen/popups/target_is_reached_popup.h"
#include "level_screen/score_bar.h"
#include "level_screen/tutorial/dialogue.h"
#include "rules/goals/target_counter.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "services/analytics/analytics_manager.h"
#include "services/purchases/iap_data.h"
#include "shell/app/app_manager.h"
#include "shell/display/item_counter.h"
#include "shell/flow/game_controller.h"
#include "shell/localization/localization_assistant.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

// Compared for equality in OnPlayingModeChanged, so the warning starts at exactly this count, and
// a count above it arms the warning again.
constexpr int warnedMoves = 5;
constexpr int rewardedMoves = 5;
constexpr std::array sparkledBoosters{ItemID::glove, ItemID::crossbomb, ItemID::firework};

// Seconds.
constexpr float sparkleDelay = 1;
// Follows a button that was handled; boosters that are skipped add no pause.
constexpr float betweenSparkles = 0.15f;
// Also delays the tutorial after a rewarded start, so that the dialogue check waits as long as the
// routine that brings the moves.
constexpr float afterRewardedMoves = 2;
constexpr float beforeUnlockFlight = 0.1f;
constexpr float beforeGoalsAfterGift = 0.5f;

// An empty cell, or one whose chip is already being destroyed, does not count, so a bomb is not
// aimed at a chip on its way out.
bool HoldsPlainChip(const Ref<Slot>& cell) {
    const Ref<IChip> chip = cell->chip();
    return chip && !chip->destroying && chip.Is<SimpleChip>();
}

/// One chosen on its card is the player's own, spent as it lands; any other is a gift.
bool OwnedBomb(const BombDelivery& delivery) {
    // The origin object may be null, as for a bomb with no card behind it; such a bomb counts as a
    // gift.
    return delivery.first && delivery.first->GetComponent<BoosterSelection>();
}

/// The cells that bombs may land on: plain chips. Gifts alone, which are stored on the board as they are won, take
/// the place of chips that no goal waits for, where there are enough: nothing then flies to a goal before the board
/// can be stored with them.
std::vector<Ref<Slot>> LandingCells(const std::vector<BombDelivery>& list) {
    std::vector<Ref<Slot>> cells;
    for (const Ref<Slot>& cell : Slot::allActive->values())
        if (HoldsPlainChip(cell)) cells.push_back(cell);
    // One owned bomb in the list is enough to open the choice to every plain chip; without a
    // session there is nothing to assess the cells by.
    if (!SessionInfo::current || std::ranges::any_of(list, OwnedBomb)) return cells;
    std::vector<Ref<Slot>> unwanted;
    for (const Ref<Slot>& cell : cells)
        if (SessionInfo::current->Assess(*cell) == 0) unwanted.push_back(cell);
    // All or nothing: with 3 gifts and 3 unwanted cells, only those 3 are offered; with 2 unwanted
    // cells among 20, all 20 are, so that no gift lacks a cell because of this preference.
    return unwanted.size() >= list.size() ? unwanted : cells;
}
constexpr float boosterSpacing = 24;     // canvas units, as the bar's grid lays them out
constexpr float boosterRowSpacing = 12;  // between its two rows

// The whole text must be a number: "12" gives 12, while "12a", an empty label or a value too large
// for an int gives nothing. OnUpdate relies on this to skip labels that do not hold a count yet.
std::optional<int> NumberIn(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// A borrowed pointer, null when no session exists. Routines ask again after a wait instead of
// keeping it, since the session may change meanwhile.
SessionInfo* Running() {
    return SessionInfo::current.get();
}

/// Goal flights and homing bombs that are still in the air.
bool SomethingIsFlying() {
    const Ref<LevelRule> rule = LevelRule::Current();
    return rule && (rule->NeedWaitGoal() || rule->NeedWaitJam());
}

}  // namespace

void Heart::Fields(FieldList& fields) {
    fields("number", number)("image", image);
}

// Takes the colour from the image, forces its alpha to 1 and writes it back, so a colour set in
// the data for this component is overwritten.
void Heart::OnCreate() {
    color = image->color;
    color.a = 1;
    image->color = color;
}

void GameScene::Fields(FieldList& fields) {
    fields("fieldCamera", fieldCamera)("characterInGame", characterInGame)("settingBtn", settingBtn)("boosteCounters",
                                                                                                     boosteCounters);
    fields("bootomCanvas", bootomCanvas)("boosterInfo", boosterInfo)("targetPanel", targetPanel);
    fields("scoreText", scoreText)("moveText", moveText)("levelText", levelText);
    fields("starPlaceholders", starPlaceholders)("warningCount5", warningCount5);
    fields("targetIsReachedPopup", targetIsReachedPopup)("boosterEmiter", boosterEmiter)("loadingRoot", loadingRoot);
    fields("bombEmitEffect", bombEmitEffect)("boosters", boosters)("specialGiftReachEffect", specialGiftReachEffect);
    fields("fireworkRings", fireworkRings);
}

void GameScene::OnCreate() {
    Instance = this;
    // Brought to life once, so that it is ready when a booster runs; it puts itself away at once.
    if (boosterInfo) boosterInfo->Owner().SetActive(true);
    if (settingBtn) BindButton(*this, settingBtn->name, &GameScene::BtnSettingClicked);
}

void GameScene::OnEnable() {
    Subscription();
    AppManager::ShowBannerAd();
    if (loadingRoot) loadingRoot->SetLocalScale(1);
}

void GameScene::OnDisable() {
    UnSubscription();
}

// Has to stay matched with UnSubscription: a listener added here and not removed there would still
// be called while the screen is disabled, and enabling adds the handlers again.
void GameScene::Subscription() {
    Project::onLevelCreate.Add(*this, &GameScene::OnLevevlCreated);
    Project::onLevelComplete.Add(*this, &GameScene::OnLevelCompleted);
    Project::onPlayingModeChanged.Add(*this, &GameScene::OnPlayingModeChanged);
    Project::onHitSolution.Add(*this, &GameScene::OnHitSolution);
    Project::onSwapSuccess.Add(*this, &GameScene::OnSwapSuccess);
    // A single function rather than a list of listeners, so it is assigned here and set to null on
    // disabling. It checks its own reference because the call can come after the scene object is
    // gone.
    Project::onMovesBonusBefore = [self = Ref(this)](std::function<void(bool)> proceed) {
        if (self) self->OnMovesBonusBefore(std::move(proceed));
    };
    Project::onSlotAnimationEffect.Add(*this, &GameScene::OnSlotAnimationEffect);
    Project::onHintShown.Add(*this, &GameScene::OnHintShown);
    Project::onCameraShakeEffect.Add(*this, &GameScene::OnCameraShakeEffect);
    LevelStartPopup::OnHidePopup->Add(*this, &GameScene::OnLevelStartPopupHidden);
    Feedback::OnPlayFeedback->Add(*this, &GameScene::OnFeedbackPlayed);
    BoosterSelector::onComplete->Add(*this, &GameScene::EmitBomb);
    FireworkBooster::onClicked->Add(*this, &GameScene::OnFireworkBoosterConsumed);
    SpecialGiftPopup::onSpecialGiftClaim->Add(*this, &GameScene::OnSpecialGiftClaimed);
    BoosterInfoPopup::OnShowPopup->Add(*this, &GameScene::OnBoosterInfoPopupShown);
    BoosterInfoPopup::OnHidePopup->Add(*this, &GameScene::OnBoosterInfoPopupHidden);
    BoosterInfoPopup::OnConsumeItem->Add(*this, &GameScene::OnItemConsumed);
}

void GameScene::UnSubscription() {
    Project::onLevelCreate.Remove(*this);
    Project::onLevelComplete.Remove(*this);
    Project::onPlayingModeChanged.Remove(*this);
    Project::onHitSolution.Remove(*this);
    Project::onSwapSuccess.Remove(*this);
    Project::onMovesBonusBefore = nullptr;
    Project::onSlotAnimationEffect.Remove(*this);
    Project::onHintShown.Remove(*this);
    Project::onCameraShakeEffect.Remove(*this);
    LevelStartPopup::OnHidePopup->Remove(*this);
    Feedback::OnPlayFeedback->Remove(*this);
    BoosterSelector::onComplete->Remove(*this);
    FireworkBooster::onClicked->Remove(*this);
    SpecialGiftPopup::onSpecialGiftClaim->Remove(*this);
    BoosterInfoPopup::OnShowPopup->Remove(*this);
    BoosterInfoPopup::OnHidePopup->Remove(*this);
    BoosterInfoPopup::OnConsumeItem->Remove(*this);
}

void GameScene::Initialize() {
    if (characterInGame) characterInGame->OnLevelCreated();
    if (targetPanel) targetPanel->Initialize();
    // Holds until the next update, which rewrites the title with the localized phrase.
    if (Running()) levelText->text = fmt::format("LEVEL {}", Running()->level());
    isHintShowing = false;
    AppManager::ShowBannerAd();
}

// Empty slots in the list are skipped, and the result is an empty reference when no marker has
// that star, so callers must check it.
Ref<ScoreStarPlaceholder> GameScene::GetStarPlaceHolder(StarType star) const {
    for (const auto& placeholder : starPlaceholders)
        if (placeholder && placeholder->star == star) return placeholder;
    return {};
}

void GameScene::BtnSettingClicked() {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible("Pause", true);
}

// Clears what the previous level may have left: its celebration overlay, the flag that lets
// AllTargetCompleting celebrate just once, and the five-moves warning. The bar is fitted last,
// from the buttons that apply to the new level.
void GameScene::OnLevevlCreated() {
    if (_targetIsReachedPopup) _targetIsReachedPopup->Owner().Destroy();
    _targetIsReachedPopup = {};
    targetsCelebrated = false;
    MoveCountWarnningEffect::IsStarted = false;
    if (warningCount5) warningCount5->SetActive(false);
    if (Running()) AnalyticsManager::LogLevelBeganEvent(Running()->level());
    FitBoosterBar();
}

void GameScene::FitBoosterBar() {
    constexpr float room = 1200;   // canvas units beside the pause button
    constexpr float height = 440;  // canvas units from the screen's foot to just below the board
    constexpr int oneRow = 5;      // more buttons than this stand in two rows, so that each stays large
    int shown = 0;
    float widest = 0;
    for (const auto& button : Owner().GetComponentsInChildren<OV_BoosterButton>(Search::WithInactive)) {
        // Called before the active state is read, so that a change Init makes to it is counted.
        // Inactive buttons are searched too, since one hidden in the last level may be needed now.
        button->Init();
        if (!button->Owner().ActiveSelf()) continue;
        ++shown;
        widest = std::max(widest, Rect::Of(button->Owner()).Size().x);
    }
    for (const auto& button : Owner().GetComponentsInChildren<BoosterButton>(Search::WithInactive)) {
        // Visibility is decided afresh for each level, and the buttons left active are the ones
        // counted.
        button->Owner().SetActive(BoosterPanel::Validate(button->booster));
        if (!button->Owner().ActiveSelf()) continue;
        ++shown;
        widest = std::max(widest, Rect::Of(button->Owner()).Size().x);
    }
    // With no buttons the sums below would give a width of -24 and so a negative scale; the bar is
    // left as it was.
    if (!bootomCanvas || shown == 0) return;
    const int rows = shown > oneRow ? 2 : 1;
    // Rounds up, so that an odd count still fits: 7 buttons make 2 rows and (7 + 1) / 2 = 4
    // columns, while 5 stay in one row of 5.
    const int columns = (shown + rows - 1) / rows;
    if (const auto grid = bootomCanvas->GetComponent<GridLayout>()) grid->columns = columns;
    // Each button is taken as a square with the widest one's side. With 7 buttons of 240 the bar
    // is 4 * 240 + 3 * 24 = 1032 wide and 2 * 240 + 12 = 492 tall.
    const float width = static_cast<float>(columns) * widest + static_cast<float>(columns - 1) * boosterSpacing;
    const float tall = static_cast<float>(rows) * widest + static_cast<float>(rows - 1) * boosterRowSpacing;
    // The tighter limit wins, and the cap of 1 means the bar is not enlarged. For 1032 by 492, the
    // width would allow 1.16 but the height 440 / 492, so the scale is about 0.89.
    bootomCanvas->Owner().SetLocalScale(std::min({1.0f, room / width, height / tall}));
}

void GameScene::OnFireworkBoosterConsumed(Ref<Slot> cell) const {
    // A firework of its own for each use, so that two in a row keep their own centres.
    if (!fireworkRings || !cell || !FieldAssistant::main || !FieldAssistant::main->sceneFolder) return;
    const Ref<SceneObject> rings = Instantiate(*fireworkRings, FieldAssistant::main->sceneFolder);
    const auto effect = rings->GetComponent<BoosterEffect_Rainbow>();
    // Without the effect component nothing here would start or remove the copy, so it is destroyed
    // at once.
    if (!effect) {
        rings->Destroy();
        return;
    }
    // The cell and the clean-up flag are set before Play, so that the effect has both from its
    // start.
    effect->slot = cell;
    effect->destroyOnComplete = true;
    rings->SetPosition(cell->Owner().Position());
    effect->Play();
}

void GameScene::OnBoosterInfoPopupShown() const {
    // The booster bar stays above the darkening, so that a second tap can cancel.
    if (bootomCanvas) bootomCanvas->sorting = {SortingLayer::Popup, 1};
}

// Undoes OnBoosterInfoPopupShown; left in the popup layer, the bar would stay above later popups
// of lower order.
void GameScene::OnBoosterInfoPopupHidden() const {
    if (bootomCanvas) bootomCanvas->sorting = {SortingLayer::UI, 1};
}

void GameScene::OnItemConsumed(ItemID item) const {
    if (characterInGame) characterInGame->OnBoosterUsed(item);
    if (Running()) AnalyticsManager::LogSinkEvent(IAPData::ConvertNameWithItemID(item), Running()->level());
}

void GameScene::OnUpdate() {
    SessionInfo* level = Running();
    if (!level) return;
    // The label still holds the value of the last update, which serves as the memory of what was
    // shown, so both comparisons must come before the texts are rewritten. A label of 120 and a
    // score of 150 pulse once, then the label reads 150.
    if (const auto shown = NumberIn(scoreText->text); shown && *shown < level->GetScore()) Pulse(scoreText);
    // Pulses when a move has been spent, say from 8 to 7, and only while IsCompleteTarget() holds;
    // moves that are added do not pulse.
    if (const auto shown = NumberIn(moveText->text);
        shown && level->GetMovesCount() < *shown && level->IsCompleteTarget())
        Pulse(moveText);

    moveText->text = std::to_string(level->GetMovesCount());
    scoreText->text = std::to_string(level->GetScore());
    levelText->text = fmt::format("{} {}", Phrase("level"), level->level());

    if (!level->isPlaying) return;
    // At most one exit is logged per update, since the loop stops at the first key found down. The
    // flag is read later, in OnApplicationPause.
    for (const auto& [key, name] : {std::pair{Key::Home, "Home_Button"}, std::pair{Key::Menu, "Menu_Button"}}) {
        if (!Input::KeyDown(key)) continue;
        userClickedHome = true;
        AnalyticsManager::LogExitLevelInGamingEvent(level->level(), name);
        break;
    }
}

// Acts on the return to the game, not on leaving it. If a home or menu key was noted during play,
// the pause panel opens, and the flag is cleared so that the next return does not open it again.
void GameScene::OnApplicationPause(bool paused) {
    if (paused) return;
    if (userClickedHome) BtnSettingClicked();
    userClickedHome = false;
    CPanel::uiAnimation = -1;
}

void GameScene::Pulse(const Ref<Label>& label) {
    if (const auto player = label->GetComponent<ClipPlayer>()) player->Play("Score_ScaleInOut");
}

// The play is counted and logged before the win panel opens, so whatever the panel reads on
// showing already includes this play.
void GameScene::OnLevelCompleted() {
    if (const Ref<GameController> flow = FindObjectOfType<GameController>()) ++flow->TotalPlayCount;
    if (Running()) AnalyticsManager::LogLevelClearEvent(Running()->level());
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible("WinPopup", true);
}

// Looks at the count only when the board comes to rest in Wait mode. Rising from 5 to 10 moves
// clears IsStarted, without which Count5Warning would return at once when the count falls to 5
// again.
void GameScene::OnPlayingModeChanged(PlayingMode mode) {
    if (mode != PlayingMode::Wait || !Running()) return;
    const int moves = Running()->GetMovesCount();
    if (moves == warnedMoves)
        StartRoutine(Count5Warning());
    else if (moves > warnedMoves && *MoveCountWarnningEffect::IsStarted)
        MoveCountWarnningEffect::IsStarted = false;
}

Routine GameScene::Count5Warning() const {
    if (*MoveCountWarnningEffect::IsStarted) co_return;
    // A goal still in flight may be the last one needed, so the warning waits for it. The rule is
    // fetched after the wait, because the level can end or change in the meantime.
    co_await While(SomethingIsFlying);
    const Ref<LevelRule> rule = LevelRule::Current();
    const bool celebrating = _targetIsReachedPopup && _targetIsReachedPopup->Owner().ActiveSelf();
    if (celebrating || !rule || rule->TargetIsReached()) co_return;
    if (warningCount5) warningCount5->SetActive(true);
    if (characterInGame) characterInGame->OnMoveCountWarned();
}

// Sparkles belong to a hint: a successful swap clears isHintShowing, and effects after that start
// nothing. An inactive screen starts no routine.
void GameScene::OnSlotAnimationEffect() {
    if (Owner().ActiveInTree() && isHintShowing) StartRoutine(PlayBoosterButtonEffect(sparkleDelay));
}

Routine GameScene::PlayBoosterButtonEffect(float delay) {
    co_await Seconds(delay);
    for (const ItemID item : sparkledBoosters) {
        const auto counter = std::ranges::find_if(
            boosteCounters, [item](const Ref<GameItemCounter>& one) { return one && one->itemID == item; });
        // Skips a booster that has no counter on the bar or of which the player holds none, so
        // that no button sparkles without something to use.
        if (counter == boosteCounters.end() || !Player::Instance || Player::Instance->GetItemAmount(item) < 1) continue;
        // Climbs from the counter's parent to the nearest ancestor that has the effect below it.
        // The break leaves this climb, not the loop over the boosters.
        for (Ref<SceneObject> button = (*counter)->Owner().Parent(); button; button = button->Parent()) {
            if (const auto sparkle = button->Find("BoosterIconEffect")) {
                if (const auto particles = sparkle->GetComponent<Particles>()) particles->Play();
                break;
            }
        }
        co_await Seconds(betweenSparkles);
    }
}

void GameScene::OnCameraShakeEffect() {
    const Ref<LevelRule> rule = LevelRule::Current();
    // Once the goals are met the camera keeps still, so shakes do not disturb the celebration.
    if (rule && rule->TargetIsReached()) return;
    const Ref<GameCamera> camera = fieldCamera ? fieldCamera : GameCamera::main;
    if (camera) camera->Shake();
}

void GameScene::OnMovesBonusBefore(std::function<void(bool)> proceed) {
    StartRoutine(MovesBonusBeforeAnimation(std::move(proceed)));
}

// The level's bonus continues through proceed, so it is called after the celebration has finished,
// or directly when there is nothing to show.
Routine GameScene::MovesBonusBeforeAnimation(std::function<void(bool)> proceed) {
    co_await AllTargetCompleting();
    proceed(true);
}

Routine GameScene::AllTargetCompleting() {
    // The loop asks again on each pass over met goals, in the bonus too; one celebration is enough.
    if (std::exchange(targetsCelebrated, true)) {
        // A later call waits for the celebration that an earlier one started, and passes straight
        // through when the popup is already gone.
        co_await Until([this] { return !_targetIsReachedPopup || _targetIsReachedPopup->Completed(); });
        co_return;
    }
    if (!targetIsReachedPopup) co_return;
    const Ref<SceneObject> overlay = Instantiate(targetIsReachedPopup->Owner());
    overlay->SetParent(Owner(), false);
    Rect::Of(*overlay).FillParent();
    overlay->SetLocalScale(1);
    overlay->SetLocalPosition(Vec2(0));
    // Kept in the field so that repeated calls can wait on it, Count5Warning can hold back, and a
    // new level can destroy it if this routine was cut short.
    _targetIsReachedPopup = overlay->GetComponent<TargetIsReachedPopup>();
    if (const auto canvas = overlay->GetComponent<Canvas>()) {
        // Gives the overlay its own place in the popup layer instead of the order of the screen it
        // is attached to.
        canvas->overrideSorting = true;
        canvas->sorting = {SortingLayer::Popup, 0};
    }
    overlay->SetActive(true);
    if (characterInGame) co_await characterInGame->DoJumpOut();
    // The reference is tested first, since a new level may destroy the popup during the wait; the
    // wait then ends instead of reading a missing object.
    co_await Until([this] { return !_targetIsReachedPopup || _targetIsReachedPopup->Completed(); });
    if (characterInGame) co_await characterInGame->DoJumpIn();
    if (_targetIsReachedPopup) _targetIsReachedPopup->Owner().Destroy();
    _targetIsReachedPopup = {};
}

// The tutorial routine starts either way: at once without a reward, or 2 seconds later when 5
// moves are being brought in first.
void GameScene::OnLevelStartPopupHidden(bool rewarded) {
    if (rewarded) {
        if (Running()) AnalyticsManager::LogCustomEvent("GetStartRewarded", Running()->level());
        StartRoutine(GetMoreMovesFromLevelStartPopup());
    }
    StartRoutine(ShowTutorial(rewarded ? afterRewardedMoves : 0));
}

Routine GameScene::GetMoreMovesFromLevelStartPopup() {
    ExtraMovesEffect::Bring(rewardedMoves);
    co_await Seconds(afterRewardedMoves);
}

bool GameScene::IsTutorial() {
    if (!Running()) return false;
    // An entry may have no template, so that is tested before its type.
    return std::ranges::any_of(Running()->design.extensions, [](const LevelExtensionInfo& entry) {
        return entry.template_ && entry.template_.Is<Dialogue>();
    });
}

Routine GameScene::ShowTutorial(float delay) const {
    if (delay > 0) co_await Seconds(delay);
    // Checked after the delay, so the answer is for the level running by then.
    if (!IsTutorial()) co_return;
    Project::onPreviewGoalCanceled();
    if (characterInGame) characterInGame->OnLevelStarted();
}

void GameScene::OnFeedbackPlayed(const std::string& name) const {
    if (characterInGame && (name == "Multimatch" || name == "Megamatch")) characterInGame->OnFeedbackShown();
}

void GameScene::LevelFailed() const {
    if (characterInGame) characterInGame->OnLevelFailed();
}

void GameScene::EmitBomb(const std::vector<BombDelivery>& list) {
    StartRoutine(DoEmitrBomb(list));
}

// Takes the list by value: the routine goes on over several frames, when the caller's list may be
// gone.
Routine GameScene::DoEmitrBomb(std::vector<BombDelivery> list) const {
    const std::vector<Ref<Slot>> cells = LandingCells(list);
    const int fits = std::min(static_cast<int>(list.size()), static_cast<int>(cells.size()));
    // Holds indices into cells, one for each bomb that fits. With 4 bombs and 3 cells it covers
    // entries 0 to 2, and entry 3 takes the branch below that skips the flight.
    const std::vector<int> drawn = RandomExtensions::GetRandomInt(0, static_cast<int>(cells.size()), fits);

    for (int entry = 0; entry < std::ssize(list); ++entry) {
        const auto& [button, bomb] = list[entry];
        // Those chosen on their cards are the player's own, spent as they land; the others are gifts.
        const bool own = OwnedBomb(list[entry]);
        const std::optional<ItemID> fromStock = own ? std::optional(bomb.itemID) : std::nullopt;
        // A board with fewer plain chips than bombs keeps the rest in the stock.
        if (entry >= fits) {
            // Only gifts are added. An owned bomb has not been taken from the stock yet, so
            // leaving it out is enough and adding it would give the player one too many.
            if (!own) Player::Instance->AddAmount(bomb.itemID, 1);
            continue;
        }
        const Ref<Slot>& cell = cells[drawn[entry]];
        const Ref<SceneObject> origin = button ? button : boosterEmiter;
        // Without a flight template the bomb is placed directly, and its cost follows a frame
        // later.
        if (!bombEmitEffect) {
            BoosterBombEmitEffect::Land(bomb.bombType, cell);
            co_await NextFrame();
            BoosterBombEmitEffect::Spend(fromStock);
            continue;
        }
        const Ref<BoosterBombEmitEffect> flight = Instantiate(*bombEmitEffect);
        if (FieldAssistant::main && FieldAssistant::main->sceneFolder)
            flight->Owner().SetParent(FieldAssistant::main->sceneFolder, false);
        flight->Owner().SetActive(true);
        // Starts at the card, else at the emitter, else at the world's origin. The bomb and its
        // target are set before LandAtOnce and Play, which need to know what lands where.
        flight->SetBomb(origin ? origin->Position() : Vec2(0), bomb.bombType, bomb.sprite, fromStock);
        flight->SetTarget(cell);
        // A gift, an advert's say, is the player's as it is won, though its flight is still to come.
        if (!own) flight->LandAtOnce();
        flight->Play();
        // Launches one bomb per frame instead of the whole list together.
        co_await NextFrame();
    }
}

// Coins have no booster button, so they go to the pause button. An item without a button gives an
// empty reference, which SpecialGiftEffect treats as no flight.
Ref<SceneObject> GameScene::LandingOf(ItemID item) const {
    if (item == ItemID::coin) return settingBtn;
    for (const Ref<OV_BoosterButton>& button : boosters)
        if (button && button->itemID == item) return {&button->Owner()};
    return {};
}

void GameScene::SpecialGiftEffect(ItemID item, const Picture& sprite, std::function<void()> onReach) {
    const Ref<SceneObject> landing = LandingOf(item);
    if (!landing) Log::Error("SpecialGiftEffect has error: {}", ItemName(item));
    if (!landing || !specialGiftReachEffect) {
        // The callback still runs when nothing can fly, because it carries the consequences: the
        // next popup for a gift, the grant itself for an unlocked booster.
        if (onReach) onReach();
        return;
    }
    // It flies among the screen's buttons, so it belongs to the screen rather than to the board, whose canvas would
    // stand it in the middle of the view.
    const Ref<SpecialGiftReachEffect> flight = Instantiate(*specialGiftReachEffect, Ref(&Owner()));
    flight->Setup(item, sprite, landing);
    flight->Owner().SetPosition(boosterEmiter ? boosterEmiter->Position() : Vec2(0));
    // An empty callback is replaced by one that does nothing, so the flight can call it without a
    // check.
    flight->onReach = onReach ? std::move(onReach) : [] {};
    flight->Play();
}

void GameScene::OnSpecialGiftClaimed(const SpecialGiftPopup::SpecialGift& gift, int /*amount*/) {
    // Granted already, with its mark, by the popup: what flies only shows it.
    SpecialGiftEffect(gift.id, gift.sprite, [self = Ref(this)] {
        // The screen may be gone when the icon arrives, in which case neither the sound nor the
        // popup follows.
        if (!self) return;
        ostrel::SoundManager::Shot("BoosterCollection");
        self->StartRoutine(self->ShowLevelStartPopup(beforeGoalsAfterGift));
    });
}

Routine GameScene::ShowLevelStartPopup(float delay) {
    co_await Seconds(delay);
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible("BoostersMenu", true);
}

void GameScene::UnlcokSpecialBooster(const UnlockSpecialBooster::Booster& booster) {
    StartRoutine(DoUnlockSpecialBooster(booster));
}

// The booster is copied into the routine and again into the callback, as both outlast the call
// that passed it in.
Routine GameScene::DoUnlockSpecialBooster(UnlockSpecialBooster::Booster booster) {
    co_await Seconds(beforeUnlockFlight);
    SpecialGiftEffect(booster.itemID, booster.sprite, [self = Ref(this), booster] {
        // Only the button depends on the screen still being there; the grant below goes ahead
        // without it.
        if (self)
            for (const Ref<OV_BoosterButton>& button : self->boosters)
                if (button && button->itemID == booster.itemID) {
                    button->Unlock(true);
                    break;
                }
        // Glove, firework and crossbomb are given in the booster's count, 3 for a count of 3. Any
        // other item is granted with 0, so that the grant still runs and the level's record is
        // written.
        const bool held = booster.itemID == ItemID::glove || booster.itemID == ItemID::firework ||
                          booster.itemID == ItemID::crossbomb;
        const Player::ItemCount given{booster.itemID, held ? booster.count : 0};
        // Given once: the level's record, which the popup looks for, is stored in the same write as the items.
        Player::Grant({&given, 1}, [] {
            if (Running() && CurrentUser::main)
                CurrentUser::main->UpdateLevelStatistic(Running()->level(), [](User::LevelStatistic&) {});
        });
    });
}
