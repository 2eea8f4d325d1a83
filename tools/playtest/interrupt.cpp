#include "playtest/interrupt.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/ui/button.h"
#include "platform/storage/sqlite_prefs_store.h"
#include "playtest/game_driver.h"
#include "playtest/script.h"
#include "playtest/workers.h"
#include "shell/flow/game_controller.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"

namespace {

using Json = nlohmann::ordered_json;

/// The ways in which a player leaves the game in the middle of a grant.
enum class Way { CloseWindow, Kill, Restart, PauseThenMap, LevelFromMap };

constexpr Way allWays[] = {Way::CloseWindow, Way::Kill, Way::Restart, Way::PauseThenMap, Way::LevelFromMap};

std::string_view NameOf(Way way) {
    switch (way) {
        case Way::CloseWindow:
            return "closing the window";
        case Way::Kill:
            return "a kill";
        case Way::Restart:
            return "a restart";
        case Way::PauseThenMap:
            return "Pause then Map";
        case Way::LevelFromMap:
            return "a level from the map";
    }
    return "";
}

constexpr float settlingTime = 3;   // seconds that the next start is given to do what it does by itself
constexpr float lingerAfter = 2;    // seconds after the end of the grant's animation, for the undisturbed run
constexpr float levelStarting = 3;  // seconds that a level started from the map is given before the player leaves
constexpr float closingTime = 1;    // seconds for what covers the map to go, once closed, before Play is tapped

/// The stored keys that are not what the player owns or was given: the dates of the start and of the map's session,
/// which follow the clock of a run, the profile's checksum, which follows its text, the race's rivals, drawn by
/// chance at each start until the game stores them as it pauses, and the note of a wheel's prize, paid already, that
/// the map is still to show after a turn cut short.
constexpr std::string_view unowned[] = {"todayFirstSessionDate", "mainSceneSessionDate", "install_date",
                                        "currentUser@",          "MouseAppearTime",      "MagicRaceFakeTable",
                                        "DailyWheelUnshownPrize"};

/// One run of a flow: claimed or not, left at a moment, started again and settled.
struct Trial {
    std::size_t flow = 0;
    Way way = Way::Restart;
    std::optional<float> claimedFor;  ///< seconds from the claim to leaving; none when it is never claimed
};

/// A folder of its own for each trial, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ombrelia-interrupt-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw PlayFailure("cannot make a folder for a profile");
        path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

/// Runs the lines of a flow; "@level" names its own level text, kept beside the profile.
void RunLines(GameDriver& game, std::string_view lines, const std::string& name) {
    std::string text(lines);
    for (std::size_t at = text.find("@level"); at != std::string::npos; at = text.find("@level"))
        text.replace(at, 6, game.machine.profileFolder + "/level.txt");
    std::istringstream script{text};
    std::ostringstream out;
    RunScript(game, script, name, out);
}

/// Thrown between two frames at the moment of leaving; no kind of `std::exception`, so that it passes through the
/// script's own handling.
struct TimeToLeave {};

/// Reaches the claim and, when it is claimed, claims it and plays on until that many seconds from its first frame,
/// which may fall in the middle of the claim's own lines. True when the flow's `owedOnce` control showed by then.
bool PlayUpTo(GameDriver& game, const GrantFlow& flow, std::optional<float> claimedFor) {
    for (const std::string_view block : flow.reach) RunLines(game, block, std::string(flow.name) + " (reach)");
    if (!claimedFor) return false;
    const std::int64_t leaveAt = game.FramesRun() + RoundToInt(*claimedFor / game.FrameTime());
    bool owed = false;
    game.aroundFrame = [&game, &flow, &owed, leaveAt](const std::function<void()>& frame) {
        if (!owed && !flow.owedOnce.empty())
            owed = std::ranges::any_of(game.TappableControls(), [&](const Ref<Control>& control) {
                return control->Owner().name == flow.owedOnce;
            });
        if (game.FramesRun() >= leaveAt) throw TimeToLeave{};
        frame();
    };
    try {
        RunLines(game, flow.claim, std::string(flow.name) + " (claim)");
        game.Wait(*claimedFor + 1);
        // TimeToLeave is no error but the signal that the moment has come: catching it is all there is to do, and
        // the game is left as it stands, in the middle of whatever it was doing.
        // NOLINTNEXTLINE(bugprone-empty-catch)
    } catch (const TimeToLeave&) {
    }
    game.aroundFrame = nullptr;
    return owed;
}

bool OnTheMap() {
    const auto* page = UIAssistant::main ? UIAssistant::main->GetCurrentPage() : nullptr;
    return page != nullptr && page->name == "LevelList";
}

/// Taps Play on the map, as a player in a hurry would: first closing what lies over it (the shop, a popup) where
/// that has a Close within reach. False when Play stays out of reach.
bool PlayFromTheMap(GameDriver& game) {
    if (game.TapIfWithinReach("LevelList/Play")) return true;
    if (!game.TapIfWithinReach("Close")) return false;
    game.Wait(closingTime);
    return OnTheMap() && game.TapIfWithinReach("LevelList/Play");
}

/// Whether the pause panel comes up after its button was tapped.
bool PauseOpens(GameDriver& game) {
    constexpr float patience = 1;  // seconds
    for (int frame = RoundToInt(patience / game.FrameTime()); frame > 0; --frame) {
        game.Frames();
        const Ref<CPanel> pause = UIAssistant::main ? UIAssistant::main->FindPanel("Pause") : Ref<CPanel>();
        if (pause && pause->Owner().ActiveInTree()) return true;
    }
    return false;
}

/// Leaves the game in that way; false, having quit all the same, where the player could not leave so at this moment.
bool Leave(GameDriver& game, Way way) {
    bool possible = true;
    switch (way) {
        case Way::CloseWindow:
            game.CloseWindow();
            return true;
        case Way::Restart:
            game.Quit();
            return true;
        case Way::Kill:
            break;  // a run of its own process, killed there
        case Way::PauseThenMap:
            // A popup that opens in the frame of the tap (the goals, as a gift lands) takes it: no pause comes.
            possible = game.TapIfWithinReach("Pause") && PauseOpens(game);
            if (possible) {
                game.Tap("Pause/Home");
                game.WaitUntil(OnTheMap, "the map after Pause then Map");
            }
            break;
        case Way::LevelFromMap:
            possible = OnTheMap() && PlayFromTheMap(game);
            if (possible) game.Wait(levelStarting);
            break;
    }
    game.Quit();
    return possible;
}

/// Runs the trial in a child process that kills itself with SIGKILL at its moment, as a player's system would.
/// Its clock at the kill, for the next start, and whether the grant was owed by then.
std::pair<std::int64_t, bool> KilledRun(const PlayOptions& options, const GrantFlow& flow,
                                        std::optional<float> claimedFor) {
    const std::string failureFile = options.profileFolder + "/failure.txt";
    const std::string clockFile = options.profileFolder + "/clock.txt";
    const pid_t child = fork();
    if (child < 0) throw PlayFailure("cannot start the run to be killed");
    if (child == 0) {
        try {
            GameDriver game(options);
            const bool owed = PlayUpTo(game, flow, claimedFor);
            std::ofstream(clockFile) << game.machine.clock->UtcMilliseconds() << ' ' << owed;
            kill(getpid(), SIGKILL);
        } catch (const std::exception& failure) {
            std::ofstream(failureFile) << failure.what();
        }
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        std::int64_t clock = 0;
        bool owed = false;
        std::ifstream(clockFile) >> clock >> owed;
        return {clock, owed};
    }
    std::ifstream told(failureFile);
    const std::string failure((std::istreambuf_iterator<char>(told)), std::istreambuf_iterator<char>());
    throw PlayFailure(failure.empty() ? "the run to be killed ended by itself" : failure);
}

void Flatten(const pugi::xml_node& node, const std::string& path, Json& into) {
    std::map<std::string, int> seen;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata) {
            into[path] = child.value();
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        std::string name = child.name();
        for (const char* const id : {"item", "level", "id", "name"})
            if (const auto attribute = child.attribute(id)) name += fmt::format("[{}]", attribute.value());
        if (const int repeat = seen[name]++) name += fmt::format("#{}", repeat);
        const std::string childPath = fmt::format("{}/{}", path, name);
        for (const pugi::xml_attribute attribute : child.attributes())
            into[fmt::format("{}@{}", childPath, attribute.name())] = attribute.value();
        if (!child.first_child().empty())
            Flatten(child, childPath, into);
        else if (!child.first_attribute())
            into[childPath] = "";
    }
}

void Flatten(const Json& value, const std::string& path, Json& into) {
    if (value.is_object() && !value.empty()) {
        for (const auto& [key, field] : value.items()) Flatten(field, fmt::format("{}/{}", path, key), into);
    } else if (value.is_array() && !value.empty()) {
        for (std::size_t i = 0; i < value.size(); ++i) Flatten(value[i], fmt::format("{}[{}]", path, i), into);
    } else {
        into[path] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

/// Every stored key and value of the profile, with the player's record and the features' records taken apart into
/// one entry for each count, mark and date in them, so that a difference names what differs.
Json StoredCounts(const std::string& folder) {
    const PrefValues values = SqlitePrefsStore(folder).Read();
    Json counts = Json::object();
    for (const auto& [key, value] : values) {
        if (std::ranges::find(unowned, key) != std::end(unowned)) continue;
        const std::string text = std::visit(
            [](const auto& held) {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                    return held;
                else
                    return fmt::format("{}", held);
            },
            value);
        pugi::xml_document document;
        if (text.starts_with('<') && document.load_string(text.c_str())) {
            Flatten(document, key, counts);
            continue;
        }
        const Json parsed = Json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && (parsed.is_object() || parsed.is_array()))
            Flatten(parsed, key, counts);
        else
            counts[key] = text;
    }
    return counts;
}

/// Starts the game again on the profile and lets it settle: what it then stores is what the player has.
void Settle(const PlayOptions& options) {
    GameDriver game(options);
    game.WaitUntil([] { return *GameController::Initialized; }, "the game to start again");
    game.Wait(settlingTime);
    game.Quit();
}

/// Whether the claim comes again: the flow's lines that look for it pass.
bool OfferedAgain(const PlayOptions& options, const GrantFlow& flow) {
    try {
        GameDriver game(options);
        RunLines(game, flow.offeredAgain, std::string(flow.name) + " (offered again)");
        game.Quit();
        return true;
    } catch (const PlayFailure&) {
        return false;
    }
}

Json RunTrial(const PlayOptions& base, const Trial& trial) {
    const GrantFlow& flow = GrantFlows().at(trial.flow);
    const ScratchFolder folder;
    PlayOptions options = base;
    options.profileFolder = folder.path;
    options.debugBuild = options.debugBuild || flow.console;
    if (!flow.levelText.empty()) std::ofstream(folder.path + "/level.txt") << flow.levelText;
    try {
        // The next start comes at the date that the run had reached.
        bool owed = false;
        if (trial.way == Way::Kill) {
            std::tie(options.nowUtcMilliseconds, owed) = KilledRun(options, flow, trial.claimedFor);
        } else {
            GameDriver game(options);
            owed = PlayUpTo(game, flow, trial.claimedFor);
            options.nowUtcMilliseconds = game.machine.clock->UtcMilliseconds();
            if (!Leave(game, trial.way)) return {{"possible", false}};
        }
        Settle(options);
        Json result{{"possible", true}, {"owed", owed}, {"counts", StoredCounts(folder.path)}};
        if (!flow.offeredAgain.empty()) result["offered"] = OfferedAgain(options, flow);
        return result;
    } catch (const std::exception& failure) {
        return {{"failure", failure.what()}};
    }
}

/// Those of `counts` that differ from both outcomes: "coin: paid 450, not paid 405, found 425".
std::string Differences(const Json& counts, const Json& paid, const Json& unpaid) {
    const auto shown = [](const Json& all, const std::string& key) {
        return all.contains(key) ? all[key].get<std::string>() : std::string("none");
    };
    std::set<std::string> keys;
    for (const Json* const one : {&counts, &paid, &unpaid})
        for (const auto& [key, value] : one->items()) keys.insert(key);
    std::string text;
    int listed = 0;
    for (const std::string& key : keys) {
        const std::string found = shown(counts, key);
        if (found == shown(paid, key) && found == shown(unpaid, key)) continue;
        if (++listed > 8) {
            text += "; ...";
            break;
        }
        text += fmt::format("{}{}: paid {}, not paid {}, found {}", text.empty() ? "" : "; ", key, shown(paid, key),
                            shown(unpaid, key), found);
    }
    return text;
}

/// The counts of one outcome (paid, or not paid) as a way of leaving that was not open for it would have left them:
/// those of a restart, with what that way changed in the other outcome (a level started, say) changed in the same
/// way.
Json ByProxy(const Json& byRestart, const Json& otherByRestart, const Json& otherThatWay) {
    Json counts = byRestart;
    for (const auto& [key, value] : otherThatWay.items())
        if (!otherByRestart.contains(key) || otherByRestart[key] != value) counts[key] = value;
    for (const auto& [key, value] : otherByRestart.items())
        if (!otherThatWay.contains(key)) counts.erase(key);
    return counts;
}

std::vector<Json> RunTrials(const PlayOptions& options, const std::vector<Trial>& trials, int jobs, std::ostream& out) {
    const auto lines = RunInWorkers(
        trials.size(), jobs, [&](std::size_t task) { return RunTrial(options, trials[task]).dump(); },
        [&](std::size_t done) {
            if (done % 50 == 0) out << fmt::format("  {} of {} runs\n", done, trials.size()) << std::flush;
        });
    std::vector<Json> results;
    results.reserve(lines.size());
    for (const auto& line : lines) results.push_back(line ? Json::parse(*line) : Json{{"failure", "the run crashed"}});
    return results;
}

bool Possible(const Json& run) {
    return run.contains("possible") && run["possible"].get<bool>();
}

/// The indices of the flows that `own.only` names, or of all of them.
std::vector<std::size_t> ChosenFlows(const InterruptOptions& own) {
    const auto& flows = GrantFlows();
    std::vector<std::size_t> walked;
    for (std::size_t i = 0; i < flows.size(); ++i)
        if (own.only.empty() || std::ranges::find(own.only, flows[i].name) != own.only.end()) walked.push_back(i);
    return walked;
}

/// A flow left in one way undisturbed and before its claim, with the counts that each trial is compared with.
struct Ends {
    const Json& paidRun;
    const Json& unpaidRun;
    Json paid;    ///< what a player who was paid has
    Json unpaid;  ///< what one who was not paid has
};

/// One walk over the chosen flows: first each of them undisturbed and left before its claim, in each way, for the
/// outcomes that a trial may match; then every moment in between, in each way.
class Walk {
public:
    Walk(const PlayOptions& options, const InterruptOptions& own, std::vector<std::size_t> walked, std::ostream& out)
        : options(options), own(own), out(out), walked(std::move(walked)) {}

    void Run() {
        RunBaselines();
        out << "P paid, - not paid, O not paid though owed, G not paid and the claim gone, A paid and offered again, X "
               "neither, ! failed, . the player could not leave so then\n";
        RunMoments();
        std::size_t next = 0;
        for (const std::size_t flow : walked) out << FlowLine(flow, next) << '\n' << std::flush;
        ReportTotals();
    }

private:
    void RunBaselines() {
        std::vector<Trial> baselines;
        for (const std::size_t flow : walked)
            for (const Way way : allWays) {
                baselines.push_back({flow, way, std::nullopt});
                baselines.push_back({flow, way, flows[flow].seconds + lingerAfter});
            }
        outcomes = RunTrials(options, baselines, own.jobs, out);
    }

    const Json& Outcome(std::size_t flow, Way way, bool paid) const {
        const std::size_t at = std::ranges::find(walked, flow) - walked.begin();
        return outcomes[(at * std::size(allWays) + static_cast<std::size_t>(way)) * 2 + (paid ? 1 : 0)];
    }

    /// A way is tried at every moment when the player can take it before the claim or at the end of the grant,
    /// since it may be open at one end only (Play on the map before the claim, a shop's Close once the coins have
    /// landed); the outcome at its other end is made from that of a restart with what the way itself changed. One
    /// shut at both ends has no outcome to compare with, and is not tried.
    bool IsWalked(std::size_t flow, Way way) const {
        if (way == Way::Restart) return Possible(Outcome(flow, way, true));
        return Possible(Outcome(flow, Way::Restart, true)) && Possible(Outcome(flow, Way::Restart, false)) &&
               (Possible(Outcome(flow, way, true)) || Possible(Outcome(flow, way, false)));
    }

    void Fail(const GrantFlow& flow, const std::string& what) {
        (flow.knownFault.empty() ? failures : expected).push_back(fmt::format("{}: {}", flow.name, what));
    }

    /// Every moment of each way that is walked; a way whose undisturbed run failed is a failure, and not tried.
    void RunMoments() {
        for (const std::size_t flow : walked) {
            const GrantFlow& row = flows[flow];
            for (const Way way : allWays) {
                const Json& paid = Outcome(flow, way, true);
                if (paid.contains("failure")) {
                    Fail(row,
                         fmt::format("undisturbed, left by {}: {}", NameOf(way), paid["failure"].get<std::string>()));
                    continue;
                }
                if (!IsWalked(flow, way)) continue;
                for (int moment = 0; moment < own.moments; ++moment)
                    trials.push_back({flow, way, row.seconds * static_cast<float>(moment) / (own.moments - 1)});
            }
        }
        results = RunTrials(options, trials, own.jobs, out);
    }

    /// The flow's name and a row of marks for each way walked; `next` is its first trial, and moves past its last.
    std::string FlowLine(std::size_t flow, std::size_t& next) {
        const GrantFlow& row = flows[flow];
        std::string line = fmt::format("{}:", row.name);
        for (const Way way : allWays) {
            const Json& paidRun = Outcome(flow, way, true);
            if (paidRun.contains("failure") || !IsWalked(flow, way)) continue;
            const Json& unpaidRun = Outcome(flow, way, false);
            if (unpaidRun.contains("failure")) {
                Fail(row, fmt::format("left by {} before the claim: {}", NameOf(way),
                                      unpaidRun["failure"].get<std::string>()));
                next += own.moments;
                continue;
            }
            const Ends ends = EndsOf(flow, way);
            CheckEnds(row, way, ends);
            // One letter a moment: paid, not paid, neither, or a way that the player could not take then.
            std::string marks;
            for (int moment = 0; moment < own.moments; ++moment, ++next)
                marks += MarkOf(row, way, trials[next], results[next], ends);
            line += fmt::format("\n  {:<22}{}", NameOf(way), marks);
        }
        return line;
    }

    Ends EndsOf(std::size_t flow, Way way) const {
        const Json& paidRun = Outcome(flow, way, true);
        const Json& unpaidRun = Outcome(flow, way, false);
        const Json& paidByRestart = Outcome(flow, Way::Restart, true)["counts"];
        const Json& unpaidByRestart = Outcome(flow, Way::Restart, false)["counts"];
        Json paid =
            Possible(paidRun) ? paidRun["counts"] : ByProxy(paidByRestart, unpaidByRestart, unpaidRun["counts"]);
        Json unpaid = Possible(unpaidRun) ? unpaidRun["counts"] : ByProxy(unpaidByRestart, paidByRestart, paid);
        return {paidRun, unpaidRun, std::move(paid), std::move(unpaid)};
    }

    /// The undisturbed run and the one left before the claim: the claim comes again only to a player not paid, and
    /// the grant stores something, or nothing for one that lives in the level alone.
    void CheckEnds(const GrantFlow& row, Way way, const Ends& ends) {
        if (ends.unpaidRun["possible"] && ends.unpaidRun.contains("offered") && !ends.unpaidRun["offered"])
            Fail(row, fmt::format("left by {} before the claim, the claim is gone", NameOf(way)));
        if (ends.paidRun.contains("offered") && ends.paidRun["offered"])
            Fail(row, fmt::format("undisturbed and left by {}, the claim is offered again", NameOf(way)));
        // A grant owed from the claim's first frame is owed also to a player who leaves right then.
        if ((ends.paid == ends.unpaid) != row.keptInLevel && (ends.unpaidRun["possible"] || !row.keptInLevel) &&
            row.owedFrom != 0)
            Fail(row, fmt::format("left by {}, the undisturbed run stored {}", NameOf(way),
                                  row.keptInLevel ? "more" : "nothing more"));
    }

    /// The letter of one trial, failing those that do not end as they should.
    char MarkOf(const GrantFlow& row, Way way, const Trial& trial, const Json& result, const Ends& ends) {
        const std::string when = fmt::format("{:.2f} s after the claim, left by {}", *trial.claimedFor, NameOf(way));
        if (result.contains("failure")) {
            Fail(row, fmt::format("{}: {}", when, result["failure"].get<std::string>()));
            return '!';
        }
        if (!result["possible"]) return '.';
        const Json& counts = result["counts"];
        const bool offered = result.contains("offered") && result["offered"];
        const bool gone = result.contains("offered") && !result["offered"];
        if (counts == ends.paid) {
            if (!offered) return 'P';
            Fail(row, fmt::format("{}: paid, and the claim is offered again", when));
            return 'A';
        }
        if (counts != ends.unpaid) {
            Fail(row, fmt::format("{}: {}", when, Differences(counts, ends.paid, ends.unpaid)));
            return 'X';
        }
        if (row.owedFrom >= 0 && *trial.claimedFor >= row.owedFrom) {
            Fail(row, fmt::format("{}: owed from {:.2f} s, and not paid", when, row.owedFrom));
            return 'O';
        }
        if (result["owed"]) {
            Fail(row, fmt::format("{}: owed once {} showed, and not paid", when, row.owedOnce));
            return 'O';
        }
        if (gone) {
            Fail(row, fmt::format("{}: not paid, and the claim is gone", when));
            return 'G';
        }
        return '-';
    }

    void ReportTotals() {
        for (const std::string& failure : expected) out << "expected, a known fault: " << failure << '\n';
        for (const std::size_t flow : walked) {
            const GrantFlow& row = flows[flow];
            const auto ofThisFlow = [&](const std::string& line) {
                return line.starts_with(std::string(row.name) + ":");
            };
            if (!row.knownFault.empty() && std::ranges::none_of(expected, ofThisFlow))
                out << fmt::format("{}: passes, though it is marked with a known fault (\"{}\"): take the mark away\n",
                                   row.name, row.knownFault);
        }
        for (const std::string& failure : failures) out << "FAILED " << failure << '\n';
        out << fmt::format("{} flows, {} moments each: {} failed, {} of known faults\n", walked.size(), own.moments,
                           failures.size(), expected.size());
        if (!failures.empty())
            throw PlayFailure(fmt::format("{} trials did not store what they should", failures.size()));
    }

    const PlayOptions& options;
    const InterruptOptions& own;
    std::ostream& out;
    const std::vector<GrantFlow>& flows = GrantFlows();
    const std::vector<std::size_t> walked;
    std::vector<Json> outcomes;  ///< of each flow in `walked`, each way, not paid then paid
    std::vector<Trial> trials;   ///< every moment walked, in the order of `walked` and of the ways
    std::vector<Json> results;   ///< of each of `trials`
    std::vector<std::string> failures;
    std::vector<std::string> expected;  ///< of flows marked with a known fault
};

}  // namespace

void RunInterrupt(const PlayOptions& options, const InterruptOptions& own, std::ostream& out) {
    if (own.list) {
        for (const GrantFlow& flow : GrantFlows()) out << flow.name << '\n';
        return;
    }
    std::vector<std::size_t> walked = ChosenFlows(own);
    if (walked.empty()) throw PlayFailure("no flow of that name; --list names them");
    if (own.moments < 2) throw PlayFailure("at least 2 moments: the claim and the end of its animation");
    Walk(options, own, std::move(walked), out).Run();
}
