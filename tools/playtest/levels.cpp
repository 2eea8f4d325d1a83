/*
 * Has a bot play a choice of levels under several seeds and reports how the plays went, as JSON
 * lines, a Markdown document or a plain table. The plan of plays is made first and then handed to
 * workers, which send each report back as a line of JSON text. A play that stalls, throws or
 * crashes still yields a report, so it counts in the statistics instead of stopping the rest. Rows
 * per level and the summary are worked out from the sorted reports, and their order matters to
 * both. A run with unfinished plays ends in an exception, after its results are written.
 */
#include "playtest/levels.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>

#include "board/level/level_manager.h"
#include "core/utils/collections.h"
#include "engine/data/parse.h"
#include "playtest/bot.h"
#include "playtest/footprint.h"
#include "playtest/game_driver.h"
#include "playtest/level_start.h"
#include "playtest/workers.h"
#include "rules/session/session_info.h"

namespace {

using Json = nlohmann::ordered_json;

struct Play {
    std::string level;  ///< its number, or its file
    // Taken from the level's design, so a level read from a file also has a number to be sorted
    // and grouped by.
    int number = 0;
    std::uint64_t seed = 0;
};

// A file takes precedence over a range. "3-5" gives 3, 4 and 5, a single "7" is both first and
// last, and "1-2-3" is refused. The range branch reads the level catalogue, so PrepareForLevels
// must have run before.
std::vector<std::string> LevelsToPlay(const LevelsOptions& options) {
    if (!options.file.empty()) return {options.file};
    const auto bounds = Split(options.levels, "-");
    const int first = bounds.empty() ? 1 : ParseInt(bounds.front());
    // Just the two ends are checked against the catalogue here; a gap between them comes to light
    // when PlanPlays looks up each level, and that throws.
    const int last = bounds.empty() ? LevelManager::Instance->Count() : ParseInt(bounds.back());
    if (bounds.size() > 2 || first > last || !LevelManager::Instance->Exist(first) ||
        !LevelManager::Instance->Exist(last))
        throw PlayFailure(fmt::format("the levels are 1-{}", LevelManager::Instance->Count()));

    std::vector<std::string> levels;
    for (int number = first; number <= last; ++number) levels.push_back(std::to_string(number));
    return levels;
}

/// Seed by seed, so that in one run every level follows a different one.
std::vector<Play> PlanPlays(const PlayOptions& common, const LevelsOptions& options) {
    // This game serves the planning alone and is gone before PlayAll creates one. A level that
    // cannot be found or read therefore ends the run before the first play.
    GameDriver game(common);
    PrepareForLevels(game);
    std::vector<Play> round;
    for (const std::string& level : LevelsToPlay(options)) round.push_back({level, FindLevel(game, level).number});

    std::vector<Play> plays;
    // Levels 1 and 2 with two seeds from 10 give (1, 10), (2, 10), (1, 11), (2, 11).
    for (int i = 0; i < options.seeds; ++i)
        for (const Play& play : round) plays.push_back({play.level, play.number, common.seed + i});
    return plays;
}

// Starts out as an error, so that a play has to reach its end to count as won or lost. The ordered
// JSON type keeps the fields in this sequence in the output. There is no message yet: whoever
// leaves a report unfinished must add one, because RunLevels reads it.
Json Blank(const Play& play) {
    return {{"level", play.number}, {"seed", play.seed}, {"result", "error"}, {"moves_left", 0}, {"score", 0},
            {"stars", 0},           {"frames", 0},       {"cpu_ms", 0},       {"rss_mb", 0},     {"objects", 0}};
}

bool Ended(const Json& report) {
    return report["result"] == "won" || report["result"] == "lost";
}

Json PlayOnce(GameDriver& game, const Play& play) {
    Json report = Blank(play);
    const std::clock_t started = std::clock();
    // The frame counter belongs to the driver, which may have played other levels before, so the
    // report takes the difference. Both measurements start ahead of FindLevel and so include
    // loading the scene when the game is new.
    const std::int64_t firstFrame = game.FramesRun();
    try {
        const LevelDesign design = FindLevel(game, play.level);
        // A game kept for several plays was created with the seed of its first, so each play seeds
        // anew. It has to happen before StartLevel, or the level would start from whatever state
        // the generator was in.
        Random::Seed(play.seed);
        StartLevel(game, design);
        Bot bot(game, play.seed);
        bot.PlayToTheEnd();

        const SessionInfo& session = *SessionInfo::current;
        report["result"] = session.outcome == PlayOutcome::Won ? "won" : "lost";
        report["moves_left"] = bot.MovesSpared();
        report["score"] = session.score;
        report["stars"] = session.GetStarCount();
    } catch (const std::exception& failure) {
        // Stall is told apart from other exceptions by its dynamic type, which works because the
        // exception is caught by reference.
        report["result"] = dynamic_cast<const Stall*>(&failure) ? "stalled" : "error";
        report["message"] = failure.what();
    }
    report["frames"] = game.FramesRun() - firstFrame;
    // Processor time rather than time on the clock: 2,500,000 ticks at 1,000,000 a second make
    // 2500 ms.
    report["cpu_ms"] = (std::clock() - started) * 1000 / CLOCKS_PER_SEC;
    // After the play, with the level still up: in one run these should level off rather than climb.
    const Footprint footprint = MeasureFootprint();
    // Keeps one decimal: 123.456 becomes 1234.56, then 1235, then 123.5.
    report["rss_mb"] = std::round(footprint.residentMb * 10) / 10;
    report["objects"] = footprint.objects;
    return report;
}

std::vector<Json> PlayAll(const PlayOptions& common, const LevelsOptions& options, const std::vector<Play>& plays) {
    std::optional<GameDriver> game;  // each worker gets its own
    const auto work = [&](std::size_t index) {
        PlayOptions seeded = common;
        seeded.seed = plays[index].seed;
        if (!game) game.emplace(seeded);
        const Json report = PlayOnce(*game, plays[index]);
        // A game is reused just in one-run mode and after a play that ended; one that stalled or
        // threw is dropped, so that its state cannot spoil the next play. PlayOnce has measured
        // the footprint by then.
        if (!options.oneRun || !Ended(report)) game.reset();
        return report.dump();
    };
    const auto showProgress = [&](std::size_t done) {
        // The carriage return rewrites one line in a terminal and would clutter a redirected log.
        if (isatty(STDERR_FILENO))
            std::cerr << fmt::format("\r{} of {} plays{}", done, plays.size(), done == plays.size() ? "\n" : "");
    };

    std::vector<Json> reports;
    for (const std::optional<std::string>& line : RunInWorkers(plays.size(), options.jobs, work, showProgress)) {
        // The number of reports so far is the index of the play this line belongs to. That needs
        // one report pushed for each line, lines in the order of the plays, and sorting left until
        // after the loop.
        Json report = line ? Json::parse(*line) : Blank(plays[reports.size()]);
        if (!line) report["message"] = "the game crashed";
        reports.push_back(std::move(report));
    }
    // Both keys are JSON numbers, so level 10 follows level 9 rather than level 1.
    std::ranges::sort(reports, {}, [](const Json& report) { return std::pair(report["level"], report["seed"]); });
    return reports;
}

/// The value below which that share of the reports lies; "-" without any.
std::string Percentile(const std::vector<Json>& reports, const char* field, double share) {
    std::vector<int> values;
    values.reserve(reports.size());
    for (const Json& report : reports) values.push_back(report[field]);
    std::ranges::sort(values);
    // The index is cut down to a whole number: of 2, 5, 7, 9 the share 0.5 picks index 2, which is
    // 7. The share must stay below 1, since 1 would index past the end.
    return values.empty() ? "-" : std::to_string(values[static_cast<std::size_t>(share * values.size())]);
}

struct LevelRow {
    int level = 0;
    std::size_t plays = 0, wins = 0, broken = 0;
    std::vector<std::string> cells;  ///< what the table shows of it
};

std::vector<LevelRow> RowsOf(const std::vector<Json>& reports) {
    OrderedMap<int, std::vector<Json>> byLevel;
    // Reports come sorted by level, so the rows ascend too, which SummaryOf needs to find the
    // later half. A group exists only once it has a report, so the division by its size below
    // never meets zero.
    for (const Json& report : reports) byLevel[report["level"]].push_back(report);

    std::vector<LevelRow> rows;
    for (const auto& [level, plays] : byLevel) {
        const auto wins = Utils::Where(plays, [](const Json& report) { return report["result"] == "won"; });
        LevelRow row{level, plays.size(), wins.size(), plays.size() - Utils::Count(plays, Ended)};
        // The cells follow the order of `columns`, and PrintTable reads nine of them by index.
        // Broken plays stay in the total: 6 wins in 10 plays are 60%, even if 2 broke.
        // Whole-number division cuts 2 of 3 to 66%, where the summary rounds to 67%.
        row.cells = {std::to_string(level),
                     std::to_string(plays.size()),
                     fmt::format("{}%", 100 * wins.size() / plays.size()),
                     std::to_string(row.broken),
                     Percentile(wins, "moves_left", 0.5),
                     Percentile(wins, "score", 0.1),
                     Percentile(wins, "score", 0.5),
                     Percentile(wins, "score", 0.9),
                     Percentile(wins, "stars", 0.5)};
        rows.push_back(std::move(row));
    }
    return rows;
}

/// The rates by which a campaign is judged: how safe its start is, how hard its hardest level, how hard its later
/// half, and how the stars fall.
std::vector<std::string> SummaryOf(const std::vector<Json>& reports, const std::vector<LevelRow>& rows) {
    // The searches for a minimum and the later half below need at least one row.
    if (rows.empty()) return {};
    const auto rate = [](std::size_t part, std::size_t whole) { return whole ? 100.0 * part / whole : 0.0; };
    const auto rateOf = [&](const LevelRow& row) { return rate(row.wins, row.plays); };

    std::vector<std::string> lines;
    const auto opening = Utils::Where(rows, [](const LevelRow& row) { return row.level <= 10; });
    if (!opening.empty()) {
        const LevelRow& worst = *std::ranges::min_element(opening, {}, rateOf);
        lines.push_back(
            fmt::format("Levels 1-10: the lowest win rate is {:.0f}%, on level {}.", rateOf(worst), worst.level));
    }
    // Among equal rates the first row wins, which is the lowest level.
    const LevelRow& hardest = *std::ranges::min_element(rows, {}, rateOf);
    lines.push_back(
        fmt::format("Every level: the lowest win rate is {:.0f}%, on level {}.", rateOf(hardest), hardest.level));
    // Of 5 rows this skips 2 and keeps 3; a single row is kept, so the half is never empty. The
    // average weighs each level alike, however many plays it had.
    const std::vector<LevelRow> later(rows.begin() + static_cast<std::ptrdiff_t>(rows.size() / 2), rows.end());
    double sum = 0;
    for (const LevelRow& row : later) sum += rateOf(row);
    lines.push_back(fmt::format("Levels {}-{}: the average win rate is {:.0f}%.", later.front().level,
                                later.back().level, sum / static_cast<double>(later.size())));

    const auto wins = Utils::Where(reports, [](const Json& report) { return report["result"] == "won"; });
    // A win with three stars counts here as well, so the two shares overlap.
    const auto starred = Utils::Count(wins, [](const Json& report) { return report["stars"] >= 1; });
    const auto threeStars = Utils::Count(wins, [](const Json& report) { return report["stars"] >= 3; });
    lines.push_back(fmt::format("Wins with a star: {:.0f}%; with three stars: {:.0f}%.", rate(starred, wins.size()),
                                rate(threeStars, wins.size())));
    const auto broken = reports.size() - Utils::Count(reports, Ended);
    lines.push_back(fmt::format("Plays: {}, of which {} had an error or stalled.", reports.size(), broken));
    return lines;
}

// A new column needs a heading here, a cell in RowsOf, and a width and an argument in PrintTable.
constexpr const char* columns[] = {"level",     "plays", "won", "broken", "moves spared",
                                   "score 10%", "50%",   "90%", "stars"};
constexpr const char* note = "Moves, scores and stars are those of the wins; the median unless a percentile is named.";

void PrintTable(const std::vector<Json>& reports, std::ostream& out) {
    constexpr const char* row = "{:>5} {:>6} {:>5} {:>7} {:>12} {:>9} {:>7} {:>7} {:>6}\n";
    // Generic, because the headings are an array of C strings and the rows vectors of strings.
    const auto print = [&](const auto& cells) {
        out << fmt::format(row, cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7],
                           cells[8]);
    };
    print(columns);
    const std::vector<LevelRow> rows = RowsOf(reports);
    for (const LevelRow& level : rows) print(level.cells);
    out << note << '\n';
    for (const std::string& line : SummaryOf(reports, rows)) out << line << '\n';
}

/// The same, as a table and a list for a document.
void PrintMarkdown(const std::vector<Json>& reports, std::ostream& out) {
    const auto print = [&](const auto& cells) {
        for (const auto& cell : cells) out << "| " << cell << ' ';
        out << "|\n";
    };
    print(columns);
    // Aligns the first column by default and the others to the right, with one mark for each
    // heading.
    for (std::size_t i = 0; i < std::size(columns); ++i) out << (i == 0 ? "|---|" : "---:|");
    out << '\n';
    const std::vector<LevelRow> rows = RowsOf(reports);
    for (const LevelRow& level : rows) print(level.cells);
    out << '\n' << note << "\n\n";
    for (const std::string& line : SummaryOf(reports, rows)) out << "- " << line << '\n';
}

}  // namespace

void RunLevels(const PlayOptions& common, const LevelsOptions& options, std::ostream& out) {
    const std::vector<Json> reports = PlayAll(common, options, PlanPlays(common, options));
    if (options.json)
        for (const Json& report : reports) out << report.dump() << '\n';
    else if (options.markdown)
        PrintMarkdown(reports, out);
    else
        PrintTable(reports, out);

    // Checked after printing, so that the results are out even when the exception makes the run
    // fail.
    std::string failures;
    for (const Json& report : reports)
        if (!Ended(report))
            failures += fmt::format("\n  level {}, seed {}: {}", report["level"].dump(), report["seed"].dump(),
                                    report["message"].get<std::string>());
    if (!failures.empty()) throw PlayFailure("not every play came to an end:" + failures);
}
