#include "playtest/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/draw/renderer.h"
#include "level_compiler/level_text.h"
#include "platform/sdl/window.h"
#include "playtest/bot.h"
#include "playtest/game_driver.h"
#include "playtest/level_start.h"
#include "rules/session/session_assistant.h"
#include "shell/flow/game_controller.h"

namespace {

using Json = nlohmann::ordered_json;
using Samples = std::vector<double>;  // milliseconds

constexpr int boardSize = 9;
constexpr int movesUndrawn = 150;
constexpr int movesDrawn = 10;

/// Three to a cell: about what a board with floors and covers shows.
constexpr int floorSprites = 3 * boardSize * boardSize;
constexpr int floorFrames = 200;

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Mean(const Samples& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double Percentile99(Samples samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * 99 / 100);
}

/// A full board with a floor of glass under it and ice, chains, honey, stones and bombs over it: busier than any
/// level of the campaign. Its gem goal cannot be met, so gems fly to the counters until the last move.
constexpr const char* busyBoard = R"(
goal: colors r=9999 b=9999
goal: Glass
goal: Ice

.     .     I     .     S     .     I     .     .
.     H     .     I2    .     I2    .     V     .
I     .     Honey .     A     .     Honey .     I
.     I     .     K     .     K     .     I     .
S     .     A     .     X     .     A     .     S
.     I     .     K     .     K     .     I     .
I     .     Honey .     A     .     Honey .     I
.     V     .     I2    .     I2    .     H     .
.     .     I     .     S     .     I     .     .

G     G2    G     G2    G     G2    G     G2    G
G2    G     G2    G     G2    G     G2    G     G2
G     G2    G     G2    G     G2    G     G2    G
G2    G     G2    G     G2    G     G2    G     G2
G     G2    G     G2    G     G2    G     G2    G
G2    G     G2    G     G2    G     G2    G     G2
G     G2    G     G2    G     G2    G     G2    G
G2    G     G2    G     G2    G     G2    G     G2
G     G2    G     G2    G     G2    G     G2    G
)";

/// The level to play, with so many moves: the busy board, or the one in the bench's file.
LevelDesign BenchLevel(GameDriver& game, const BenchOptions& bench, int moves) {
    LevelDesign design =
        bench.file.empty() ? ParseLevelText(busyBoard, "the bench's board") : FindLevel(game, bench.file);
    design.movesCount = moves;
    return design;
}

/// The whole game, past its start and into the level screen, so that the level plays with the screen's HUD around it.
void EnterGame(GameDriver& game) {
    game.WaitUntil([] { return *GameController::Initialized && SessionAssistant::main; }, "the level screen");
}

/// The time of each frame of the running level, with whatever `afterFrame` does.
Samples TimeFrames(GameDriver& game, const std::function<void()>& afterFrame) {
    Samples samples;
    game.aroundFrame = [&](const std::function<void()>& frame) {
        const double start = Now();
        frame();
        afterFrame();
        samples.push_back(Now() - start);
    };
    Bot(game, game.machine.seed).PlayToTheEnd();
    game.aroundFrame = nullptr;
    return samples;
}

void MeasureLogic(const PlayOptions& options, const BenchOptions& bench, Json& figures) {
    GameDriver game(options);
    EnterGame(game);
    const LevelDesign design = BenchLevel(game, bench, movesUndrawn);
    const double start = Now();
    StartLevel(game, design);
    figures["level_load_ms"] = Now() - start;

    const Samples frames = TimeFrames(game, [] {});
    figures["logic_ms_mean"] = Mean(frames);
    figures["logic_ms_p99"] = Percentile99(frames);
    game.Quit();
}

void AddQuad(std::vector<DeviceVertex>& triangles, Vec2 corner, Vec2 size) {
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
        triangles.push_back({corner + uv * size, Pixel{255, 255, 255, 255}, uv});
}

/// What the device alone takes for a background and a boardful of sprites: no engine can be faster here.
double MeasureFloor(SdlGraphics& device) {
    const Vec2 screen(device.Size().width, device.Size().height);
    const Vec2 cell(screen.x / boardSize);
    std::vector<DeviceVertex> background;
    std::vector<DeviceVertex> sprites;
    AddQuad(background, Vec2(0), screen);
    for (int i = 0; i < floorSprites; ++i)
        AddQuad(sprites, Vec2(i % boardSize, i / boardSize % boardSize) * cell, cell);
    const auto backdrop = device.CreateTexture(device.Size());
    const auto sprite = device.CreateTexture({128, 128});

    Samples frames;
    for (int i = 0; i < floorFrames; ++i) {
        const double start = Now();
        device.Clear({});
        device.Draw(backdrop.get(), background, true);
        device.Draw(sprite.get(), sprites, false);
        device.Present();
        frames.push_back(Now() - start);
    }
    return Mean(frames);
}

void MeasureDrawing(const PlayOptions& options, const BenchOptions& bench, SdlGraphics& device, Json& figures) {
    const auto draw = [&] {
        Renderer::Current().DrawFrame();
        device.Present();
    };
    {
        const double start = Now();
        GameDriver game(options);
        game.Frames();
        draw();
        figures["first_frame_ms"] = Now() - start;
    }
    GameDriver game(options);
    EnterGame(game);
    StartLevel(game, BenchLevel(game, bench, movesDrawn));
    Samples screens;
    const Samples frames = TimeFrames(game, [&] {
        draw();
        screens.push_back(Renderer::Current().Screens());
    });
    game.Quit();
    figures["frame_ms_mean"] = Mean(frames);
    figures["frame_ms_p99"] = Percentile99(frames);
    figures["screens_mean"] = Mean(screens);
    figures["screens_p99"] = Percentile99(screens);
    figures["floor_ms"] = MeasureFloor(device);
}

std::unique_ptr<Window> OpenWindow(const PlayOptions& options) {
    setenv("SDL_RENDER_VSYNC", "0", 1);  // or every frame would take as long as the display's
    try {
        return std::make_unique<Window>("playtest bench", options.size);
    } catch (const std::runtime_error& failure) {
        std::cerr << "Drawing is not measured (try xvfb-run). " << failure.what() << '\n';
        return nullptr;
    }
}

}  // namespace

void RunBench(const PlayOptions& options, const BenchOptions& bench, std::ostream& out) {
    Json figures;
    for (const char* name : {"logic_ms_mean", "logic_ms_p99", "frame_ms_mean", "frame_ms_p99", "screens_mean",
                             "screens_p99", "floor_ms", "level_load_ms", "first_frame_ms", "rss_mb"})
        figures[name] = nullptr;

    MeasureLogic(options, bench, figures);
    if (const auto window = OpenWindow(options)) {
        PlayOptions windowed = options;
        windowed.graphics = window->Graphics();
        MeasureDrawing(windowed, bench, *window->Graphics(), figures);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures["rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;

    for (Json& figure : figures)
        if (figure.is_number()) figure = std::round(figure.get<double>() * 1000) / 1000;
    if (bench.json) {
        out << figures.dump() << '\n';
        return;
    }
    for (const auto& [name, figure] : figures.items()) out << fmt::format("{:<15}{:>10}\n", name, figure.dump());
}
