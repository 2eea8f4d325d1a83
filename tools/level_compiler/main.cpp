// Turns data/levels/NNN.txt into the level files and the catalogue that the game reads. The build runs it.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "app/types/types.h"
#include "board/level/xml_reading.h"
#include "engine/application.h"
#include "level_compiler/level_text.h"
#include "platform/headless/headless_platform.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are. A carriage return that this leaves at a line's end
// counts as a blank when the line is split into words.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that buffering would hide until the destructor,
    // which cannot report them. A file that did not open fails here too.
    if (!(file << text).flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

// A directory is listed in no particular order, so the paths are sorted; CompileAll compares them
// with the expected names one by one. The legend lies in the same folder but is no level.
std::vector<fs::path> LevelTexts(const fs::path& folder) {
    std::vector<fs::path> texts;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        if (file.path().extension() == ".txt" && file.path().stem() != "legend") texts.push_back(file.path());
    std::ranges::sort(texts);
    return texts;
}

/// Reports every broken level before it gives up.
std::vector<CatalogueLevel> CompileAll(const std::vector<fs::path>& texts) {
    std::vector<CatalogueLevel> levels;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The catalogue knows a level by its row, so the numbers leave no gap.
        const std::string expected = fmt::format("{:03}.txt", i + 1);
        // With 001.txt and 003.txt, the second turn expects 002.txt and stops the run at once.
        // Only a LevelTextError lets the loop go on to the next level.
        if (texts[i].filename() != expected)
            throw std::runtime_error(texts[i].string() + ": the next level is " + expected);
        try {
            levels.push_back(ParseCatalogueLevel(ReadFile(texts[i]), texts[i].string()));
        } catch (const LevelTextError& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
    }
    // A broken level adds nothing to the list, so a shorter list means that at least one failed.
    // Throwing here keeps Write from running, and the files of the last build stay.
    if (levels.size() < texts.size()) throw std::runtime_error("No level was written.");
    return levels;
}

std::string Catalogue(const std::vector<CatalogueLevel>& levels) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("levels");
    for (const auto& [design, miniGoal] : levels) {
        const pugi::xml_node row = list.append_child("level");
        Xml::Set(row, "number", design.number);
        Xml::Set(row, "key", design.number);
        Xml::Set(row, "miniGoal", miniGoal);
        Xml::Set(row, "star1", design.firstStarScore);
        Xml::Set(row, "star2", design.secondStarScore);
        Xml::Set(row, "star3", design.thirdStarScore);
    }
    return Xml::ToText(list);
}

void Write(const std::vector<CatalogueLevel>& levels, const fs::path& dataFolder) {
    const fs::path folder = dataFolder / "levels";
    fs::create_directories(folder);
    // Clears the old levels first, so that one whose text is gone does not linger beside the new
    // ones. The levels are compiled by now, so a mistake in a text cannot leave the folder
    // emptied.
    for (const fs::directory_entry& old : fs::directory_iterator(folder))
        if (old.path().extension() == ".xml") fs::remove(old);
    for (const CatalogueLevel& level : levels)
        WriteFile(folder / fmt::format("level_{}.xml", level.design.number), level.design.ToXml());
    WriteFile(dataFolder / "LevelInfoAsset.xml", Catalogue(levels));
}

}  // namespace

// Returns 2 for a wrong call, 1 when anything throws, and 0 otherwise. The application must be
// made before the first text is compiled and live until the last, since the compiler looks
// templates up in it.
int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "usage: level_compiler LEVEL_TEXT_FOLDER BUILT_DATA_FOLDER\n");
        return 2;
    }
    try {
        // The game's own templates tell what each name of a level stands for.
        const Application application(HeadlessPlatform{.dataFolder = arguments[2]}.Make(), ListComponentTypes);
        Write(CompileAll(LevelTexts(arguments[1])), arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
