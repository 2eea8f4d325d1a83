#include "playtest/campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "board/level/level_manager.h"
#include "engine/ui/button.h"
#include "playtest/board_view.h"
#include "playtest/bot.h"
#include "playtest/game_driver.h"
#include "playtest/state.h"
#include "rules/session/session_info.h"
#include "shell/flow/game_controller.h"
#include "shell/localization/localization_assistant.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"

namespace {

using Json = nlohmann::ordered_json;

/// The button that a player who wants the next level taps on a panel, page or overlay of that name. The first row
/// whose button can be tapped is taken, so popups come before the pages under them.
struct WayOn {
    const char* panel = nullptr;
    const char* button = nullptr;
    const char* typed = nullptr;  ///< typed before the tap
};

constexpr WayOn waysOn[] = {
    {"WinPopup", "Next"},
    {"WinPopup", "Close"},
    {"HouseInterstitial", "Close"},
    {"HouseRewardedAd", "Close"},
    {"LosePopup", "GiveUp"},
    {"UnlockSpecialBooster", "Claim"},
    {"GiftReward", "Claim"},
    {"GiftReward", "Box"},
    {"SpecialGiftPopup", "Ok"},
    {"DailyReward", "Ok"},
    {"StarterBundlePreview", "Close"},
    {"DailyWheelReward", "Free"},
    {"DailyWheelReward", "Close"},
    {"MagicRace", "Start"},
    {"MagicRace", "Confirm", "Mira"},
    {"MagicRaceReward", "Claim"},
    {"MagicRaceRanking", "Get"},
    {"MagicRaceRanking", "Ok"},
    {"BoosterSelector", "Play"},
    {"Title", "Play"},
    {"LevelList", "Play"},
};

constexpr int mostPlays = 50;         // of one level, before the run gives up on it
constexpr float lookEvery = 0.25f;    // seconds between two looks at the screen
constexpr float settlingTime = 1.0f;  // that a level takes moves with no popup over it, before the bot plays
constexpr float mapLinger = 3.0f;     // on the map before the next level, for the popups of the day to come
constexpr float longestIdle = 60.0f;  // with nothing to do and nothing changing

bool Has(const Json& list, const std::string& name) {
    return std::ranges::any_of(list, [&](const Json& item) { return item == name; });
}

/// A tap on the middle of that button, inside an object of that name that is not on its way in or out, would work now.
bool CanTap(const std::vector<Ref<Control>>& tappable, const WayOn& way) {
    return std::ranges::any_of(tappable, [&](const Ref<Control>& control) {
        if (control->Owner().name != way.button) return false;
        for (auto above = control->Owner().Parent(); above; above = above->Parent()) {
            if (above->name != way.panel) continue;
            const auto panel = above->GetComponent<CPanel>();
            return !(panel && panel->isPlaying());
        }
        return false;
    });
}

/// The level takes moves: it is neither over nor offering more moves, and nothing but its tutorial lies over it.
bool LevelInPlay(const Json& state) {
    const auto own = [](const Json& panel) { return panel == "Field" || panel == "BoostersMenu"; };
    const bool reachable = Has(state["buttons"], "Pause") || Has(state["buttons"], "Continue");
    return state["page"] == "Field" && reachable && std::ranges::all_of(state["panels"], own) && SessionInfo::current &&
           !IsLevelOver();
}

class Campaign {
public:
    Campaign(GameDriver& game, const CampaignOptions& options, std::ostream& out)
        : game(game), options(options), out(out) {}

    void Run() {
        game.WaitUntil([] { return *GameController::Initialized; }, "the game to start");
        const int last = options.last > 0 ? options.last : LevelManager::Instance->Count();
        if (!LevelManager::Instance->Exist(last))
            throw PlayFailure(fmt::format("the levels are 1-{}", LevelManager::Instance->Count()));
        float inPlayFor = 0;
        std::int64_t lastProgress = 0;  // the frame of the last tap, play or change on the screen
        Json lastState;
        // After the last win the player looks at the map once more, and takes what it brings.
        while (true) {
            onTheMapFor = OnTheMapFor();
            // A level after the last may also start by itself, as the one that hands over a booster does.
            const bool beyondTheLast = SessionInfo::current && SessionInfo::current->level() > last;
            if (finished && (onTheMapFor > mapLinger || beyondTheLast)) break;
            Json state = DescribeState(game);
            Remember(state);
            ReadTheTexts(state);
            if (const WayOn* way = WayOnFrom(state)) {
                if (TakeTheWayOn(*way, state, last)) lastProgress = game.FramesRun();
                if (comeBackLater) ComeBack();
                continue;
            }
            // The pre-level chain opens its popups a moment after the board takes moves.
            inPlayFor = LevelInPlay(state) ? inPlayFor + lookEvery : 0;
            if (inPlayFor > settlingTime) {
                Play(state);
                inPlayFor = 0;
                lastProgress = game.FramesRun();
                continue;
            }
            state.erase("texts");      // a countdown is no way on
            state.erase("footprint");  // nor is memory that comes and goes
            if (state != lastState) lastProgress = game.FramesRun();
            lastState = std::move(state);
            game.Wait(lookEvery);
            if (static_cast<float>(game.FramesRun() - lastProgress) * game.FrameTime() > longestIdle)
                throw Stall(fmt::format("stalled: no way on from {}", DescribeState(game).dump()));
        }
        const Json report{{"levels", last}, {"plays", plays}, {"met", met}, {"frames", game.FramesRun()}};
        out << report.dump() << '\n' << std::flush;
    }

private:
    /// Taps the way on; false when it went away while it was coming to rest, as a wheel's button does once it spins.
    bool TakeTheWayOn(const WayOn& way, const Json& state, int last) {
        if (std::string_view(way.panel) == "WinPopup") Won(state, last);
        met.insert(way.panel);
        if (way.typed) game.Type(way.typed);
        try {
            game.Tap(std::string(way.panel) + "/" + way.button);
        } catch (const Unreachable&) {
            return false;
        }
        return true;
    }

    const WayOn* WayOnFrom(const Json& state) const {
        // A player goes on to the next level from the win popup, and every other time by way of the map.
        const bool byTheMap = finished || (state.contains("level") && state["level"].get<int>() % 2 == 1);
        const std::string_view mapPage = "LevelList";
        const auto tappable = game.TappableControls();
        for (const WayOn& way : waysOn) {
            if (std::string_view(way.panel) == "WinPopup" && (std::string_view(way.button) == "Next") == byTheMap)
                continue;
            if (way.panel == mapPage && onTheMapFor < mapLinger) continue;
            // After the last win nothing starts another level.
            if (finished && std::string_view(way.button) == "Play") continue;
            if (CanTap(tappable, way)) return &way;
        }
        return nullptr;
    }

    /// Seconds since the map became the page; 0 elsewhere.
    float OnTheMapFor() {
        const UIAssistant::Page* page = UIAssistant::main ? UIAssistant::main->GetCurrentPage() : nullptr;
        if (!page || page->name != "LevelList")
            mapSince.reset();
        else if (!mapSince)
            mapSince = game.FramesRun();
        return mapSince ? static_cast<float>(game.FramesRun() - *mapSince) * game.FrameTime() : 0;
    }

    void Play(const Json& state) {
        const int level = state["level"];
        ++plays;
        if (++attempts[level] > mostPlays)
            throw PlayFailure(fmt::format("level {} was not won in {} plays", level, mostPlays));
        Bot(game, game.machine.seed + plays).PlayToTheEnd();
    }

    void Won(const Json& state, int last) {
        const int level = state["level"];
        finished = level == last;
        comeBackLater = level % options.levelsPerSitting == 0 && !finished;
        out << Json{{"level", level}, {"plays", attempts[level]}, {"stars", state["stars"]}}.dump() << '\n'
            << std::flush;
        game.machine.clock->MoveDate(options.hoursPerLevel * 3600);
    }

    /// Quits, and starts again on the same profile: the title page leads back to the map.
    void ComeBack() {
        comeBackLater = false;
        game.Restart();
        game.WaitUntil([] { return *GameController::Initialized; }, "the game to start again");
    }

    /// A label that was given a key and not its phrase would show the key itself.
    void ReadTheTexts(const Json& state) const {
        for (const Json& shown : state["texts"]) {
            const std::string text = shown.get<std::string>();
            if (const auto phrase = phrases.find(text); phrase != phrases.end() && phrase->second != text)
                throw PlayFailure(fmt::format("the key \"{}\" shows in place of its phrase", text));
        }
    }

    void Remember(const Json& state) {
        for (const Json& panel : state["panels"]) met.insert(panel.get<std::string>());
        if (state["page"].is_string()) met.insert(state["page"].get<std::string>());
    }

    GameDriver& game;
    const CampaignOptions& options;
    std::ostream& out;
    const LocalizationAssistant::Phrases phrases = LocalizationAssistant::Load(SystemLanguage::English);
    int plays = 0;
    bool finished = false;
    bool comeBackLater = false;
    std::optional<std::int64_t> mapSince;
    float onTheMapFor = 0;
    std::map<int, int> attempts;
    std::set<std::string> met;  ///< the pages, panels and overlays that showed
};

}  // namespace

void RunCampaign(GameDriver& game, const CampaignOptions& options, std::ostream& out) {
    try {
        Campaign(game, options, out).Run();
    } catch (const PlayFailure&) {
        out << fmt::format("Failed in frame {}, at {}\n", game.FramesRun(), DescribeState(game).dump());
        throw;
    }
}
