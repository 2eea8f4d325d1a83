/*
 * Splits a level text into lines and words and sorts the lines by their look into settings,
 * legend, grids and tutorial. Lines are numbered from 1 with blank ones counted, which serves both
 * the messages and the division into grids.
 */
#include "level_compiler/source.h"

#include <fmt/format.h>

#include <utility>

namespace LevelText {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr std::string_view commentStart = "//";

Line ReadLine(int number, std::string_view text) {
    Line line{number};
    std::string word;
    char closer = 0;
    // closer holds the character that ends the open quote or bracket, or 0 outside of one. While
    // it is set, blanks and "//" are plain text, and brackets do not nest. The quotes stay in the
    // word, which later marks it as text.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if ((closer == 0) && text.substr(i).starts_with(commentStart)) break;
        if ((closer == 0) && blanks.find(letter) != std::string_view::npos) {
            if (!word.empty()) line.words.push_back(std::exchange(word, {}));
            continue;
        }
        word += letter;
        if (letter == closer)
            closer = 0;
        else if ((closer == 0) && (letter == '"' || letter == '('))
            closer = letter == '(' ? ')' : '"';
    }
    if (closer != 0) throw Mistake(number, fmt::format("a closing {} is missing", closer));
    if (!word.empty()) line.words.push_back(word);
    return line;
}

}  // namespace

Source::Source(std::string_view text) {
    int number = 0;
    bool inTutorial = false;
    for (const std::string& lineText : Split(text, '\n')) {
        const Line line = ReadLine(++number, lineText);
        const std::vector<std::string>& words = line.words;
        if (words.empty()) continue;

        // The order matters: after "tutorial:" even a line that looks like a setting belongs to
        // the script.
        if (inTutorial)
            tutorial.push_back(line);
        else if (words == std::vector<std::string>{"tutorial:"})
            inTutorial = true;
        else if (words[0].ends_with(':'))
            settings.push_back(line);
        else if (words.size() > 1 && words[1] == "=")
            legend.push_back(line);
        else if (!grids.empty() && grids.back().back().number == number - 1)
            grids.back().push_back(line);
        else
            grids.push_back({line});
    }
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece, so empty text gives one empty piece and "a,,b" gives three.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

}  // namespace LevelText
