#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "board/contents/slot_content.h"
#include "board/level/level_design.h"
#include "board/level/level_extension.h"
#include "core/content/content.h"
#include "engine/data/resources.h"
#include "level_screen/tutorial/dialogue.h"
#include "level_screen/tutorial/dialogue_actions.h"
#include "rules/goals/level_goal.h"
#include "shell/localization/localization_assistant.h"
#include "support/test_app.h"

// Whatever levels the campaign has, together they show the player every kind of thing that the game has.

namespace {

using testing::IsEmpty;

using Names = std::set<std::string>;

/// Registered contents that no level of the campaign has yet. Each leaves this list with the first level that has it.
const Names awaitingALevel = {};

Names WordsOf(std::string_view text) {
    static const std::regex word("[A-Za-z_][A-Za-z0-9_]*");
    Names words;
    for (std::cregex_iterator match(text.data(), text.data() + text.size(), word), end; match != end; ++match)
        words.insert(match->str());
    return words;
}

/// Every name in the attributes of the built levels: of contents, goals, extensions, rules, bonuses and of what the
/// generators make.
Names WordsOfTheLevels() {
    Names words;
    for (const std::string& file : Resources::List("levels", ".xml")) {
        pugi::xml_document level;
        EXPECT_TRUE(level.load_string(Resources::Read(file).value_or("").c_str())) << file;
        for (const pugi::xpath_node& node : level.select_nodes("//@*")) words.merge(WordsOf(node.attribute().value()));
    }
    return words;
}

/// The templates that each template names as "@Name", its own and those it inherits: what it may bring to the board.
std::map<std::string, Names> TemplateReferences() {
    std::map<std::string, Names> own;
    std::map<std::string, std::string> bases;
    for (const std::string& file : Resources::List("templates", ".xml")) {
        pugi::xml_document templates;
        EXPECT_TRUE(templates.load_string(Resources::Read(file).value_or("").c_str())) << file;
        for (const pugi::xml_node& item : templates.document_element().children("template")) {
            const std::string name = item.attribute("name").value();
            bases[name] = item.attribute("extends").value();
            for (const pugi::xpath_node& node : item.select_nodes(".//@*"))
                for (const std::string& word : WordsOf(node.attribute().value()))
                    if (std::string_view(node.attribute().value()).find("@" + word) != std::string_view::npos)
                        own[name].insert(word);
        }
    }
    std::map<std::string, Names> all;
    for (const auto& [name, base] : bases) {
        Names passed;
        for (std::string at = name; !at.empty() && passed.insert(at).second;) {
            all[name].insert(own[at].begin(), own[at].end());
            const auto up = bases.find(at);
            at = up != bases.end() ? up->second : "";
        }
    }
    return all;
}

/// What the board may show: the contents that the levels name, and whatever those bring in turn, as a cage brings its
/// monkey.
Names ContentsOnTheBoards(const Names& words) {
    const auto references = TemplateReferences();
    Names reached;
    std::vector<std::string> open;
    for (const auto& content : Content::GetTemplateList<ISlotContent>())
        if (words.contains(content->Owner().name)) open.push_back(content->Owner().name);
    while (!open.empty()) {
        const std::string name = open.back();
        open.pop_back();
        if (!reached.insert(name).second) continue;
        if (const auto found = references.find(name); found != references.end())
            open.insert(open.end(), found->second.begin(), found->second.end());
    }
    return reached;
}

template <class Kind>
Names Missing(const Names& present) {
    Names missing;
    for (const auto& kind : Content::GetTemplateList<Kind>())
        if (!present.contains(kind->Owner().name)) missing.insert(kind->Owner().name);
    return missing;
}

TEST(Campaign, EveryRegisteredContentGoalAndExtensionIsInALevel) {
    TestApp app;
    app.Spawn("Registry");
    const Names words = WordsOfTheLevels();
    ASSERT_TRUE(words.contains("MatchThreeSwapRule"));

    Names contents = Missing<ISlotContent>(ContentsOnTheBoards(words));
    for (const std::string& awaited : awaitingALevel)
        EXPECT_TRUE(contents.erase(awaited)) << awaited << " is in a level now: take it off the list above";
    EXPECT_THAT(contents, IsEmpty()) << "contents that no level has";
    EXPECT_THAT(Missing<ILevelGoal>(words), IsEmpty()) << "goals that no level asks for";
    EXPECT_THAT(Missing<ILevelExtension>(words), IsEmpty()) << "extensions that no level has";
}

/// Its script, as the level file has it: one element a step.
std::vector<pugi::xml_node> StepsOf(pugi::xml_document& script, LevelExtensionInfo& tutorial) {
    std::vector<pugi::xml_node> steps;
    if (!script.load_string(Dialogue::GetActionParameter(tutorial).Text.c_str())) return steps;
    for (const pugi::xml_node step : script.document_element().children())
        if (step.type() == pugi::node_element) steps.push_back(step);
    return steps;
}

// A step that does not read, a phrase that is missing or a character that the game lacks would cost the lesson its
// words or its speaker without a sound.
TEST(Campaign, EveryTutorialSpeaksPhrasesAndShowsCharactersThatExist) {
    TestApp app;
    app.Spawn("Registry");
    const auto english = LocalizationAssistant::Load(SystemLanguage::English);
    int tutorials = 0;
    for (const std::string& file : Resources::List("levels", ".xml")) {
        LevelDesign level = LevelDesign::Parse(Resources::Read(file).value_or(""));
        for (LevelExtensionInfo& extension : level.extensions) {
            if (!extension.template_.Is<Dialogue>()) continue;
            ++tutorials;
            pugi::xml_document script;
            const std::vector<pugi::xml_node> steps = StepsOf(script, extension);
            const Dialogue::Actions actions = Dialogue::GetActionList(extension);
            ASSERT_EQ(actions.size(), steps.size()) << file << ": a step does not read";

            std::string keyPath;
            for (std::size_t i = 0; i < actions.size(); ++i) {
                if (const auto* settings = dynamic_cast<const ActionSettings*>(actions[i].get())) {
                    keyPath = settings->keyPath;
                    EXPECT_TRUE(english.contains(DialogueTitleKey(keyPath))) << file << ": no title for " << keyPath;
                }
                const std::string phrase = fmt::format("dialogue/{}/{}", keyPath, steps[i].attribute("key").value());
                if (const auto* say = dynamic_cast<const ActionSay*>(actions[i].get()); say && say->localized)
                    EXPECT_TRUE(english.contains(phrase)) << file << ": no phrase " << phrase;
                if (const std::string prefab = steps[i].attribute("prefab").value(); !prefab.empty())
                    EXPECT_TRUE(Content::GetTemplate(prefab)) << file << ": no template " << prefab;
            }
        }
    }
    EXPECT_GT(tutorials, 0);
}

}  // namespace
