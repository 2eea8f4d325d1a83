/*
 * Compares stored preferences as the game reads them with the values that have reached the test
 * machine's storage. Changes are visible to the game at once but are written only by a flush.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

TEST(Prefs, AKeyOfAnotherTypeReadsAsAbsent) {
    TestApp app;
    Prefs::SetInt("key", 3);
    EXPECT_EQ(Prefs::GetFloat("key", 0.5f), 0.5f);
    Prefs::SetString("key", "3");
    EXPECT_EQ(Prefs::GetInt("key", -1), -1);
    EXPECT_EQ(Prefs::GetString("key"), "3");
}

TEST(Prefs, AreFlushedOnPauseAndOnQuit) {
    TestApp app;
    Prefs::SetInt("zero", 0);
    // A passing frame writes nothing; the pause below does.
    app.Frames();
    EXPECT_TRUE(app.machine.prefs->values.empty());
    Application::Current().SetPaused(true);
    EXPECT_EQ(app.machine.prefs->values, (PrefValues{{"zero", 0}}));

    Prefs::Delete("zero");
    Prefs::SetFloat("late", 2);
    // Quitting must write the deletion as well as the new value, or "zero" would come back in the
    // next run.
    app.Restart();
    EXPECT_FALSE(Prefs::Has("zero"));
    EXPECT_EQ(Prefs::GetFloat("late"), 2);
}

TEST(Prefs, AFailedFlushIsLoggedAndMadeUpForByTheNext) {
    TestApp app;
    Prefs::SetInt("old", 1);
    Prefs::Flush();

    // While storage is full the flush logs one error and memory keeps its values. The next flush
    // must also carry the earlier deletion, so "old" is gone from storage.
    app.machine.prefs->full = true;
    Prefs::DeleteAll();
    Prefs::SetInt("coins", 5);
    Prefs::Flush();
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);

    app.machine.prefs->full = false;
    Prefs::Flush();
    EXPECT_EQ(app.machine.prefs->values, (PrefValues{{"coins", 5}}));
}
