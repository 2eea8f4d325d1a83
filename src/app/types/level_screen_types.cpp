/*
 * Enters what the player sees around the board during a level: the screen and camera, the score
 * and goals display, the popups, the tutorial with its mascot, and the boosters. Logic of play
 * such as sessions, swap rules and goals belongs to ListRulesTypes, and the chips and slots to
 * ListBoardTypes. Boosters need several kinds of entry here: the booster, often an effect, and the
 * buttons and panels that offer it.
 */
#include "app/types/types.h"
#include "level_screen/boosters/booster.h"
#include "level_screen/boosters/booster_buttons.h"
#include "level_screen/boosters/booster_kinds.h"
#include "level_screen/boosters/booster_overlay.h"
#include "level_screen/boosters/game_item_counter.h"
#include "level_screen/character_in_game.h"
#include "level_screen/feedback.h"
#include "level_screen/game_camera.h"
#include "level_screen/game_scene.h"
#include "level_screen/level_screen_host.h"
#include "level_screen/popups/booster_selector.h"
#include "level_screen/popups/item_info_popup.h"
#include "level_screen/popups/level_clear_popup.h"
#include "level_screen/popups/level_fail_popup.h"
#include "level_screen/popups/level_start_popup.h"
#include "level_screen/popups/pause_popup.h"
#include "level_screen/popups/target_is_reached_popup.h"
#include "level_screen/popups/unlock_special_booster.h"
#include "level_screen/score_bar.h"
#include "level_screen/target_panel_preview.h"
#include "level_screen/tutorial/dialogue.h"
#include "level_screen/tutorial/dialogue_pieces.h"
#include "level_screen/tutorial/tutorial_popup.h"
#include "shell/display/item_counter.h"

void ListLevelScreenTypes(ComponentTypes& types) {
    // The screen and its camera
    types.Add<GameScene>();
    // A part of the level screen. The blockers about hearts, FillTheHearts and HeartHolder, are
    // entered by ListBlockersTypes.
    types.Add<Heart>();
    types.Add<GameCamera>();
    types.Add<LevelScreenHost>();

    // The heads-up display
    types.Add<TargetPanelPreview>();
    types.Add<ScoreBar>();
    types.Add<ScoreBarNotch>();
    types.Add<ScoreBarStar>();
    types.Add<ScoreCounter>();
    types.Add<ScoreEffect>();
    types.Add<ScoreStar>();
    types.Add<ScoreStarPlaceholder>();
    types.Add<ScoreStarFromMemory>();
    types.Add<Feedback>();
    types.Add<MoveCountWarnningEffect>();
    // Its header lies in the shell's display folder, yet it is entered here beside
    // GameItemCounter, and ListShellTypes leaves it out.
    types.Add<ItemCounter>();
    types.Add<GameItemCounter>();

    // Popups
    types.Add<LevelClearPopup>();
    // The level's end, its failure and its start each have a popup, and the pieces placed on a
    // popup, such as these stars, are types of their own.
    types.Add<LevelClearStarObject>();
    types.Add<LevelFailPopup>();
    types.Add<LevelStartPopup>();
    types.Add<LevelStartPopupPreviewGoal>();
    types.Add<StartLevelButton>();
    types.Add<PausePopup>();
    types.Add<ItemInfoPopup>();
    types.Add<TargetIsReachedPopup>();

    // The tutorial and the mascot
    types.Add<Dialogue>();
    types.Add<Character>();
    types.Add<CharacterPose>();
    types.Add<SpeechBubble>();
    types.Add<DialogueHelper>();
    // A type apart from Character above, which is listed with the dialogue's pieces.
    types.Add<CharacterInGame>();
    types.Add<TutorialPopup>();
    // Assets go through the same Add as components that sit on scene objects; no separate list is
    // kept for them.
    types.Add<TutorialAsset>();
    types.Add<TutorialObjectAsset>();
    // Before the level: the bombs to take along, and a new booster
    types.Add<BoosterSelector>();
    types.Add<BoosterSelection>();
    types.Add<BoosterBombEmitEffect>();
    types.Add<UnlockSpecialBooster>();
    types.Add<BoosterClaimEffect>();
    // Boosters
    types.Add<BoosterAssistant>();
    // From here to TornadoBooster are the boosters themselves. The effects, such as
    // ExtraMovesEffect for this one, follow further down and need their own lines.
    types.Add<ExtraMovesBooster>();
    types.Add<PaintBooster>();
    // The booster only; the Pearl chip is in ListBoardTypes.
    types.Add<PearlBooster>();
    types.Add<SurpriseBooster>();
    types.Add<GloveBooster>();
    // Distinct from CrossBomb, the bomb on the board, which ListBombsTypes enters.
    types.Add<CrossBombBooster>();
    types.Add<FireworkBooster>();
    types.Add<TornadoBooster>();
    types.Add<BoosterInfoPopup>();
    types.Add<HammerEffect>();
    types.Add<BombEffect>();
    types.Add<BoosterEffect_Rainbow>();
    types.Add<ExtraMovesEffect>();
    // Kept beside BoosterButton as a second, separate type; neither line covers the other.
    types.Add<OV_BoosterButton>();
    types.Add<BoosterButton>();
    types.Add<BoosterPanel>();
    types.Add<BoosterMenu>();
}
