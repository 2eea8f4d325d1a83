/*
 * Checks the spin wheel from its arithmetic up to whole spins in a simulated game, and a smaller
 * rewarder that gives one gift. The game tests enter through OpenSpinWheel, which sets the number
 * of spins, and those that spin then call OnlyPrize so the gain is known beforehand. Gains are
 * read from CurrentUser::main, which holds them whatever the wheel on screen is doing.
 */
#include <gmock/gmock.h>

#include "board/effects/collection_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "features/spin_wheel/spin_wheel.h"
#include "features/whole_game.h"
#include "platform/headless/headless_network.h"
#include "playtest/game_driver.h"
#include "services/time/true_time.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "support/ready_adverts.h"
#include "support/sntp_responder.h"
#include "support/test_app.h"

namespace {

struct Weighted {
    char name;
    float weight;
};

// Hammers are kept under ItemID::glove.
int Hammers() {
    return CurrentUser::main->Item(ItemID::glove);
}

/// The wheel keeps its pictures, but every spin wins this.
void OnlyPrize(ItemID item, int count) {
    // With a single entry of weight 1, whatever is drawn lands on it.
    SpinWheelAssistant::main->rewards = {SpinWheelAssistant::Reward(item, count, 1)};
}

int Spins() {
    return CurrentUser::main->Item(ItemID::spin);
}

// Dereferences the search result unchecked, so call it only while the wheel is in the scene.
SpinWheel& Wheel() {
    return *FindObjectOfType<SpinWheel>();
}

/// The spin wheel's page, reached as the debug console does, with the map's daily popups out of the way.
void OpenSpinWheel(GameDriver& game, int spins) {
    EnterTheMap(game);
    PassTheDailyPopups(game);
    // Set after the popups, so a spin granted by one of them could not change the count.
    CurrentUser::main->SetItem(ItemID::spin, spins);
    UIAssistant::main->ShowPage("SpinWheel");
    game.Wait(0.5f);
}

}  // namespace

// Each weight is taken off the draw in turn. With weights 1, 1 and 2, a draw of 2.5 falls to 1.5,
// 0.5 and then -1.5, which picks c. A draw of 4 still picks c at exactly zero, while 4.5 leaves
// 0.5 and picks nothing.
TEST(SpinWheel, DrawsTheFirstPrizeWhoseWeightTakesTheDrawToZero) {
    const std::vector<Weighted> prizes = {{'a', 1}, {'b', 1}, {'c', 2}};
    const std::pair<float, char> draws[] = {{0, 'a'},    {1, 'a'}, {1.01f, 'b'}, {2, 'b'},
                                            {2.5f, 'c'}, {4, 'c'}, {4.5f, '-'}};
    for (const auto& [draw, expected] : draws) {
        const auto drawn = DrawByWeight(prizes, draw);
        EXPECT_EQ(drawn ? drawn->name : '-', expected) << draw;
    }
}

TEST(SpinWheel, RestsOnThePrizeUnderThePointerAndSendsAFewOfItsIcons) {
    // The two results lie 30 degrees apart around -810, which is two full turns and 90 degrees
    // more: the offset shifts the resting place by up to 15 degrees either way.
    EXPECT_FLOAT_EQ(SpinWheel::RestingAngle(3, -0.5f), -825);
    EXPECT_FLOAT_EQ(SpinWheel::RestingAngle(3, 0.5f), -795);
    // Up to 5 the count itself is used, from 6 to 100 five icons, and the larger counts tried here
    // give ten.
    const std::pair<int, int> copies[] = {{3, 3}, {5, 5}, {6, 5}, {50, 5}, {100, 5}, {101, 10}, {500, 10}};
    for (const auto& [count, expected] : copies) EXPECT_EQ(SpinWhellItem::CopiesFor(count), expected) << count;
}

TEST(SpinWheel, ASpinCostsOneSpinAndGrantsItsPrizeBeforeTheWheelTurns) {
    GameDriver game;
    OpenSpinWheel(game, 2);
    OnlyPrize(ItemID::glove, 7);
    const int hammers = Hammers();
    game.Tap("Spin");
    game.Frames(2);
    game.Tap("Spin");  // a second press while the first runs
    game.Wait(0.3f);
    ASSERT_TRUE(Wheel().IsSpinning());
    // Had the second press counted, there would be 0 spins left and 14 hammers gained.
    EXPECT_EQ(Spins(), 1);
    EXPECT_EQ(Hammers(), hammers + 7);
    game.WaitUntil([] { return !Wheel().IsSpinning(); }, "the wheel to rest", 20);
    EXPECT_EQ(Hammers(), hammers + 7);
    game.WaitUntil([] { return !FindObjectsOfType<CollectionFlight>().empty(); }, "the prize's icons", 5);
    for (const Ref<CollectionFlight>& flight : FindObjectsOfType<CollectionFlight>())
        EXPECT_THAT(flight->target->Path(), testing::HasSubstr("SpinWheel")) << "the icons fly to the wheel's tray";

    // No spin left: nothing changes but a word and a shallow press.
    CurrentUser::main->SetItem(ItemID::spin, 0);
    game.Tap("Spin");
    game.Wait(0.5f);
    EXPECT_EQ(Hammers(), hammers + 7);
    EXPECT_EQ(Spins(), 0);
    EXPECT_FALSE(Wheel().IsSpinning());
}

TEST(SpinWheel, LeavingInMidSpinKeepsThePrizeAndFreesTheWheel) {
    GameDriver game;
    OpenSpinWheel(game, 2);
    OnlyPrize(ItemID::glove, 7);
    const int hammers = Hammers();
    game.Tap("Spin");
    game.Wait(1.5f);
    // Leaves while the wheel still turns; the prize is already paid, and the next visit must not
    // find the wheel stuck as spinning.
    UIAssistant::main->ShowPage("LevelList");
    game.Wait(0.5f);
    EXPECT_EQ(Hammers(), hammers + 7);
    UIAssistant::main->ShowPage("SpinWheel");
    game.Wait(0.5f);
    ASSERT_FALSE(Wheel().IsSpinning());
    game.Tap("Spin");
    game.Wait(0.5f);
    EXPECT_TRUE(Wheel().IsSpinning());
    EXPECT_EQ(Spins(), 0);
    EXPECT_EQ(Hammers(), hammers + 14);
}

TEST(PigInAPokeRewarder, GrantsOneGiftByWeightAndSaysWhatItWas) {
    TestApp app;
    app.Define(R"(<template name="Gift">
        <object name="Localization" template="Localization"/>
        <object name="Profile" template="Profile"/>
        <object name="Rewarder">
          <Rect/>
          <PigInAPokeRewarder icon="Icon" description="Text">
            <rewards><reward item="glove" count="2" weight="1" icon="items/hammer"/></rewards>
          </PigInAPokeRewarder>
          <object name="Icon"><Rect/><Image/></object>
          <object name="Text"><Rect/><Label/></object>
        </object></template>)");
    const auto gift = app.Spawn("Gift");
    app.Frames();
    const int hammers = Hammers();
    PigInAPokeRewarder::main->GetReward();
    EXPECT_EQ(Hammers(), hammers + 2);
    // The item is glove, but the player reads its localized name, hence the Localization object in
    // the template.
    EXPECT_EQ(gift->Find("Rewarder/Text")->GetComponent<Label>()->text, "Hammer (x2)");
    EXPECT_EQ(gift->Find("Rewarder/Icon")->GetComponent<Image>()->picture.Name(), "items/hammer");
}

TEST(SpinWheel, TheAdvertButtonComesWithTheTrustedClockAndEarnsOneSpinEveryFourHours) {
    GameDriver game;
    ReadyAdverts::Carry();
    constexpr std::int64_t secondsFrom1900To1970 = 2'208'988'800;
    // Answers each request with a time reply built from the current UTC time. The protocol counts
    // from 1900 and Unix time from 1970, so 25,567 days of 86,400 seconds are added.
    static_cast<HeadlessNetwork&>(*game.machine.network).answer = [](const std::string&) {
        return SntpResponder::Reply(
            static_cast<std::uint32_t>(DateTime::UtcNow().UnixSeconds() + secondsFrom1900To1970));
    };
    OpenSpinWheel(game, 0);
    game.WaitUntil(TrueTime::IsKnown, "the trusted clock");
    game.Wait(1.2f);
    ASSERT_TRUE(Wheel().rewardedSpinButton->Owner().ActiveSelf());
    EXPECT_FALSE(Wheel().rewardedSpinTimer->ActiveSelf());
    game.Tap("SpinWheel/Advert");
    game.Wait(1.2f);
    EXPECT_EQ(Spins(), 1);
    EXPECT_FALSE(Wheel().rewardedSpinButton->Owner().ActiveSelf()) << "one advert, then a wait";
    ASSERT_TRUE(Wheel().rewardedSpinTimer->ActiveSelf());
    // Only the hours and minutes are compared, since a second or so of the four hours has already
    // run.
    EXPECT_THAT(Wheel().rewardedSpinTimer->Find("Label")->GetComponent<Label>()->text, testing::StartsWith("03:59:"));
}
