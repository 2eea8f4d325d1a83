/*
 * Checks the player's profile from its stored text to the objects in play and back. Each test
 * starts with an app that has no stored profile; Load puts a text and its checksum into Prefs and
 * restarts, so that the profile is read the way a real start reads it. Changes go through Player
 * or ProfileAssistant, and the outcome is read from CurrentUser::main, from the flushed store or
 * after another restart.
 */
#include <gmock/gmock.h>

#include "board/level/level_manager.h"
#include "core/utils/text.h"
#include "engine/prefs/prefs.h"
#include "shell/display/item_counter.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"
#include "shell/profile/profile_assistant.h"
#include "support/test_app.h"

namespace {

const std::string stored =
    R"(<user lastSave="5" id="7" device="phone" name="Ada"><giftstar>4</giftstar><reachedgift>2</reachedgift><life/>)"
    R"(<dailyspin time="639403200000000000" zone="-36000000000"/><rewardedspin/>)"
    R"(<inventory><item item="100" count="-1"/><item item="0" count="950"/></inventory><sessions>)"
    R"(<session level="7" score="900" total="3" successed="1" failed="1" escaped="1" gift="0"/>)"
    R"(<session level="9" score="0" total="2" successed="0" failed="2" escaped="0" gift="1"/></sessions></user>)";

// Replaces the first occurrence only. The piece has to occur in the text, or std::string::replace
// throws std::out_of_range.
std::string StoredWith(const std::string& piece, const std::string& replacement) {
    return std::string(stored).replace(stored.find(piece), piece.size(), replacement);
}

class Profile : public testing::Test {
protected:
    Profile() { Restart(); }

    // The player belongs to the app that is restarted, so it is spawned anew and the Ref replaced;
    // a reference kept from before a restart must not be used after it.
    void Restart() {
        app.Restart();
        app.Spawn("Profile");
        player = app.Spawn<Player>();
    }

    // The checksum is computed from the text as given, so a damaged text still carries a matching
    // one. Any slip is appended to it and makes it wrong.
    void Load(const std::string& text, const std::string& checkSumSlip = "") {
        Prefs::SetString("currentUser", text);
        Prefs::SetString("currentUser@", Utils::CheckSumText(text) + checkSumSlip);
        Restart();
    }

    /// What has reached the store, and so would survive a crash.
    std::string Flushed() const { return std::get<std::string>(app.machine.prefs->values.at("currentUser")); }

    TestApp app;
    Ref<Player> player;
};

TEST_F(Profile, IsWrittenBackExactlyAsItWasRead) {
    Load(stored);
    EXPECT_EQ(CurrentUser::main->Serialize(), stored);
    // The sum of both totals, 3 + 2. Level 9 was never won, so 7 stays the latest completed level
    // and 8 is the one to play.
    EXPECT_EQ(CurrentUser::main->sessionCount, 5);
    EXPECT_EQ(CurrentUser::main->level(), 8);
    EXPECT_EQ(player->GetLatestLevelNumber(), 7);
    EXPECT_THAT(player->CompletedLevels().keys(), testing::ElementsAre(7));

    // A session without the gift attribute is still accepted; it reads as 0 and is written out
    // again.
    Load(StoredWith(R"( gift="0")", ""));
    EXPECT_EQ(CurrentUser::main->Serialize(), stored);
}

TEST_F(Profile, ADamagedOneGivesWayToANewPlayer) {
    // Taken before anything is loaded, this is what a new player's profile looks like.
    const std::string fresh = CurrentUser::main->Serialize();
    // The checksum matches in all of these, so the reading itself has to refuse them: a missing
    // attribute or element, a count that is no number, one that is 2^32 and so too big for 32
    // bits, and a text cut short.
    const std::pair<std::string, std::string> damages[] = {{R"( failed="2")", ""},         {"<rewardedspin/>", ""},
                                                           {"<giftstar>4</giftstar>", ""}, {"950", "9x"},
                                                           {"950", "4294967296"},          {"</user>", "</us"}};
    for (const auto& [piece, replacement] : damages) {
        Load(StoredWith(piece, replacement));
        EXPECT_EQ(CurrentUser::main->Serialize(), fresh) << piece << " -> " << replacement;
    }
    // Here the text is intact and only the checksum is wrong.
    Load(stored, "0");
    EXPECT_EQ(CurrentUser::main->Serialize(), fresh);
}

TEST_F(Profile, SurvivesAnyName) {
    // Markup, outer blanks and line ends, control characters, multi-byte text, and bytes that are
    // not valid UTF-8.
    for (const char* name : {"<a b=\"c\">&amp;'", "  two\twords\r\n", "\x01\x1f", "소라 😀", "\xff\xc3"}) {
        CurrentUser::main->name = name;
        player->SetCoin(42);
        Restart();
        EXPECT_EQ(CurrentUser::main->name, name);
        EXPECT_EQ(player->Coin(), 42);
    }
}

TEST_F(Profile, AnItemEntersTheInventoryWhenItIsFirstRead) {
    // The glove is listed twice, and the first entry counts: the hammer reads 3, not 9.
    ProfileAssistant::main->firstStartInventory = {{ItemID::coin, 10}, {ItemID::glove, 3}, {ItemID::glove, 9}};
    EXPECT_EQ(player->Hammer(), 3);
    EXPECT_EQ(player->Rainbow(), 0);
    // Reading has already entered two items, yet the profile still counts as empty until an amount
    // changes.
    EXPECT_TRUE(CurrentUser::main->IsEmpty());
    player->AddAmount(ItemID::coin, 5);
    EXPECT_FALSE(CurrentUser::main->IsEmpty());
    // Entries stand in the order of their first use, which is why the coins come last, with 10 + 5
    // = 15.
    EXPECT_THAT(
        Flushed(),
        testing::HasSubstr(R"(<item item="100" count="3"/><item item="106" count="0"/><item item="0" count="15"/>)"));
}

TEST_F(Profile, ChangesAreSavedBeforeTheyAreAnnounced) {
    Load(stored);
    std::vector<std::string> announced;
    Player::OnCoinChangedEvent->Add([&] { announced.push_back(Flushed()); });
    player->AddAmount(ItemID::extramoves, 5);
    player->AddAmount(ItemID::coin, 5);
    // A single entry: extra moves neither announce coins nor alter the stored text, and by the
    // time the coins are announced 950 + 5 is already in the store.
    EXPECT_THAT(announced, testing::ElementsAre(StoredWith("950", "955")));

    // A negative number of stars is stored as 0.
    player->SetGiftStar(-3);
    EXPECT_THAT(Flushed(), testing::HasSubstr("<giftstar>0<"));
}

TEST_F(Profile, ASpecialGiftCanBeTakenOnce) {
    for (const int level : {20, 120, 230, 300, 350}) EXPECT_TRUE(Player::IsExistSpecialGift(level)) << level;
    for (const int level : {0, 70, 110, 150, 250, 325}) EXPECT_FALSE(Player::IsExistSpecialGift(level)) << level;

    player->SaveSpecialGiftReached(20);
    Restart();
    EXPECT_FALSE(Player::IsExistSpecialGift(20));
    // Taking the gift of level 20 does not count as completing that level.
    EXPECT_EQ(player->GetLatestLevelNumber(), 0);
}

TEST_F(Profile, UnlockingWalksTheCatalogueAndKeepsRealScores) {
    const auto catalogue = LevelManager::Instance = app.Spawn<LevelManager>();
    const RoutineHandle loading = StartTask(catalogue->Initialize());
    ASSERT_TRUE(app.RunUntil([&] { return !loading.IsRunning(); }));
    const int levelCount = catalogue->Count();
    // With a single level, the last would also be the first, and the two scores checked below
    // would contradict each other.
    ASSERT_GT(levelCount, 1);
    CurrentUser::main->sessions[1].bestScore = 900;

    ProfileAssistant::main->UnlockAllLevels();
    Restart();
    EXPECT_EQ(std::ssize(player->CompletedLevels()), levelCount);
    EXPECT_EQ(CurrentUser::main->GetScore(1), 900);
    // A level that had no score gets 1, while the 900 of the first is kept.
    EXPECT_EQ(CurrentUser::main->GetScore(levelCount), 1);
}

TEST_F(Profile, ClearingLeavesNothingBehind) {
    Load(stored);
    int refreshes = 0;
    const ListenerId counting = ItemCounter::refresh->Add([&refreshes] { ++refreshes; });
    ProfileAssistant::main->ClearData();
    // Removed before the restart, so that only ClearData's own refresh is counted.
    ItemCounter::refresh->Remove(counting);
    EXPECT_TRUE(CurrentUser::main->IsEmpty());
    EXPECT_EQ(refreshes, 1) << "the counters on screen still show the cleared coins";
    Restart();
    EXPECT_TRUE(CurrentUser::main->IsEmpty());
}

}  // namespace
