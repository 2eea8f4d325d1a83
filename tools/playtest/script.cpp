/*
 * Runs a play script: each line is split into words, matched to a command by its name and word
 * count, and carried out at once, before the next line is read. The commands of the three families
 * form one table, which serves both the lookup and the help.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <istream>

#include "engine/data/parse.h"
#include "playtest/game_driver.h"

namespace {

std::vector<ScriptCommand> AllCommands() {
    std::vector<ScriptCommand> all;
    for (const auto& family : {ScreenCommands(), BoardCommands(), ProfileCommands()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

/// The words before a comment, which begins with a word that begins with "#".
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    for (const std::string_view word : Words(line)) {
        if (word.front() == '#') break;
        words.emplace_back(word);
    }
    return words;
}

// Needs at least one word. The table is static, so the returned reference stays valid.
const ScriptCommand& CommandFor(const std::vector<std::string>& words) {
    static const std::vector<ScriptCommand> commands = AllCommands();
    std::string usages;
    for (const ScriptCommand& command : commands) {
        const auto usage = Words(command.usage);
        if (usage.front() != words.front()) continue;
        // A usage of three words ending in "..." takes two words or more, since the dots may stand
        // for nothing.
        if (usage.back() == "..." ? words.size() >= usage.size() - 1 : words.size() == usage.size()) return command;
        // Gathers the usages that share the name but not the count, so an empty text at the end
        // means that no command has this name.
        usages += fmt::format("{} \"{}\"", usages.empty() ? "expected" : " or", command.usage);
    }
    throw PlayFailure(usages.empty() ? "unknown command \"" + words.front() + "\"" : usages);
}

}  // namespace

std::string ScriptCall::Rest(std::size_t first) const {
    std::string text;
    for (std::size_t i = first; i < arguments.size(); ++i) text += (i > first ? " " : "") + arguments[i];
    return text;
}

float ScriptCall::Number(std::size_t index) const {
    // A missing argument throws from `at`, which RunScript reports with the line.
    return ParseFloat(arguments.at(index));
}

void RunScript(GameDriver& game, std::istream& script, const std::string& name, std::ostream& out) {
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        // Counts blank and comment lines too, so that reported numbers match the file.
        ++lineNumber;
        const auto words = WordsOf(line);
        if (words.empty()) continue;
        try {
            CommandFor(words).run({game, out, {words.begin() + 1, words.end()}});
        } catch (const std::exception& failure) {
            throw PlayFailure(fmt::format("{}:{}: {}: {}", name, lineNumber, Trimmed(line), failure.what()));
        }
    }
}

std::string ScriptHelp() {
    std::string help;
    for (const ScriptCommand& command : AllCommands()) help += fmt::format("  {}\n", command.usage);
    return help;
}
