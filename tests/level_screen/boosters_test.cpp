/*
 * Plays boosters on small fixed boards and checks what each one takes from the board, from the
 * player's stock and from the state of play. Tests on the fixture go through the game's driver:
 * Start brings up a level and refills the stock, Choose taps a button and waits until a cell is
 * asked for, TapCell answers, and Finish lets the board come to rest before anything is counted.
 * The cross bomb's colour, the pearls and the paint path are tested on bare fields instead, with
 * the booster's routine started by hand or its chooser called directly.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "blockers/blocks.h"
#include "board/contents/chip.h"
#include "board/contents/goal_chips.h"
#include "board/effects/strike_effect.h"
#include "board/field_assistant.h"
#include "board/sample_contents.h"
#include "board/slot.h"
#include "bombs/line_bomb.h"
#include "core/content/content.h"
#include "engine/data/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "level_compiler/level_text.h"
#include "level_screen/boosters/booster.h"
#include "level_screen/boosters/booster_buttons.h"
#include "level_screen/boosters/booster_kinds.h"
#include "level_screen/boosters/booster_overlay.h"
#include "platform/headless/headless_audio.h"
#include "playtest/bot.h"
#include "playtest/game_driver.h"
#include "playtest/level_start.h"
#include "rules/control_assistant.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"
#include "shell/profile/current_user.h"
#include "support/playfield.h"

namespace {

/// No gem falls in: what a booster takes away stays gone. The goal is out of reach, so that a level never ends here.
std::string QuietBoard(const std::string& grid) {
    // The blank line parts the header from the grid. Tests lean on these numbers: the 10 moves are
    // the base for the 15 expected after a batch of five extra moves, and for the 18 after three
    // more.
    return "moves: 10\ncolors: r g b y\ngoal: colors r=99\ngenerators: none\n\n" + grid;
}

// Text rows run from the top down while cells count from the bottom up. The first row is y = 4, so
// {2, 4} is its third gem, and {0, 0} is the `y` at the lower left. The `_` at {4, 4} holds no
// gem, which leaves 24 on the board.
const std::string quietBoard = QuietBoard(R"(
g b y g _
y g b y g
b y r b y
g r b r b
y g b y g)");

using Mode = ControlAssistant::ControlMode;

// The fixture is built anew for each test, so `loaded` starts out false and every test loads its
// own game. Only repeated Start calls within one test share a game.
class Boosters : public testing::Test {
protected:
    // Every call sets the four stocks back to 3, after the level has started. A test that calls it
    // again counts from 3 again, so one use must leave 2 whatever came before.
    void Start(const std::string& level = quietBoard) {
        // The whole game loads once; each further level comes through its level flow.
        if (!loaded) game.LoadScene("OmbreliaGame");
        loaded = true;
        StartLevel(game, ParseLevelText(level));
        for (const ItemID item : {ItemID::glove, ItemID::crossbomb, ItemID::firework, ItemID::tornado})
            CurrentUser::main->SetItem(item, 3);
    }

    static int Stock(ItemID item) { return CurrentUser::main->Item(item); }
    static Slot& Cell(int2 position) { return *Slot::all->Get(position); }
    static bool Waits() { return ControlAssistant::main->GetMode() == Mode::Click; }
    // Both halves are needed: the booster's logic has ended, and the rule is back in its waiting
    // mode. A booster may be done while the board is still busy with what it set off.
    static bool Idle() {
        return !BoosterAssistant::main->currentLogic && LevelRule::Current()->GetMode() == PlayingMode::Wait;
    }

    /// Through the bar's button, as the player does, until the booster waits for its cell.
    void Choose(const std::string& button) {
        game.Tap(button);
        // A cell tapped before the click mode is on would not be the booster's answer, so a test
        // may call TapCell only after this has returned.
        game.WaitUntil(Waits, button + " to wait for a cell", 5);
    }
    void TapCell(int2 cell) { Perform(game, {cell}); }
    // The second that passes first gives the tap time to take effect, so that Idle is not asked
    // about the moment before it.
    void Finish() {
        game.Wait(1);
        game.WaitUntil(Idle, "the board to settle");
    }

    GameDriver game;
    bool loaded = false;
};

TEST_F(Boosters, LeavingWhileOneWaitsSpendsNothingAndTheNextLevelTakesInput) {
    Start();
    Choose("Hammer");
    ASSERT_TRUE(*BoosterInfoPopup::Showing);

    // The field goes while the booster's routine still waits for a click. Nothing will answer it
    // any more, so the mode, the click listener, the popup and the bar's overlay all have to be
    // put back without a tap.
    FieldAssistant::main->RemoveField();
    game.Frames(2);
    EXPECT_EQ(ControlAssistant::main->GetMode(), Mode::Regular);
    EXPECT_FALSE(ControlAssistant::main->onClick.HasListeners());
    EXPECT_FALSE(*BoosterInfoPopup::Showing);
    EXPECT_FALSE(BoosterUI::main->Owner().ActiveSelf());
    EXPECT_FALSE(BoosterAssistant::main->currentLogic);
    EXPECT_EQ(Stock(ItemID::glove), 3);

    // StartLevel is called directly, not through Start, which would set the stock back to 3. The 2
    // at the end is thus the 3 from before the leaving, less this one strike.
    StartLevel(game, ParseLevelText(quietBoard));
    Choose("Hammer");
    TapCell({2, 4});
    Finish();
    EXPECT_FALSE(Cell({2, 4}).chip());
    EXPECT_EQ(Stock(ItemID::glove), 2);
}

// The tap is the point of no return: one frame later the booster is already paid for, so a cancel
// neither refunds it nor stops it. Each pass begins with Start, hence 3 - 1 = 2 for both boosters.
TEST_F(Boosters, CancelComesTooLateOnceTheCellIsTaken) {
    for (const auto& [button, item] : {std::pair{"Hammer", ItemID::glove}, std::pair{"Tornado", ItemID::tornado}}) {
        SCOPED_TRACE(button);
        Start();
        Choose(button);
        TapCell({2, 2});
        game.Frames(1);
        BoosterUI::main->Cancel();
        Finish();
        EXPECT_EQ(Stock(item), 2);
        EXPECT_EQ(ControlAssistant::main->GetMode(), Mode::Regular);
    }
    // The hammer did strike.
    Start();
    Choose("Hammer");
    TapCell({1, 4});
    game.Frames(1);
    BoosterUI::main->Cancel();
    Finish();
    EXPECT_FALSE(Cell({1, 4}).chip());
}

TEST_F(Boosters, TheCrossBombClicksAsItsCellIsTapped) {
    Start();
    const HeadlessAudio& heard = *game.machine.audio;
    // The count is taken after the level has started and compared as a difference, so plays from
    // before the tap do not matter.
    const int before = heard.TimesPlayed("boosters/cross_tap");
    Choose("CrossBomb");
    TapCell({2, 2});
    Finish();
    EXPECT_EQ(heard.TimesPlayed("boosters/cross_tap"), before + 1);
}

// All four boosters are chosen and cancelled in one level with no restart between them, so
// anything that one leaves behind would upset the next. The session's text at the end, compared
// with the text from the start, covers what the single checks do not name.
TEST_F(Boosters, CancellingBeforeATapCostsNothingAndChangesNothing) {
    Start();
    const std::string before = SessionInfo::current->ToXml();
    for (const auto& [button, item] :
         {std::pair{"Hammer", ItemID::glove}, std::pair{"CrossBomb", ItemID::crossbomb},
          std::pair{"Firework", ItemID::firework}, std::pair{"Tornado", ItemID::tornado}}) {
        SCOPED_TRACE(button);
        Choose(button);
        game.Tap("Cancel");
        game.WaitUntil(Idle, "the booster to end");
        EXPECT_EQ(Stock(item), 3);
        EXPECT_EQ(ControlAssistant::main->GetMode(), Mode::Regular);
        EXPECT_FALSE(*BoosterInfoPopup::Showing);
    }
    EXPECT_EQ(SessionInfo::current->ToXml(), before);
}

TEST_F(Boosters, TheHammerWaitsOnACellWithNothingToStrike) {
    // An empty cell, a wall that nothing breaks and a closed shell.
    Start(QuietBoard(R"(
g b y       g _
y g b       y g
b y r       b y
g r #       r b
y g Oyster2 y g)"));
    Choose("Hammer");
    for (const int2 cell : {int2{4, 4}, int2{2, 1}, int2{2, 0}}) {
        TapCell(cell);
        game.Wait(0.5f);
        EXPECT_TRUE(Waits()) << cell.x << "," << cell.y;
        EXPECT_EQ(Stock(ItemID::glove), 3) << cell.x << "," << cell.y;
    }
    EXPECT_FALSE(Cell({2, 0}).GetCurrentContent().As<PearShell>()->IsOpen()) << "the closed shell is untouched";
    // The same choice is still open after three refused taps. A cell with a gem now ends it, and
    // only this strike is paid for.
    TapCell({3, 4});
    Finish();
    EXPECT_FALSE(Cell({3, 4}).chip());
    EXPECT_EQ(Stock(ItemID::glove), 2);
}

// The gems here are red, green and yellow, so a blue bomb cannot have taken its colour from a
// neighbour.
TEST(CrossBombBooster, TakesTheColourOfABlockerThatHoldsNoChip) {
    SampleField field(R"(
        generators: none
        r g y
        g Crate y
        y g r)");
    ASSERT_FALSE(field.Cell({1, 1}).chip());
    const auto booster = Content::Emit<CrossBombBooster>();
    booster->StartRoutine(booster->Logic());
    field.Tap({1, 1});
    std::vector<ItemColor> bombs;
    // Stops at the first frame that has a bomb, because the bomb is gone again after its blast. If
    // none comes within 60 frames the list stays empty and the comparison below fails.
    for (int frame = 0; frame < 60 && bombs.empty(); ++frame) {
        field.Frames(1);
        for (const auto& bomb : ILiveContent::GetAll<CrossBomb>()) bombs.push_back(bomb->color());
    }
    EXPECT_EQ(bombs, std::vector{ItemColor::Blue});
    field.Settle();
    // The blocker was put back in its cell, one layer the poorer for the blast.
    EXPECT_EQ(field.Block<SampleCrate>({1, 1}).layer, 2);
}

TEST(PearlBooster, DropsEightPearlsAndTwoMoreAfterEveryFifthMove) {
    Playfield field(R"(
        rule: tap
        generators: none
        r g b y r g
        g b y r g b
        b y r g b y
        y r g b y r
        r g b y r g
        g b y r g b)");
    const auto booster = Content::Emit<PearlBooster>();
    booster->StartRoutine(booster->Logic());
    field.Run(1.5f);
    EXPECT_EQ(ILiveContent::Count<Pearl>(), 8);
    for (int move = 1; move <= 10; ++move) {
        field.Pass();
        field.Settle();
        // The division comes first and drops the remainder: moves 1 to 4 give 8, moves 5 to 9 give
        // 8 + 1 * 2 = 10, and move 10 gives 12. Multiplying first would already ask for a ninth
        // pearl after move 3.
        EXPECT_EQ(ILiveContent::Count<Pearl>(), 8 + move / 5 * 2) << "after move " << move;
    }
}

TEST(PaintBooster, ChoosesAPathOfNeighboursWhileItCanGrow) {
    Playfield field(R"(
        generators: none
        r g b y
        g b y r
        b y r g)");
    // One run could meet the rule by luck, so the choice is made twenty times. Distance 1 counts
    // diagonal steps as well.
    for (int run = 0; run < 20; ++run) {
        // Every cell has at least three neighbours, so a path of four never gets stuck.
        const auto cells = PaintBooster::ChooseCells(4);
        ASSERT_EQ(cells.size(), 4u);
        for (std::size_t i = 1; i < cells.size(); ++i)
            EXPECT_EQ(cells[i]->position.EightSideDistanceTo(cells[i - 1]->position), 1);
    }
    // Asking for more than the 4 x 3 cells gives 12, not 99. Only the number is checked here, not
    // that each cell touches the one before.
    EXPECT_EQ(PaintBooster::ChooseCells(99).size(), 12u) << "all the candidates, each once";
}

TEST_F(Boosters, TwoFireworksInARowEachSpreadFromTheirOwnCell) {
    Start();
    std::vector<int2> centres;
    // The listener writes into a local list, so no firework may be set off once the test body has
    // ended.
    FireworkBooster::onClicked->Add([&centres](Ref<Slot> cell) { centres.push_back(cell->position); });
    Choose("Firework");
    TapCell({0, 0});
    game.Wait(0.5f);
    Choose("Firework");
    TapCell({3, 4});
    game.Wait(0.5f);
    ASSERT_EQ(centres, (std::vector<int2>{{0, 0}, {3, 4}}));
    std::vector<int2> fuses;
    for (const auto& effect : FindObjectsOfType<BoosterEffect_Rainbow>()) fuses.push_back(effect->slot->position);
    // Two effects alive at once show that the second firework neither replaced the first nor
    // waited for it to finish. The stock has paid for both: 3 - 2 = 1.
    EXPECT_EQ(fuses.size(), 2u);
    EXPECT_EQ(Stock(ItemID::firework), 1);

    // Each centre is reached by the other's rings, and no gem falls in: the board ends empty.
    game.Wait(6);
    EXPECT_FALSE(ILiveContent::Contains<IChip>());
    EXPECT_NE(LevelRule::Current()->GetMode(), PlayingMode::Booster);
    EXPECT_EQ(ControlAssistant::main->GetMode(), Mode::Regular);
}

// Three columns by six rows, set off in the lower left corner: the rings must go on to y = 5, well
// past the board's width. Of 18 gems 17 go.
TEST_F(Boosters, AFireworkSpreadsToTheTopOfABoardTallerThanItIsWide) {
    Start(QuietBoard(R"(
g b y
y g b
b y r
g r b
y g b
r b y)"));
    Choose("Firework");
    TapCell({0, 0});
    game.Wait(6);
    EXPECT_EQ(ILiveContent::Count<IChip>(), 1) << "only the gem it was set off on is left";
}

TEST_F(Boosters, TheBarHonoursTheLessonsSwitchesForEachFamily) {
    Start();
    CurrentUser::main->SetItem(ItemID::extramoves, 2);
    SessionInfo::Settings& settings = SessionInfo::current->settings;
    // A family that the lesson turns off is out of play: its buttons take no tap, where the player presses them too.
    const auto tappable = [this] {
        std::vector<std::string> names;
        for (const auto& control : game.TappableControls()) names.push_back(control->Owner().name);
        return names;
    };
    // Taps the place where the button is drawn, whether or not it takes taps. Both button types
    // are searched, since the bar mixes them; a name that neither bears makes no tap at all.
    const auto press = [this](const std::string& name) {
        for (const auto& button : FindObjectsOfType<OV_BoosterButton>())
            if (button->Owner().name == name) game.TapAt(Rect::Of(button->Owner()).ScreenCentre());
        for (const auto& button : FindObjectsOfType<BoosterButton>())
            if (button->Owner().name == name) game.TapAt(Rect::Of(button->Owner()).ScreenCentre());
    };
    settings.mBoostersEnable = false;
    // The switches are plain fields, so the bar needs a frame to act on them before its controls
    // are listed.
    game.Frames();
    EXPECT_THAT(tappable(),
                testing::AllOf(testing::Not(testing::Contains("Hammer")), testing::Not(testing::Contains("Tornado")),
                               testing::Contains("ExtraMoves")));
    press("Hammer");
    press("Tornado");
    game.Tap("ExtraMoves");
    game.Wait(3);
    EXPECT_FALSE(Waits());
    EXPECT_EQ(Stock(ItemID::glove), 3);
    EXPECT_EQ(Stock(ItemID::tornado), 3);
    EXPECT_EQ(Stock(ItemID::extramoves), 1) << "extra moves are not a booster that waits for a cell";
    EXPECT_EQ(SessionInfo::current->GetMovesCount(), 15);

    // Replaces the whole settings object, so switches not named here go back to their defaults.
    // Choosing the hammer at the end shows that its family works again.
    settings = {.mBoostersEnable = true, .sBoostersEnable = false};
    game.Frames();
    EXPECT_THAT(tappable(), testing::AllOf(testing::Contains("Hammer"), testing::Not(testing::Contains("ExtraMoves"))));
    press("ExtraMoves");
    game.Wait(3);
    EXPECT_EQ(Stock(ItemID::extramoves), 1);
    Choose("Hammer");
}

TEST_F(Boosters, ExtraMovesFlyFromTheBottomOfThePageAndCountAsTheyLand) {
    Start();
    CurrentUser::main->SetItem(ItemID::extramoves, 1);
    game.Tap("ExtraMoves");
    game.Wait(0.5f);
    // Counted from the 10 moves the level starts with: 12 on the counter would mean two have
    // landed. Half a second in, some must still be flying.
    const int landed = SessionInfo::current->GetMovesCount() - 10;
    EXPECT_FALSE(FindObjectsOfType<StrikeEffect>().empty()) << "no move is on its way to the counter";
    EXPECT_LT(landed, 5) << "the moves were there before any of them arrived";
    game.WaitUntil([] { return SessionInfo::current->GetMovesCount() == 15; }, "all five moves to land", 5);
}

TEST_F(Boosters, EachMoveOfABatchHasItsClipAndTheLastOneTheHighest) {
    Start();
    const HeadlessAudio& heard = *game.machine.audio;
    // Index 0 holds the count of `ui/move1` and index 4 that of `ui/move5`.
    const auto times = [&heard] {
        std::vector<int> counts;
        for (int clip = 1; clip <= 5; ++clip) counts.push_back(heard.TimesPlayed(fmt::format("ui/move{}", clip)));
        return counts;
    };
    const std::vector<int> before = times();
    CurrentUser::main->SetItem(ItemID::extramoves, 1);
    game.Tap("ExtraMoves");
    game.WaitUntil([] { return SessionInfo::current->GetMovesCount() == 15; }, "five moves to land", 5);
    std::vector<int> expected = before;
    for (int& count : expected) ++count;
    EXPECT_EQ(times(), expected);

    // Three moves, as the out-of-moves offer might bring: the three highest clips.
    game.Wait(2);
    ExtraMovesEffect::Bring(3);
    game.WaitUntil([] { return SessionInfo::current->GetMovesCount() == 18; }, "three moves to land", 5);
    // Indices 2, 3 and 4 are the clips `ui/move3` to `ui/move5`. The expected counts carry on from
    // the first batch, so those three stand at two more than `before` and the lower two at one
    // more.
    for (const int clip : {2, 3, 4}) ++expected[static_cast<std::size_t>(clip)];
    EXPECT_EQ(times(), expected);
}

TEST_F(Boosters, ThePlainButtonsCountTheStockOnEveryLevel) {
    // The level page goes away between levels and comes back with the next one.
    Start();
    Start();
    Ref<BoosterButton> tornado;
    // Looked up only after the second Start, so that the button belongs to the page now on show.
    // Its text must follow the stock down from 3 to 2.
    for (const Ref<BoosterButton>& button : FindObjectsOfType<BoosterButton>())
        if (button->Owner().name == "Tornado") tornado = button;
    ASSERT_TRUE(tornado);
    Choose("Tornado");
    TapCell({2, 2});
    Finish();
    EXPECT_EQ(Stock(ItemID::tornado), 2);
    EXPECT_EQ(tornado->counter->text, "2");
}

TEST_F(Boosters, ASurpriseWithNothingThatSuitsTheLevelEndsAtOnceAndCostsNothing) {
    Start();
    CurrentUser::main->SetItem(ItemID::surprise, 1);
    const auto surprise = Content::GetTemplate<SurpriseBooster>();
    const auto inside = surprise->boostersInside;
    // This edits the shared template that the booster is made from. The saved list goes back
    // before the checks, so whatever uses the template next finds it as it was.
    surprise->boostersInside = {Content::GetTemplate<PaintBooster>()};  // paint is for the tap and chain rules
    game.Tap("Surprise");
    game.Wait(1);
    surprise->boostersInside = inside;
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Stock(ItemID::surprise), 1);
    EXPECT_EQ(SessionInfo::current->GetMovesCount(), 10);
}

}  // namespace

// The two looks at 2.8 and 3.2 seconds close in on the three from both sides. The burst is
// switched off and not destroyed, so `main` can still be asked afterwards.
TEST_F(Boosters, ABombBurstLingersThreeSecondsAndGoesByItself) {
    Start();
    Instantiate(Templates::Get("BombBurst"), FieldAssistant::main->sceneFolder);
    ASSERT_TRUE(BombEffect::main);
    BombEffect::main->Show(Ref(&Cell({2, 2})));
    game.Wait(2.8f);
    EXPECT_TRUE(BombEffect::main->isPlaying);
    EXPECT_TRUE(BombEffect::main->Owner().ActiveSelf());
    game.Wait(0.4f);
    EXPECT_FALSE(BombEffect::main->isPlaying);
    EXPECT_FALSE(BombEffect::main->Owner().ActiveSelf());
}
