/*
 * Tests how the kit's analytics module hands events to its integrations, using one that notes each
 * event as a line of text. SetUp registers the factory before it spawns the module, and since the
 * module holds the instance, the notes are static and emptied for each test. Events come either
 * from direct calls or from errors in the log.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "services/kit/kit_analytics.h"
#include "support/test_app.h"

namespace {

/// Notes each event with its segmentation.
class Notebook final : public IAnalyticsIntegration {
public:
    using IAnalyticsIntegration::Event;
    std::string GetName() const override { return "Notebook"; }
    void Event(const std::string& eventName) override { events.push_back(eventName); }
    void Event(const std::string& eventName, const Segmentation& segmentation) override {
        std::string line = eventName;
        // Writes each pair as " key=value", so a key without a value ends in a bare equals sign.
        for (const auto& [key, value] : segmentation) line += " " + key + "=" + value;
        events.push_back(line);
    }

    static inline std::vector<std::string> events;
};

class KitAnalytics : public testing::Test {
protected:
    void SetUp() override {
        Notebook::events.clear();
        IAnalyticsIntegration::allTypes->push_back(
            {"Notebook", [](const std::string&) { return std::make_unique<Notebook>(); }});
        game.Spawn<PlovetAnalytics>();
    }

    TestApp game;
};

TEST_F(KitAnalytics, HandsEventsToItsIntegrationsWhileItLogs) {
    PlovetAnalytics::Event("Start");
    // "item:coins" is split at its colon into item=coins, while "shop" has none and becomes a key
    // with an empty value. The 2.5 does not appear in the noted line.
    PlovetAnalytics::Event("Buy", 2.5f, {"item:coins", "shop"});
    // Switches the handing over off, so the event that follows is dropped.
    PlovetAnalytics::main->log = false;
    PlovetAnalytics::Event("Lost");
    EXPECT_EQ(Notebook::events, (std::vector<std::string>{"Start", "Buy item=coins shop="}));
}

TEST_F(KitAnalytics, ReportsTheGamesErrorsAndNothingMilder) {
    Log::Info("A plain line");
    Log::Warning("A warning");
    Log::Error("levels/level_7.xml:12: no template \"x:y\"");
    game.TakeErrors();
    ASSERT_EQ(Notebook::events.size(), 1U);
    // Only the first colon may split the key from the value, or the error text would be cut after
    // the file name. The comparison stops at "Version=", as what follows depends on the build.
    EXPECT_TRUE(Notebook::events[0].starts_with(
        "Error Condition=levels/level_7.xml:12: no template \"x:y\" Stack Trace= Version="))
        << "the message keeps its own colons: " << Notebook::events[0];
}

TEST_F(KitAnalytics, RefusesTwoKeysOfOneName) {
    // Both texts give the key "a"; the call throws instead of letting one value silently replace
    // the other.
    EXPECT_THROW(IAnalyticsIntegration::KeysToSementation({"a:1", "a:2"}), std::invalid_argument);
}

}  // namespace
