/*
 * Runs levels through the playtest tool and checks its reports: JSON with a line for each play, or
 * a Markdown table. Plays are shared out among worker processes, so the tests also check that the
 * number of workers does not change the outcome and that losing one costs a single result.
 */
#include "playtest/levels.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "playtest/game_driver.h"
#include "playtest/workers.h"
#include "rules/bonuses/completion_bonuses.h"

namespace {

std::string Plays(int jobs) {
    std::ostringstream out;
    RunLevels({}, {.levels = "2-3", .seeds = 2, .jobs = jobs, .json = true}, out);
    // What the process spent and holds differs from worker to worker; the play itself may not.
    return std::regex_replace(out.str(), std::regex("\"(cpu_ms|rss_mb|objects)\":[\\d.]+"), "");
}

TEST(PlaytestLevels, ASeedGivesTheSamePlayWhicheverWorkerGetsIt) {
    const std::string alone = Plays(1);
    // Two levels with two seeds each give four lines. This also keeps the comparison below from
    // passing on two empty outputs.
    EXPECT_EQ(std::ranges::count(alone, '\n'), 4);
    EXPECT_EQ(Plays(3), alone);
}

TEST(PlaytestLevels, TheMarkdownFormHasARowForEachLevelAndTheCampaignsRates) {
    std::ostringstream out;
    RunLevels({}, {.levels = "2-3", .seeds = 2, .markdown = true}, out);
    const std::string text = out.str();
    EXPECT_THAT(text, testing::StartsWith("| level | plays | won |"));
    // Level 2, two plays, any win rate, then a zero.
    EXPECT_THAT(text, testing::ContainsRegex("\\| 2 \\| 2 \\| [0-9]+% \\| 0 \\|"));
    EXPECT_THAT(text, testing::ContainsRegex("\\| 3 \\| 2 \\| [0-9]+% \\| 0 \\|"));
    EXPECT_THAT(text, testing::HasSubstr("- Levels 1-10: the lowest win rate is"));
    EXPECT_THAT(text, testing::HasSubstr("- Levels 3-3: the average win rate is"));
    EXPECT_THAT(text, testing::HasSubstr("- Plays: 4, of which 0 had an error or stalled."));
}

TEST(PlaytestLevels, TheMovesLeftOverScoreTheirBombsAsInTheWholeGame) {
    // The first swap wins, so most moves are left over for the bonus; each of them lands as a bomb worth its points.
    const std::filesystem::path level =
        std::filesystem::temp_directory_path() / ("ombrelia-one-swap-" + std::to_string(getpid()) + ".txt");
    // The winning swap moves the red of the third row down, which turns `g r b r` below it into `g
    // r r r`. The stream is a temporary, so the file is flushed and closed before RunLevels reads
    // it.
    std::ofstream(level) << "moves: 8\ncolors: r g b y\ngoal: colors r=3\nstars: 100 200 300\n\n"
                            "g b y g b y\ny g b y g b\nb y r b y g\ng r b r b y\ny g b y g b\nb y g b y g\n";
    std::ostringstream out;
    RunLevels({}, {.file = level.string(), .seeds = 2, .json = true}, out);
    std::filesystem::remove(level);

    std::istringstream lines(out.str());
    int plays = 0;
    for (std::string line; std::getline(lines, line); ++plays) {
        const nlohmann::json play = nlohmann::json::parse(line);
        ASSERT_EQ(play["result"], "won") << line;
        EXPECT_GT(play["moves_left"].get<int>(), 0) << line;
        // A lower bound only, as the matches themselves score too.
        EXPECT_GE(play["score"].get<int>(), play["moves_left"].get<int>() * BombsBonus::pointsPerBomb) << line;
    }
    // The checks in the loop would pass unnoticed if nothing were printed.
    EXPECT_EQ(plays, 2);
}

TEST(PlaytestLevels, ACrashCostsOnlyItsOwnTask) {
    const auto work = [](std::size_t task) {
        // Ends the process at once, so the work has to run outside the test's own. Task 2 comes
        // back as null and the other results keep their places.
        if (task == 2) std::_Exit(1);
        return std::to_string(task);
    };
    EXPECT_THAT(RunInWorkers(5, 2, work, [](std::size_t) {}), testing::ElementsAre("0", "1", std::nullopt, "3", "4"));
}

}  // namespace
