/*
 * Reads the command line and runs one of seven commands on the game without a window. Each Add
 * function registers one command: it binds the options to storage that outlives the function and
 * leaves a callback holding the work. The callbacks run inside the parse in main, after the
 * options have been read, so the common options are complete by then. A command reports trouble by
 * throwing, and main turns that into a message and the exit code. All callbacks share the one
 * PlayOptions that main owns.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/start_up.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "playtest/bench.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/game_driver.h"
#include "playtest/interrupt.h"
#include "playtest/level_start.h"
#include "playtest/levels.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "shell/flow/game_controller.h"
#include "shell/pages/ui_assistant.h"

namespace {

// The two readers are kept by the parser and run after this function has returned. They may
// capture by reference because options belongs to main and lasts through the parse.
void AddCommonOptions(CLI::App& app, PlayOptions& options) {
    const auto readSize = [&](const std::string& text) { options.size = ParseScreenSize(text); };
    const auto readNow = [&](const std::string& text) {
        const auto now = DateTime::Parse(text, "yyyy-MM-ddTHH:mm:ss");
        // A ValidationError is a ParseError, so main hands a bad date to the parser's own exit,
        // which words it as a mistake of usage and not as a failed play.
        if (!now) throw CLI::ValidationError("--now", "expected a date such as 2027-03-12T21:30:00");
        // The options count in milliseconds and UnixSeconds in seconds.
        options.nowUtcMilliseconds = now->UnixSeconds() * 1000;
    };

    app.add_option("--seed", options.seed, "Seed of all chance")->capture_default_str();
    app.add_option("--fps", options.fps, "Frames to a second")->check(CLI::Range(10, 1000))->capture_default_str();
    app.add_option_function<std::string>("--size", readSize, "Of the screen, WxH; 540x960 unless given");
    app.add_option_function<std::string>("--now", readNow, "The date at the start, such as 2027-03-12T21:30:00");
    app.add_option("--profile", options.profileFolder, "Keep the profile in this folder");
    app.add_option("--data", options.dataFolder, "Read the built data from here")->check(CLI::ExistingDirectory);
    app.add_flag("--debug-build", options.debugBuild, "Play as a debug build, with the developers' console");
    app.add_flag("--tell-stores", options.tellStores, "Print a line as each write to the profile begins and ends");
    app.add_flag_callback("--verbose", [] { Log::PrintFrom(Log::Level::Info); }, "Print the whole log");
}

// The parser writes the file's name through a reference long after this function has returned, so
// the string lives in a shared pointer and the callback's copy keeps it alive. The other commands
// hold their own options in the same way.
void AddScript(CLI::App& app, const PlayOptions& options) {
    CLI::App& command = *app.add_subcommand("script", "Carry out a file of commands, one a line");
    const auto file = std::make_shared<std::string>();
    command.add_option("file", *file, "The script, or - for the standard input")->required();
    command.footer("Commands:\n" + ScriptHelp());
    command.callback([&options, file] {
        std::ifstream opened;
        if (*file != "-") opened.open(*file);
        // A stream that was never opened is still in a good state, so "-" passes this test, while
        // a failed open sets the fail bit. The test comes before the driver is made, so an
        // unreadable script starts no game.
        if (!opened) throw PlayFailure("cannot read " + *file);
        GameDriver game(options);
        // Only a named file leaves the stream open, so this picks the standard input for "-". The
        // name goes along as it was given.
        RunScript(game, opened.is_open() ? opened : std::cin, *file, std::cout);
        // Reached only when the whole script went through: a failed command throws past it to
        // main.
        game.Quit();
    });
}

void AddGallery(CLI::App& app, const PlayOptions& options) {
    CLI::App& command =
        *app.add_subcommand("gallery", "Shoot the screens of gallery scripts at each size and check them");
    const auto own = std::make_shared<GalleryOptions>();
    command.add_option("files", own->files, "Gallery scripts, whose \"screen NAME\" lines shoot and check")
        ->required()
        ->check(CLI::ExistingFile);
    command.add_option("--out", own->folder, "Leave the shots here, a folder for each size")->capture_default_str();
    command.add_option("--sizes", own->sizes, "Screen sizes, WxH")->delimiter(',')->capture_default_str();
    command.callback([&options, own] {
        // The gallery runs to its end and returns a count. Throwing here is what makes any fault
        // end the program with code 1.
        if (RunGallery(options, *own, std::cout) > 0) throw PlayFailure("the gallery found faults");
    });
}

void AddMonkey(CLI::App& app, const PlayOptions& options) {
    CLI::App& command = *app.add_subcommand("monkey", "Tap, drag and go back at random through the whole game");
    const auto frames = std::make_shared<std::int64_t>(20'000);
    const auto scene = std::make_shared<std::string>();
    const auto level = std::make_shared<std::string>();
    command.add_option("--frames", *frames, "How long")->check(CLI::PositiveNumber)->capture_default_str();
    command.add_option("--scene", *scene, "Start in this scene, as a script's scene command does");
    command.add_option("--level", *level, "Start with this level, N or a file, as a script's level command does");
    command.callback([&options, frames, scene, level] {
        // The driver lives in this callback, and the between function below refers to it. That
        // holds because RunMonkey returns before the driver goes.
        GameDriver game(options);
        if (!scene->empty()) game.LoadScene(*scene);
        // Stays empty without a level, and RunMonkey then skips it.
        std::function<void()> between;
        if (!level->empty()) {
            // The game's own scene first comes up to its start page; the level then comes through its level flow.
            if (scene->empty()) game.WaitUntil([] { return *GameController::Initialized; }, "the game to start");
            const LevelDesign design = FindLevel(game, *level);
            StartLevel(game, design);
            // Leaving the level opens the map: the level starts again, so that the monkey stays with it. Only once the
            // map is in sight, as a player would wait for an advert or a popup over it to go.
            between = [&game, design] {
                const auto* page = UIAssistant::main ? UIAssistant::main->GetCurrentPage() : nullptr;
                if (!page || page->name != "LevelList") return;
                // The page alone is not enough: the level starts again only when a control named
                // "Play" can be tapped too. Until then this returns, and the next act asks again.
                const auto controls = game.TappableControls();
                if (std::ranges::any_of(controls, [](const Ref<Control>& one) { return one->Owner().name == "Play"; }))
                    StartLevel(game, design);
            };
        }
        RunMonkey(game, options.seed, *frames, std::cout, between);
        game.Quit();
    });
}

void AddLevels(CLI::App& app, const PlayOptions& options) {
    CLI::App& command = *app.add_subcommand("levels", "Let a bot play levels, and tell how it fared");
    const auto own = std::make_shared<LevelsOptions>();
    CLI::Option* range = command.add_option("--levels", own->levels, "N or A-B; all unless given");
    // A file and a range of levels are two sources for the same plays, so giving both is a mistake
    // of usage.
    command.add_option("--file", own->file, "A level text or XML")->check(CLI::ExistingFile)->excludes(range);
    command.add_option("--seeds", own->seeds, "Plays of each level")
        ->check(CLI::Range(1, 100'000))
        ->capture_default_str();
    command.add_option("--jobs", own->jobs, "Worker processes")->check(CLI::Range(1, 64))->capture_default_str();
    command.add_flag("--one-run", own->oneRun, "Play one level after another without restarting the game");
    CLI::Option* json = command.add_flag("--json", own->json, "One line for each play, in place of the table");
    // Both flags choose the form of the output, so the parser refuses them together.
    command.add_flag("--markdown", own->markdown, "The table and the campaign's rates in Markdown")->excludes(json);
    command.callback([&options, own] { RunLevels(options, *own, std::cout); });
}

void AddCampaign(CLI::App& app, const PlayOptions& options) {
    CLI::App& command = *app.add_subcommand("campaign", "Play from a first start through the last level");
    const auto own = std::make_shared<CampaignOptions>();
    command.add_option("--last", own->last, "End with the win of this level; the last unless given")
        ->check(CLI::PositiveNumber);
    // Zero is allowed and leaves the date where it is after a win; a negative number would move it
    // back and is refused.
    command.add_option("--hours", own->hoursPerLevel, "The date moves on so far after each win")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    command.callback([&options, own] {
        GameDriver game(options);
        RunCampaign(game, *own, std::cout);
        game.Quit();
    });
}

void AddBench(CLI::App& app, const PlayOptions& options) {
    CLI::App& command = *app.add_subcommand("bench", "Measure the logic, the drawing and the loading");
    const auto own = std::make_shared<BenchOptions>();
    command.add_option("--file", own->file, "A level text or XML in place of the busy 9 x 9 board")
        ->check(CLI::ExistingFile);
    command.add_flag("--json", own->json, "One object, in place of the table");
    // Here and for levels, gallery and interrupt, the callee gets the options and not a running
    // driver.
    command.callback([&options, own] { RunBench(options, *own, std::cout); });
}

void AddInterrupt(CLI::App& app, const PlayOptions& options) {
    CLI::App& command =
        *app.add_subcommand("interrupt", "Leave the game in the middle of every grant, and check what it stored");
    const auto own = std::make_shared<InterruptOptions>();
    // At least two moments are asked for, so that a grant is left at more than one point.
    command.add_option("--moments", own->moments, "Moments of leaving between a claim and the end of its animation")
        ->check(CLI::Range(2, 1000))
        ->capture_default_str();
    command.add_option("--jobs", own->jobs, "Worker processes")->check(CLI::Range(1, 64))->capture_default_str();
    command.add_option("--flow", own->only, "Walk only the flow of that name; may be given again");
    command.add_flag("--list", own->list, "Name the flows, and walk none");
    command.callback([&options, own] { RunInterrupt(options, *own, std::cout); });
}

}  // namespace

// The outer handler covers what is thrown while the options are being registered. The inner one is
// needed as well, because app.exit must be called while app still exists, and app is gone by the
// time the outer handler runs.
int main(int argc, char** argv) try {
    CLI::App app("Plays Ombrelia without a window. Any logged error or stall is a failure.", "playtest");
    // Fallthrough lets common options follow the command's name, as in "levels --seed 3".
    // Subcommands inherit it when they are added, so it must be set before the Add calls below.
    // Exactly one command is required.
    app.require_subcommand(1)->fallthrough();
    PlayOptions options;
    AddCommonOptions(app, options);
    AddScript(app, options);
    AddGallery(app, options);
    AddLevels(app, options);
    AddMonkey(app, options);
    AddCampaign(app, options);
    AddBench(app, options);
    AddInterrupt(app, options);

    // The command itself runs within parse, so failures of a play arrive here as well as mistakes
    // of usage. ParseError is also a std::exception and must be caught first. A request for help
    // comes as a ParseError too, and exit then prints the help and returns 0.
    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& mistake) {
        return app.exit(mistake);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return 1;
    }
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
}
