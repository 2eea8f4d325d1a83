#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class GameDriver;

/// One line of a script as it is being carried out.
struct ScriptCall {
    GameDriver& game;
    std::ostream& out;
    std::vector<std::string> arguments;

    /// The arguments from that one on, as one text.
    std::string Rest(std::size_t first = 0) const;
    float Number(std::size_t index) const;
};

struct ScriptCommand {
    /// The name and one word for each argument; a last word "..." allows any number more.
    /// Commands may share a name when they differ in their number of arguments.
    std::string_view usage;
    void (*run)(const ScriptCall&);
};

/// The commands that work the screens.
std::vector<ScriptCommand> ScreenCommands();

/// The commands that start and play levels.
std::vector<ScriptCommand> BoardCommands();

/// The commands that prepare the player's profile.
std::vector<ScriptCommand> ProfileCommands();

/// Runs one command a line. Throws a `PlayFailure` that begins with the name and the line at the first that fails.
void RunScript(GameDriver& game, std::istream& script, const std::string& name, std::ostream& out);

/// The usage of every command, one a line.
std::string ScriptHelp();
