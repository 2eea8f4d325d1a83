/*
 * Checks that phrases exist, reach the labels and follow the chosen language. The first two tests
 * walk through the real templates and scenes and compare the keys they ask for with the English
 * phrases. The TwoLanguages fixture replaces the Japanese file with a tiny one and spawns a scene
 * that has Korean and Japanese to choose from, so its tests know each phrase in advance. The last
 * test follows the placeholders of a live label without a profile and then with one.
 */
#include <gmock/gmock.h>

#include "core/localized.h"
#include "engine/data/blueprint.h"
#include "engine/data/resources.h"
#include "engine/data/templates.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/tree_builder.h"
#include "engine/ui/label.h"
#include "shell/localization/dina_label.h"
#include "shell/localization/language_selector.h"
#include "shell/localization/localization_assistant.h"
#include "shell/profile/current_user.h"
#include "support/test_app.h"

namespace {

// Inactive objects are searched too, since a label that is hidden at first still needs its phrase
// later. The message names both the template and the key.
TEST(Localization, EveryPhraseThatATemplateNeedsIsInEnglish) {
    TestApp app;
    const auto english = LocalizationAssistant::Load(SystemLanguage::English);
    for (const std::string& name : Templates::Names())
        for (const auto& user : Templates::Get(name).GetComponentsInChildren<ILocalized>(Search::WithInactive))
            for (const std::string& key : user->RequriedLocalizationKeys())
                EXPECT_TRUE(english.contains(key)) << name << " needs \"" << key << '"';
}

TEST(Localization, EveryPhraseThatASceneNeedsIsInEnglish) {
    TestApp app;
    const auto english = LocalizationAssistant::Load(SystemLanguage::English);
    for (const std::string& file : Resources::List("scenes", ".xml")) {
        // The scene's tree is built by hand under a root of its own, so its objects can be
        // searched without loading the scene.
        const auto root = TreeBuilder::NewSceneRoot(file);
        Blueprint(DataNode::Load(file, "scene")).BuildInto(*root);
        for (const auto& user : root->GetComponentsInChildren<ILocalized>(Search::WithInactive))
            for (const std::string& key : user->RequriedLocalizationKeys())
                EXPECT_TRUE(english.contains(key)) << file << " needs \"" << key << '"';
        // Each tree is destroyed before the next file is built, so that the scenes do not pile up
        // beside one another.
        root->DestroyNow();
    }
}

class TwoLanguages : public testing::Test {
protected:
    TwoLanguages() {
        // The key "play" occurs twice and the later phrase wins, with its attributes in either
        // order. The note is not a phrase, so its key stays unknown.
        Resources::Provide("languages/Japanese.xml", R"(<any>
            <phrase key="play" text="first"/><note key="note" text="skipped"/><phrase text="play" key="asobu"/></any>)");
        // The title stands before the manager on purpose: the label is made while there is no
        // assistant to ask, and must still get its phrase.
        app.Define(R"(<template name="Scene">
            <object name="Title"><Label/><LocalizationText key="play" dynamicFontInfo="true">
              <fontInfos><info language="English" fontSize="50"/><info language="Japanese" fontSize="40"/></fontInfos>
            </LocalizationText></object>
            <object name="Manager" template="Localization">
              <LocalizationAssistant languages="Korean, Japanese" default_language="Japanese"/>
            </object></template>)");
        scene = app.Spawn("Scene");
    }

    // Declared before the scene, so the app exists first and is destroyed last.
    TestApp app;
    Ref<SceneObject> scene;
};

TEST_F(TwoLanguages, ALabelGetsItsPhraseEvenWhenItIsCreatedFirst) {
    EXPECT_EQ(scene->GetComponentInChildren<Label>()->text, "asobu");
    // Of the two font entries, the one for the current language applies: 40 for Japanese, not 50
    // for English.
    EXPECT_EQ(scene->GetComponentInChildren<Label>()->style.fontSize, 40);
    // A missing phrase shows as its key, which the log tells once.
    EXPECT_EQ(Phrase("note"), "note");
    EXPECT_EQ(Phrase("note"), "note");
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"note\" is missing from the Japanese")));
}

TEST_F(TwoLanguages, ALabelOfLiveWordsFollowsTheChosenLanguage) {
    app.Define(R"(<template name="Live"><Label/><DinaLabel localized="true" key="play"/></template>)");
    const auto label = app.Spawn("Live")->GetComponent<Label>();
    EXPECT_EQ(label->text, "asobu");
    // Japanese is the last of the two languages, so one step forward goes round to Korean.
    app.Spawn<LanguageSelector>()->Select(+1);
    // Korean has no phrase for this key, which is logged. The message is expected and is taken
    // away here.
    app.TakeErrors();
    EXPECT_EQ(label->text, "play");
}

TEST_F(TwoLanguages, TheSelectorGoesRoundBothWays) {
    const auto selector = app.Spawn<LanguageSelector>();
    selector->Select(+1);
    EXPECT_EQ(Prefs::GetString("Language"), "Korean");
    EXPECT_EQ(Phrase("play"), "play");
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"play\" is missing from the Korean")));
    // A step back from the first language goes round to the last one, Japanese.
    selector->Select(-1);
    EXPECT_EQ(Phrase("play"), "asobu");

    // With no languages to choose from, a step must leave the current one in place.
    LocalizationAssistant::main->languages.clear();
    selector->Select(+1);
    EXPECT_EQ(Phrase("play"), "asobu");
}

TEST(DinaLabel, FillsItsPlaceholdersWithWhateverExists) {
    TestApp app;
    // The masks cover what a placeholder can meet. Items are found by their exact name, so "Coin"
    // is not "coin", and an unknown kind or value turns into {N/A}. The first placeholder occurs
    // twice, and both places must be filled.
    app.Define(R"(<template name="Live"><Label/>
        <DinaLabel text="{item:coin}+{item:coin} {s} {l} {w} {thing:coin} {item:Coin} {x} {d} {r}" update="true"><masks>
          <mask key="item:coin" item="true"/><mask key="thing:coin" item="true"/><mask key="item:Coin" item="true"/>
          <mask key="s" value="CurrentScore"/><mask key="l" value="Curent User Level"/><mask key="w" value="Weather"/>
          <mask key="x" value="ExtraLifesCount"/><mask key="d" value="DailySpinTimer"/>
          <mask key="r" value="RewardedSpinTimer"/>
        </masks></DinaLabel></template>)");
    const auto label = app.Spawn("Live")->GetComponent<Label>();
    // There is no profile yet, so coins and level read as 0 instead of failing.
    EXPECT_EQ(label->text, "0+0 0 0 {N/A} {N/A} {N/A} 0 ... ...");

    app.Spawn("Profile");
    CurrentUser::main->SetItem(ItemID::coin, 12);
    // The label refreshes itself as time passes, so the new count needs a moment to appear. The
    // level also changes, from 0 to 1, now that a user exists.
    app.Run(0.25f);
    // The spins wait for a trusted clock, which a run without a network never has.
    EXPECT_EQ(label->text, "12+12 0 1 {N/A} {N/A} {N/A} 0 ... ...");
}

}  // namespace
