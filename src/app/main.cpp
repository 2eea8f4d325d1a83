/*
 * Turns the command line into a running game. main fills Options, then Play builds the platform,
 * the window and the engine from them, opens the first scene and gives control to the window's
 * loop, whose result becomes the exit status. A std::exception from any of these stages reaches
 * main's handler, which prints its message to stderr and returns failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/start_up.h"
#include "app/types/types.h"
#include "engine/application.h"
#include "platform/sdl/desktop_platform.h"
#include "platform/sdl/window.h"

namespace {

struct Options {
    std::string profileFolder;
    std::string dataFolder;
    std::string size;
};

int Play(const Options& options) {
    // Read before the platform and the window are made, so a bad size throws while there is
    // nothing to close. Without --size the optional stays empty.
    const std::optional size = options.size.empty() ? std::nullopt : std::optional(ParseScreenSize(options.size));
    Platform platform = MakeDesktopPlatform(options.dataFolder, options.profileFolder);

    Window window("Ombrelia", size);
    window.SetIcon(platform.files->Read("pictures/logo/app_icon.png").value_or(""));
    platform.graphics = window.Graphics();

    // The move empties platform, so the icon must be read and the graphics filled in above. Being
    // declared last, application is destroyed first, while window still exists.
    Application application(std::move(platform), ListComponentTypes);
    StartGame();
    return window.Run(application);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App command("Ombrelia, a match-three game set in an enchanted oasis.");
    command
        .add_option("--profile", options.profileFolder, "Where progress is kept; $XDG_DATA_HOME/ombrelia unless given")
        ->type_name("DIR");
    command.add_option("--data", options.dataFolder, "The game's data; found near the program unless given")
        ->type_name("DIR");
    command.add_option("--size", options.size, "Of the window; fitted to the desktop unless given")->type_name("WxH");
    // On a parse error or --help the macro returns from main by itself, so neither Play nor the
    // handler below sees those cases.
    CLI11_PARSE(command, argc, argv);
    return Play(options);
} catch (const std::exception& failure) {
    fmt::print(stderr, "ombrelia: {}\n", failure.what());
    return EXIT_FAILURE;
}
