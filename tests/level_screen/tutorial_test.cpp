/*
 * Checks tutorial scripts from their XML steps up to a dialogue running in the game, along with
 * the fennec beside the board and the catalogue of teaching levels. In the game tests a script is
 * appended to the three-reds board, parsed with it and started, and the fixture then waits for a
 * speech, taps it away, makes the swap or waits for the dialogue to end. Dialogue state sits in
 * statics such as ActionSay::bubble, Slot::interactive and ActionSettings::KeyPath, so a test must
 * wait for a speech before it reads the bubble, and many check that the end of the script clears
 * what it set.
 */
#include <gmock/gmock.h>
#include <cmath>

#include <pugixml.hpp>

#include "board/contents/chip.h"
#include "board/field_assistant.h"
#include "board/meshes/slot_highlight.h"
#include "board/slot.h"
#include "core/content/content.h"
#include "core/content/object_tag.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/templates.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "level_compiler/level_text.h"
#include "level_screen/character_in_game.h"
#include "level_screen/game_scene.h"
#include "level_screen/three_reds.h"
#include "level_screen/tutorial/dialogue.h"
#include "level_screen/tutorial/dialogue_actions.h"
#include "level_screen/tutorial/dialogue_pieces.h"
#include "level_screen/tutorial/tutorial_popup.h"
#include "playtest/board_view.h"
#include "playtest/game_driver.h"
#include "playtest/level_start.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"
#include "shell/pages/popup_room.h"
#include "shell/profile/current_user.h"
#include "support/test_app.h"

namespace {

using testing::ElementsAre;

/// The three reds, with the test's tutorial.
std::string LevelWith(const std::string& tutorial, int moves = 8, const char* goal = "colors r=3") {
    // The leading newline ends the last row of the grid, so that "tutorial:" starts a line of its
    // own and the script follows it.
    return ThreeRedsLevel(goal, moves, "\ntutorial:\n" + tutorial);
}

// Rows count from the foot of the board. Cell (2, 3) holds a red and (2, 2) a blue between reds at
// (1, 2) and (3, 2), so the swap completes three reds in row 2.
const std::vector<int2> theSwap{{2, 2}, {2, 3}};

// Returns null for a step that cannot be read. The document is gone once this returns, so a step
// has to own everything it took from it.
std::unique_ptr<ActionInfo> Read(const char* element) {
    pugi::xml_document document;
    document.load_string(element);
    return ActionInfo::Parse(document.document_element());
}

// Needs a step that was read successfully; a step of another type throws std::bad_cast. The
// reference is valid only as long as the action, so with a temporary from Read the value must be
// used within the same expression.
template <class T>
const T& As(const std::unique_ptr<ActionInfo>& action) {
    return dynamic_cast<const T&>(*action);
}

/// The whole game, where a tutorial shows once the goal preview has gone.
class Tutorial : public testing::Test {
protected:
    // The scene is loaded only the first time. Later calls in the same test start a new level in
    // the running game, which lets one test loop over several scripts.
    void Start(const std::string& tutorial, int moves = 8, const char* goal = "colors r=3") {
        if (!loaded) game.LoadScene("OmbreliaGame");
        loaded = true;
        StartLevel(game, ParseLevelText(LevelWith(tutorial, moves, goal)));
    }

    // An empty Ref means that no dialogue is alive. If there are several, the first is taken.
    static Ref<Dialogue> Running() {
        const auto all = ILiveContent::GetAll<Dialogue>();
        return all.empty() ? Ref<Dialogue>() : all.front();
    }
    // The bubble may not exist before the first speech and may be hidden between speeches, so both
    // are checked. ActiveInTree also counts a hidden parent.
    static bool Speaks() { return ActionSay::bubble && ActionSay::bubble->clickHandler->Owner().ActiveInTree(); }

    void UntilItSpeaks() { game.WaitUntil(Speaks, "a speech"); }
    // Taps the bubble away, then waits half a second so that the steps after the speech have run
    // before a test looks at their effect.
    void ReadOn() {
        UntilItSpeaks();
        game.TapAt(GameDriver::MiddleOf(*ActionSay::bubble->clickHandler));
        game.Wait(0.5f);
    }
    void Swap() { game.Drag({CellOnScreen(theSwap[0]), CellOnScreen(theSwap[1])}); }
    void UntilItEnds() {
        game.WaitUntil([] { return !Running(); }, "the end of the dialogue");
    }

    GameDriver game;
    bool loaded = false;
};

}  // namespace

TEST(TutorialScript, EachStepReadsItsAttributesAndABadOneIsLeftOut) {
    EXPECT_TRUE(As<ActionSettings>(Read("<ActionSettings/>")).mBooster);
    EXPECT_TRUE(As<ActionSettings>(Read(R"T(<ActionSettings mBooster="1"/>)T")).mBooster);
    // Only "1" is true.
    EXPECT_FALSE(As<ActionSettings>(Read(R"T(<ActionSettings mBooster="true"/>)T")).mBooster);
    EXPECT_EQ(As<ActionSettings>(Read("<ActionSettings/>")).keyPath, "untitled");
    // The list keeps the order in which the cells are written.
    EXPECT_THAT(As<ActionHelper>(Read(R"T(<ActionHelper slots="(1, 0);(2, 0)" looping="2"/>)T")).slots,
                ElementsAre(int2{1, 0}, int2{2, 0}));
    EXPECT_FLOAT_EQ(As<ActionDelay>(Read("<ActionDelay>1.5</ActionDelay>")).seconds, 1.5f);
    EXPECT_FLOAT_EQ(As<ActionDelay>(Read("<ActionDelay/>")).seconds, 1);

    // One bad part spoils the whole step: the second script has a valid first cell, yet it gives
    // null rather than a step with one cell. Unknown elements, corners and numbers are refused
    // likewise.
    for (const char* broken : {"<ActionNothing/>", R"T(<ActionHelper slots="(1, 0);here"/>)T",
                               R"T(<ActionCharacter corner="left"/>)T", "<ActionDelay>soon</ActionDelay>"})
        EXPECT_EQ(Read(broken), nullptr) << broken;
}

TEST(TutorialScript, AScriptKeepsItsGoodStepsInOrderAndBrokenTextHasNone) {
    LevelExtensionInfo info;
    // Writes through the returned reference into `info`, which GetActionList then reads.
    Dialogue::GetActionParameter(info).Text =
        R"T(<actions><ActionDelay>2</ActionDelay><ActionOops/><ActionWaitNextMove skip="1"/></actions>)T";
    const Dialogue::Actions actions = Dialogue::GetActionList(info);
    // Three steps are written and the unknown middle one is dropped. The assertion stops the test
    // here, since the lines below index both remaining steps.
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->ToString(), "Delay");
    EXPECT_EQ(actions[1]->ToString(), "Wait Next Move");

    // Unclosed tags make the whole text unreadable, so not even the delay at its start survives.
    Dialogue::GetActionParameter(info).Text = "<actions><ActionDelay>";
    EXPECT_TRUE(Dialogue::GetActionList(info).empty());
}

TEST(TutorialScript, AWrittenStepReadsBackTheSame) {
    // The comparison is literal, so attributes must stand in the order in which ToXML writes them.
    // A localized speech carries a key, any other its text.
    const char* const steps[] = {
        R"T(<ActionSay corner="1" localized="1" key="hello"/>)T",
        R"T(<ActionSay corner="0" localized="0" text="Hi there"/>)T",
        R"T(<ActionHelper slots="(1, 0);(2, 3)" looping="1" autohide="0"/>)T",
        R"T(<ActionLimitInteraction disable="1"/>)T",
        R"T(<ActionSettings mBooster="0" sBooster="1" hints="0" rollback="1" keyPath="a/b"/>)T",
        "<ActionDelay>0.5</ActionDelay>",
    };
    for (const char* written : steps) {
        pugi::xml_document document;
        ActionInfo::ToXML(*Read(written), document);
        std::ostringstream text;
        // Raw format without indentation adds no line breaks or spaces that the written form
        // lacks.
        document.document_element().print(text, "", pugi::format_raw);
        EXPECT_EQ(text.str(), written);
    }
}

TEST(TutorialScript, AnOldMisspeltPathNamesItsTutorialForTheTitle) {
    // Two things happen to a path: the misspelt first part is corrected, and anything after the
    // second part is cut off, so "tutoral/level3/more" gives "tutorial/level3".
    EXPECT_EQ(DialogueTitleKey("tutoral/level3"), "tutorial/level3");
    EXPECT_EQ(DialogueTitleKey("tutoral/level3/more"), "tutorial/level3");
    EXPECT_EQ(DialogueTitleKey("tutorial/swap"), "tutorial/swap");

    // The speeches keep the path as it is written.
    *ActionSettings::KeyPath = "tutoral/level3";
    // The text is a key built from "dialogue", the current path and the speech's own key.
    ActionSay say;
    say.localized = true;
    say.key = "first";
    EXPECT_EQ(say.Text(), "dialogue/tutoral/level3/first");
    // KeyPath is static and would otherwise reach the tests that run after this one.
    ActionSettings::KeyPath->reset();
}

TEST_F(Tutorial, CellsAreLockedUntilTheLimitRunsAndFreedWhenItEnds) {
    struct Case {
        const char* slots;
        bool kept;
    };
    // A limit that holds no swap is lifted rather than hold the player for ever, as when the gems that fell after a
    // lesson's first move took those that its second needed.
    for (const Case test : {Case{"(2, 2);(2, 3)", true}, Case{"(0, 0)", false}}) {
        SCOPED_TRACE(test.slots);
        // The speech stands before the limit, so the time until it is read on shows the state
        // before any limit has run.
        Start(std::string("Say text=\"Swap these\"\nLimitInteraction slots=\"") + test.slots + "\"\nWaitNextMove");
        UntilItSpeaks();
        // Slot::interactive has three states: no value leaves every cell free, an empty list locks
        // them all, and a filled list frees only its cells. Here it must be set and empty.
        ASSERT_TRUE(Slot::interactive->has_value());
        EXPECT_TRUE((*Slot::interactive)->empty());

        ReadOn();
        if (test.kept)
            EXPECT_THAT(**Slot::interactive, ElementsAre(int2{2, 2}, int2{2, 3}));
        else
            EXPECT_FALSE(Slot::interactive->has_value());
        // Works in both cases: (2, 2) and (2, 3) are the allowed cells in the first, and in the
        // second the lone cell (0, 0) cannot hold a swap, so the limit has been lifted.
        Swap();
        UntilItEnds();
        EXPECT_FALSE(Slot::interactive->has_value());
    }
}

TEST_F(Tutorial, TheMoveThatASpeechAsksForCountsWhileItShows) {
    // The player does as told before reading on: the move counts, ends the speech and the wait for it. A speech that
    // asks for no move still waits for its tap.
    Start(R"T(
        LimitInteraction slots="(2, 2);(2, 3)"
        Say text="Swap these"
        WaitNextMove
        LimitInteraction disable
        Say text="Well done")T",
          8, "colors r=30");
    // The goal is thirty reds because the usual three would be met by this very swap, and the
    // level would be won before the next speech.
    UntilItSpeaks();
    EXPECT_EQ(ActionSay::bubble->label->text, "Swap these");
    Swap();
    game.WaitUntil([] { return Speaks() && ActionSay::bubble->label->text == "Well done"; }, "the next speech");
    // One of the eight moves is spent although the speech was never tapped away.
    EXPECT_EQ(SessionInfo::current->GetMovesCount(), 7);
    // No move is asked for now, so two seconds without a tap must leave the dialogue running.
    game.Wait(2);
    EXPECT_TRUE(Running());
    ReadOn();
    UntilItEnds();
}

TEST_F(Tutorial, ABoosterPickedWhileASpeechShowsEndsIt) {
    // As told, the player taps the booster before reading on: its strip takes the screen, and the next words wait
    // until the booster is put away.
    Start(R"T(
        Say text="Tap the hammer"
        Say text="Well done")T");
    // The item glove is what the Hammer button spends. The profile belongs to the running game, so
    // the stock is given after Start.
    CurrentUser::main->SetItem(ItemID::glove, 2);
    UntilItSpeaks();
    game.Tap("Hammer");
    game.WaitUntil([] { return LevelRule::Current()->GetMode() == PlayingMode::Booster; }, "the hammer's strip");
    // Without the wait the check could pass merely because the next speech had not had time to
    // come.
    game.Wait(1);
    EXPECT_FALSE(Speaks());
    game.Tap("Cancel");
    game.WaitUntil([] { return Speaks() && ActionSay::bubble->label->text == "Well done"; }, "the next speech");
    ReadOn();
    UntilItEnds();
}

TEST_F(Tutorial, ASpeechWaitsForTheBoardToSettle) {
    Start(R"T(
        LimitInteraction slots="(2, 2);(2, 3)"
        Say text="Swap these"
        WaitNextMove
        Say text="Look")T",
          8, "colors r=30");
    UntilItSpeaks();
    Swap();
    game.WaitUntil([] { return Speaks() && ActionSay::bubble->label->text == "Look"; }, "the next speech");
    // Read with no further waiting, so this is the state of the rule at the moment the speech came
    // up.
    const Ref<LevelRule> rule = LevelRule::Current();
    EXPECT_EQ(rule->GetMode(), PlayingMode::Wait);
    EXPECT_TRUE(rule->IsFalling());
}

TEST_F(Tutorial, TheSpeechStandsClearOfTheCellsItShows) {
    // Cells lifted at the foot of the board send the characters and the bubble up under the top bar; cells at its top
    // leave them at the foot; cells at both leave them over the middle.
    struct Case {
        const char* cells;
        bool onTop;
    };
    // Row 0 is the foot of the board and row 5 its top. Only cells at the foot alone move the
    // stage up; with both ends lifted it must avoid either, so it does not go on top.
    for (const Case test : {Case{"(0, 0);(3, 0);(5, 0)", true}, Case{"(0, 5);(3, 5);(5, 5)", false},
                            Case{"(0, 0);(5, 0);(0, 5);(5, 5)", false}}) {
        SCOPED_TRACE(test.cells);
        Start(std::string("Character prefab=DialogueFennec pose=Talk\nHighlightSlots slots=\"") + test.cells +
              "\"\nSay text=\"Look there\"");
        UntilItSpeaks();
        EXPECT_EQ(Running()->StageOnTop(), test.onTop);
        const Box plate = Rect::Of(*ActionSay::bubble->plate).WorldBox();
        // The side of a cell in world units comes from the scale of the scene folder; abs keeps it
        // positive whichever way the axis points.
        const float side = std::abs(FieldAssistant::main->sceneFolder->WorldScale().y);
        for (const int2 cell : ActionHighlightSlots::highlight->slots) {
            const Box shown = Box::Around(Slot::HasSlot(cell)->Position(), Vec2(side));
            // Two boxes overlap only if their ranges meet on both axes. The strict comparisons let
            // edges touch.
            const bool overlaps = shown.min.x < plate.max.x && plate.min.x < shown.max.x && shown.min.y < plate.max.y &&
                                  plate.min.y < shown.max.y;
            EXPECT_FALSE(overlaps) << cell.ToString();
        }
    }
}

TEST_F(Tutorial, ASpeechThatLiftsNoCellsKeepsClearOfWhatTheBoardHoldsBesidesGems) {
    Start(R"T(
        Character prefab=DialogueFennec pose=Talk
        AddBomb prefab=HorizontalBomb slots="(0, 0);(3, 0);(5, 0)"
        Say text="Look there")T");
    UntilItSpeaks();
    // Nothing is highlighted here. The bombs in row 0 alone send the stage up, just as lifted
    // cells in that row do.
    EXPECT_TRUE(Running()->StageOnTop());
}

TEST_F(Tutorial, AScriptWithoutALimitLocksNoCell) {
    Start(R"T(Say text="Just so you know")T");
    UntilItSpeaks();
    // No value means that all cells are free, which differs from the empty list that a script with
    // a limit sets while it waits.
    EXPECT_FALSE(Slot::interactive->has_value());
}

TEST_F(Tutorial, AMissingCharacterIsLeftOutAndTheScriptGoesOn) {
    Start(R"T(
        LimitInteraction slots="(2, 2);(2, 3)"
        Character prefab=NoSuchFigure
        Character
        Say text="Nobody here"
        WaitNextMove)T");
    UntilItSpeaks();
    // It speaks without an arrow, since no one stands there.
    EXPECT_FALSE(ActionSay::bubble->arrow->ActiveSelf());
    // From here on the script must behave as if both Character steps, the unknown prefab and the
    // one without any, had not been written.
    ReadOn();
    Swap();
    UntilItEnds();
    EXPECT_FALSE(Slot::interactive->has_value());
    EXPECT_EQ(SessionInfo::current->GetMovesCount(), 7);
}

TEST_F(Tutorial, ACharacterMakesWayForAnotherAtItsCornerAndChangesOnlyItsPose) {
    Start(R"T(
        Character prefab=DialogueFennec pose=Talk
        Say text="One"
        Character prefab=DialogueOwl pose=Talk
        Character prefab=DialogueOwl pose=Wave
        Say text="Two")T");
    UntilItSpeaks();
    // The script names no corner, so the figure stands at the default one, the left.
    const Ref<Character> fennec = ActionCharacter::Current(ActionCharacter::Corner::Left);
    ASSERT_TRUE(fennec);
    EXPECT_TRUE(ActionSay::bubble->arrow->ActiveSelf());
    ReadOn();
    UntilItSpeaks();

    const Ref<Character> owl = ActionCharacter::Current(ActionCharacter::Corner::Left);
    ASSERT_TRUE(owl);
    EXPECT_NE(owl, fennec);
    // The first figure is switched off rather than destroyed at once, so its Ref can still be read
    // here.
    EXPECT_FALSE(fennec->Owner().ActiveSelf());
    EXPECT_EQ(owl->currentPose->Owner().name, "Wave");
    // Poses are separate objects under the figure. Changing to Wave must switch the others off, or
    // two would show on top of each other.
    EXPECT_EQ(std::ranges::count_if(owl->poses, [](const auto& pose) { return pose->Owner().ActiveSelf(); }), 1);

    // A name that no pose has leaves the character without one, and its speech without an arrow.
    owl->SetPose("Juggle");
    EXPECT_FALSE(owl->currentPose);
    // Speaks through the bubble directly, outside the script, to reach the case of a figure that
    // stands there without a pose.
    ActionSay::bubble->Say("Three", owl);
    EXPECT_FALSE(ActionSay::bubble->arrow->ActiveSelf());
}

TEST_F(Tutorial, BombsGoOnlyIntoCellsOfTheBoardOneAfterAnother) {
    // Any chip shows it; the level's own bombs are placed the same way.
    Start(R"T(
        AddBomb prefab=Pearl slots="(0, 0);(9, 9);(1, 0)"
        Say text="Done")T");
    std::vector<double> placed;
    // The condition runs again and again during the wait, so it also serves to note when each
    // pearl first appears.
    game.WaitUntil(
        [&] {
            for (const int2 cell : {int2{0, 0}, int2{1, 0}}) {
                const Ref<IChip>& chip = Slot::HasSlot(cell)->chip();
                const bool isPearl = chip && chip->Owner().name == "Pearl";
                // The cell's x doubles as the index: (0, 0) is recorded only while the list is
                // empty and (1, 0) only after one entry, so each gets a single time, in order.
                if (isPearl && placed.size() == static_cast<std::size_t>(cell.x)) placed.push_back(Time::Now());
            }
            return Speaks();
        },
        "the bombs");
    ASSERT_EQ(placed.size(), 2u);
    // The cell (9, 9) lies off the 6 x 6 board and must cost no pause of its own, or the gap would
    // be twice as long. The tolerance covers the length of a frame.
    EXPECT_NEAR(placed[1] - placed[0], ActionAddBomb::betweenBombs, 0.05);
}

TEST_F(Tutorial, TheHandStaysOnItsOneCellAndLeavesAfterTheMove) {
    Start(R"T(
        LimitInteraction slots="(2, 2);(2, 3)"
        Helper slots="(2, 2)" looping=2
        WaitNextMove)T");
    game.WaitUntil([] { return ILiveContent::Contains<DialogueHelper>(); }, "the hand");
    game.Wait(1);
    const Ref<DialogueHelper> hand = ILiveContent::GetAll<DialogueHelper>().front();
    // Compared exactly after a second of looping: with a single cell the hand has nowhere to move.
    EXPECT_EQ(hand->Owner().Position(), Slot::HasSlot({2, 2})->Position());
    Swap();
    UntilItEnds();
    EXPECT_FALSE(ILiveContent::Contains<DialogueHelper>());
}

TEST_F(Tutorial, AHighlightStillShownAsTheGameQuitsGoesQuietly) {
    Start(R"T(
        HighlightSlots slots="(2, 2);(2, 3)"
        Say text="Hello")T");
    UntilItSpeaks();
    // Shared and captured by value, because the log may keep the listener after this test's body
    // has ended.
    const auto warnings = std::make_shared<std::vector<std::string>>();
    Log::OnMessage().Add([warnings](Log::Level level, const std::string& message) {
        if (level == Log::Level::Warning) warnings->push_back(message);
    });
    // Quits with the speech and the highlight still up, so whatever their teardown logs is caught.
    game.Quit();
    EXPECT_THAT(*warnings, testing::IsEmpty());
}

TEST_F(Tutorial, ASwitchedOffLevelGetsItsSwitchesBackUnlessTheScriptKeepsThem) {
    for (const bool rollback : {true, false}) {
        Start(std::string("Settings hints=0 mBooster=0 keyPath=\"tutorial/swap\" rollback=") + (rollback ? "1" : "0") +
              "\nSay text=\"Hello\"");
        UntilItSpeaks();
        EXPECT_FALSE(SessionInfo::current->settings.showHints);
        // Saving is off only while the dialogue runs. It comes back at the end in both cases,
        // whereas hints and boosters return only with rollback.
        EXPECT_FALSE(SessionInfo::current->settings.allowsToSave);
        EXPECT_EQ(*ActionSettings::KeyPath, "tutorial/swap");
        ReadOn();
        UntilItEnds();
        EXPECT_EQ(SessionInfo::current->settings.showHints, rollback);
        EXPECT_EQ(SessionInfo::current->settings.mBoostersEnable, rollback);
        EXPECT_TRUE(SessionInfo::current->settings.allowsToSave);
        EXPECT_FALSE(ActionSettings::KeyPath->has_value());
    }
}

TEST_F(Tutorial, ALessonWithoutAKeyOfItsOwnHasNoTitle) {
    struct Case {
        const char* settings;
        const char* title;  ///< none: no title shows
    };
    // Without a keyPath the settings fall back to "untitled", which counts as having no title;
    // nullptr stands for that.
    for (const Case test :
         {Case{"Settings hints=0", nullptr}, Case{"Settings keyPath=\"tutorial/swap\"", "Swap gems"}}) {
        SCOPED_TRACE(test.settings);
        Start(std::string(test.settings) + "\nSay text=\"Hello\"");
        UntilItSpeaks();
        const Ref<Dialogue> dialogue = Running();
        EXPECT_EQ(dialogue->titlePlate->ActiveSelf(), test.title != nullptr);
        if (test.title) EXPECT_EQ(dialogue->contentText->text, test.title);
        ReadOn();
        UntilItEnds();
    }
}

TEST_F(Tutorial, ItsTitleTakesThePlaceOfTheLevelsNameBetweenTheTopBarAndTheBoard) {
    // Clear of the moves and the goals, which a lesson may speak of, and of the board's top row.
    Start("Settings keyPath=\"tutorial/swap\"\nSay text=\"Hello\"");
    UntilItSpeaks();
    const Box title = Rect::Of(*Running()->titlePlate).WorldBox();
    // Position is a cell's centre, so half a cell is added to reach its upper edge. The small
    // tolerance absorbs float rounding.
    const float half = 0.5f * std::abs(FieldAssistant::main->sceneFolder->WorldScale().y);
    for (const Ref<Slot>& cell : *Slot::allActive) EXPECT_GE(title.min.y, cell->Position().y + half - 0.001f);
    // Below the lowest of them: the moves' plate reaches lower than the score bar.
    for (const auto& kept : FindObjectsOfType<KeepInSight>())
        if (kept->only.empty()) EXPECT_LE(title.max.y, Rect::Of(kept->Owner()).WorldBox().min.y + 0.001f);
    // The level's name is hidden by a scale of 0 and stays active, so its scale is what has to be
    // checked, also for its return at the end.
    SceneObject& name = *ObjectTag::GetFirst("LevelName");
    EXPECT_EQ(name.LocalScale().x, 0);
    ReadOn();
    UntilItEnds();
    EXPECT_EQ(name.LocalScale().x, 1);
}

TEST(TutorialUnshown, ADialogueKilledBeforeItStartsStillPutsTheSwitchesBack) {
    GameDriver game;
    // Without the level screen, no goal preview ever lets the dialogue show.
    StartLevel(game, ParseLevelText(LevelWith(R"T(
        Settings hints=0 sBooster=0 keyPath="tutorial/swap"
        LimitInteraction slots="(2, 2)")T")));
    game.Wait(1);
    // The settings apply before anything shows, while the limit has not touched the cells yet.
    // Killing the dialogue now must undo the first and leave the second alone.
    EXPECT_FALSE(SessionInfo::current->settings.showHints);
    EXPECT_FALSE(Slot::interactive->has_value());
    int completions = 0;
    Dialogue::onComplete->Add([&completions] { ++completions; });

    // Completion has to be announced exactly once even though no step was ever shown, since
    // listeners may be waiting for it.
    ILiveContent::GetAll<Dialogue>().front()->Kill();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SessionInfo::current->settings.showHints);
    EXPECT_TRUE(SessionInfo::current->settings.sBoostersEnable);
    EXPECT_FALSE(ActionSettings::KeyPath->has_value());
    EXPECT_FALSE(Slot::interactive->has_value());
}

// ---- The fennec beside the board

TEST_F(Tutorial, TheFennecGreetsATutorialAndFretsOverTheLastMoves) {
    Start("");
    CharacterInGame& fennec = *GameScene::Instance->characterInGame;
    // The empty script gives a level without a lesson, the counterpart to the greeting checked
    // next.
    EXPECT_NE(fennec.Playing(), "Hi");

    StartLevel(game, ParseLevelText(LevelWith(R"T(Say text="Hello")T", 6)));
    EXPECT_EQ(fennec.Playing(), "Hi");

    const std::vector<std::string> calm{"idle", "Nomal_EyesMove", "Nomal_Yawn"};
    fennec.OnLevelCreated();
    EXPECT_THAT(calm, testing::Contains(fennec.Playing()));
    // Takes the level from six moves to five. At six the fennec is still calm and at five it
    // frets, so the pair fixes the limit from both sides.
    SessionInfo::current->BurnMove();
    fennec.OnLevelCreated();
    EXPECT_EQ(fennec.Playing(), "Anxiety");
}

TEST_F(Tutorial, ALevelLeftWhileTheFennecIsAwayBringsItBack) {
    Start(R"T(Say text="Hello")T");
    CharacterInGame& fennec = *GameScene::Instance->characterInGame;
    fennec.StartRoutine(fennec.DoJumpOut());
    // Stops in the middle of the jump, when the figure is above its resting place, so the next
    // level starts with the routine unfinished.
    game.Wait(1.1f);
    const SceneObject& figure = fennec.character->Owner();
    EXPECT_GT(figure.LocalPosition().y, CharacterInGame::restingY);

    StartLevel(game, ParseLevelText(LevelWith("")));
    EXPECT_EQ(figure.LocalPosition().y, CharacterInGame::restingY);
}

TEST_F(Tutorial, TheFennecBesideTheBoardStepsAwayWhileItsBiggerSelfSpeaks) {
    Start(R"T(Say text="Hello")T");
    const SceneObject& figure = GameScene::Instance->characterInGame->character->Owner();
    UntilItSpeaks();
    game.Wait(1);
    // Exact equality means that the move has ended, not merely begun; one second has to be enough
    // for it.
    EXPECT_EQ(figure.LocalPosition().y, CharacterInGame::outOfViewY);
    ReadOn();
    UntilItEnds();
    game.Wait(0.5f);
    EXPECT_EQ(figure.LocalPosition().y, CharacterInGame::restingY);
}

TEST_F(Tutorial, TheFennecStaysInViewBesideABoardAsWideAsThePhone) {
    // The first level's board spans a narrow screen, with the fennec's corner at its left edge.
    Start("");
    StartLevel(game, FindLevel(game, "1"));
    game.Wait(1);
    const CharacterInGame& fennec = *GameScene::Instance->characterInGame;
    // Compares the left edge of the fennec with that of the camera's view, allowing for float
    // rounding.
    EXPECT_GE(Rect::Of(fennec.Owner()).WorldBox().min.x, Camera::MainView().min.x - 0.001f);
}

TEST(TutorialCatalogue, NamesTheTutorialOfEachTeachingLevel) {
    TestApp app;
    const Ref<TutorialAsset> catalogue = Templates::Get("TutorialCatalogue").GetComponent<TutorialAsset>();
    EXPECT_TRUE(catalogue->HasContainTutorial(6));
    EXPECT_EQ(catalogue->GetName(6), "tap");
    // Compares addresses: the catalogue must hand out the template itself and not a copy.
    EXPECT_EQ(catalogue->GetTemplate(7), &Templates::Get("TutorialPopup"));
    EXPECT_FALSE(catalogue->HasContainTutorial(2));
    // A level without a tutorial is a normal case and yields an empty name and a null template.
    EXPECT_EQ(catalogue->GetName(2), std::nullopt);
    EXPECT_FALSE(catalogue->GetTemplate(2));
}
