/*
 * Plays at random from a seed and watches for two kinds of trouble: a game that no longer changes,
 * and an inventory that falls below zero. RunMonkey loops over Monkey::Act, which draws a deed by
 * weight, performs it, waits a little and compares the game's state with the last one that
 * differed. All chance comes from one stream, so the order of the draws is part of what a seed
 * stands for. A clean end prints a line of JSON; a failure prints the seed, the frame and the
 * state, and is thrown on.
 */
#include "playtest/monkey.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/ui/button.h"
#include "playtest/game_driver.h"
#include "playtest/state.h"
#include "shell/profile/current_user.h"

namespace {

constexpr float deadEndSeconds = 180;
constexpr float longestPause = 0.6f;  // seconds between two deeds
constexpr float swipeLength = 0.12f;  // of the screen's width: about a cell

class Monkey {
public:
    Monkey(GameDriver& game, std::uint64_t seed) : game(game), chance(seed) {}

    // The weights add up to 187, and the roll walks down the table until it falls below zero. A
    // roll of 130 leaves 50 after Swipe and 10 after TapControl, and goes negative at TapAnywhere.
    // The range must leave out its upper end, since a roll of 187 would step past the last deed.
    void Act() {
        struct Deed {
            int weight;
            void (Monkey::*perform)();
        };
        static constexpr Deed deeds[] = {
            {80, &Monkey::Swipe},    {40, &Monkey::TapControl}, {24, &Monkey::TapAnywhere},
            {20, &Monkey::Scribble}, {8, &Monkey::Back},        {6, &Monkey::TurnWheel},
            {6, &Monkey::Type},      {2, &Monkey::LookAway},    {1, &Monkey::Draw},
        };
        int total = 0;
        for (const Deed& deed : deeds) total += deed.weight;
        int roll = chance.Range(0, total);
        const Deed* deed = std::begin(deeds);
        for (roll -= deed->weight; roll >= 0; roll -= deed->weight) ++deed;

        (this->*deed->perform)();
        game.Wait(chance.Range(0.0f, longestPause));
        CheckProgress();
    }

    void Report(std::ostream& out) const {
        const nlohmann::ordered_json report{{"frames", game.FramesRun()}, {"panels", panels}, {"tapped", tapped}};
        out << report.dump() << '\n' << std::flush;
    }

private:
    Vec2 Anywhere() { return Screen::Size() * Vec2{chance.Range(0.0f, 1.0f), chance.Range(0.0f, 1.0f)}; }

    // Multiplying before dividing keeps the angles exact in whole numbers: the fourth of eight
    // directions is 3 * 360 / 8 = 135 degrees. The step is measured by the width in both axes,
    // about 65 pixels on a screen 540 wide.
    Vec2 StepFrom(Vec2 from, int directions) {
        const int degrees = chance.Range(0, directions) * 360 / directions;
        const auto angle = static_cast<float>(degrees);
        return from + Direction(angle) * Screen::Size().x * swipeLength;
    }

    void Swipe() {
        const Vec2 from = Anywhere();
        game.Drag({from, StepFrom(from, 4)}, 3);
    }

    void Scribble() {
        std::vector<Vec2> path{Anywhere()};
        // Two to seven legs, each starting where the last one ended.
        for (int legs = chance.Range(2, 8); legs > 0; --legs) path.push_back(StepFrom(path.back(), 8));
        game.Drag(path, 2);
    }

    void TapControl() {
        const auto controls = game.TappableControls();
        if (controls.empty()) return;
        const Control& control = *controls[chance.Range(0, static_cast<int>(controls.size()))];
        // The name and the middle are taken before the tap, which may close or move the control.
        // The second tap lands on the same point, whatever is there by then.
        tapped.insert(control.Owner().name);
        const Vec2 middle = GameDriver::MiddleOf(control);
        game.TapAt(middle);
        if (chance.Range(0, 4) == 0) game.TapAt(middle);  // an impatient second tap
    }

    void TapAnywhere() { game.TapAt(Anywhere()); }
    void Back() { game.Back(); }
    void Draw() { Renderer::Current().DrawFrame(); }

    void TurnWheel() {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and the same seed must give the same deeds.
        const Vec2 position = Anywhere();
        game.TurnWheel(position, chance.Range(-6.0f, 6.0f));
    }

    void Type() {
        static constexpr const char* texts[] = {"Mira", "é", "<&\">", " ", "별"};
        game.Type(texts[chance.Range(0, static_cast<int>(std::size(texts)))]);
    }

    void LookAway() {
        // Paused and resumed with no frame in between.
        Application::Current().SetPaused(true);
        Application::Current().SetPaused(false);
    }

    void CheckProgress() {
        auto state = DescribeState(game);
        state.erase("texts");      // a countdown is no way out
        state.erase("footprint");  // nor is memory that comes and goes
        for (const auto& panel : state["panels"]) panels.insert(panel.get<std::string>());

        if (state != lastState) {
            lastState = std::move(state);
            lastChange = game.FramesRun();
        } else if (static_cast<float>(game.FramesRun() - lastChange) * game.FrameTime() > deadEndSeconds) {
            throw Stall(fmt::format("dead end: nothing has changed for {} s in {}", deadEndSeconds, state.dump()));
        }
    }

    GameDriver& game;
    RandomStream chance;
    nlohmann::ordered_json lastState;
    std::int64_t lastChange = 0;
    std::set<std::string> panels;
    std::set<std::string> tapped;
};

}  // namespace

void RunMonkey(GameDriver& game, std::uint64_t seed, std::int64_t frames, std::ostream& out,
               const std::function<void()>& between) {
    Monkey monkey(game, seed);
    try {
        game.Frames();
        // The bound is on the driver's own count, looked at between acts, so the last act may run
        // past it.
        while (game.FramesRun() < frames) {
            monkey.Act();
            if (between) between();
            // Before a profile is loaded there is no inventory to check.
            if (!CurrentUser::main) continue;
            for (const auto& [item, count] : CurrentUser::main->inventory)
                if (count < 0) throw PlayFailure(fmt::format("{} {} in the inventory", count, ItemName(item)));
        }
    } catch (const PlayFailure&) {
        out << fmt::format("Seed {} failed in frame {}, at {}\n", seed, game.FramesRun(), DescribeState(game).dump());
        throw;
    }
    monkey.Report(out);
}
