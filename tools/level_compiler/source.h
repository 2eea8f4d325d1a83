#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The steps from a level text to a level. `level_text.h` is all that a user of them needs.
namespace LevelText {

/// Something wrong with the text. Whoever knows the file's name turns it into a `LevelTextError`.
struct Mistake : std::runtime_error {
    Mistake(int line, const std::string& why) : runtime_error(why), line(line) {}
    int line;
};

/// A line without its comment. A "quoted text" and a (1, 2) stay inside one word.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};

/// Rows, from the top one down.
using Grid = std::vector<Line>;

/// The lines of a text, sorted by what they look like.
struct Source {
    explicit Source(std::string_view text);

    std::vector<Line> settings;  ///< key: value
    std::vector<Line> legend;    ///< symbol = meaning
    std::vector<Grid> grids;
    std::vector<Line> tutorial;  ///< All that follows "tutorial:".
};

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace LevelText
