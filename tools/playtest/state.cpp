#include "playtest/state.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "board/contents/capabilities.h"
#include "board/contents/chip.h"
#include "board/slot.h"
#include "core/item_id.h"
#include "engine/data/parse.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/headless/headless_audio.h"
#include "playtest/board_view.h"
#include "playtest/footprint.h"
#include "playtest/game_driver.h"
#include "rules/control_assistant.h"
#include "rules/goals/target_counter.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"
#include "shell/app/app_manager.h"
#include "shell/map/level_map.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/settings/toggle_button.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t latestSounds = 12;

template <class T>
Json NamesOf(const std::vector<Ref<T>>& components) {
    Json names = Json::array();
    for (const auto& component : components) names.push_back(component->Owner().name);
    return names;
}

void DescribePages(const GameDriver&, Json& state) {
    const UIAssistant::Page* page = UIAssistant::main ? UIAssistant::main->GetCurrentPage() : nullptr;
    state["page"] = page ? Json(page->name) : Json();
    state["panels"] = NamesOf(FindObjectsOfType<CPanel>());
}

/// The buttons that can be tapped, and whether taps go to the board or to a booster that waits for its cell.
void DescribeControls(const GameDriver& game, Json& state) {
    state["buttons"] = NamesOf(game.TappableControls());
    if (ControlAssistant::main) state["input"] = EnumName(ControlAssistant::main->GetMode());
}

void DescribeTexts(const GameDriver&, Json& state) {
    Json& texts = state["texts"] = Json::array();
    for (const auto& label : FindObjectsOfType<Label>())
        if (label->Enabled() && !label->text.empty() && label->Owner().World().Determinant() != 0)
            texts.push_back(label->text);
}

void DescribeLevel(const GameDriver&, Json& state) {
    if (!SessionInfo::current) return;
    const SessionInfo& session = *SessionInfo::current;
    state["level"] = session.level();
    state["mode"] = EnumName(session.rule ? session.rule->GetMode() : PlayingMode::NA);
    state["outcome"] = session.outcome ? EnumName(*session.outcome) : "";
    state["moves"] = session.GetMovesCount();
    state["score"] = session.score;
    state["stars"] = session.GetStarCount();
    if (!session.rule) return;

    Json& goals = state["goals"] = Json::array();
    for (const auto& counter : FindObjectsOfType<TargetCounter>())
        if (counter->mode && !counter->mode->Owner().IsTemplate()) goals.push_back(counter->ToString());
    state["board"] = BoardRows();
    int bombs = 0;
    for (const Ref<Slot>& cell : Slot::allActive->values())
        bombs += static_cast<int>(cell->chip() && cell->chip().Is<IBomb>());
    state["bombs"] = bombs;
}

/// What the player owns, every item by name, and whether adverts are on:
/// `"stock": {"coin": 305, "glove": 2, ..., "adverts": true}`.
void DescribeStock(const GameDriver&, Json& state) {
    if (!CurrentUser::main) return;
    Json& stock = state["stock"] = Json::object();
    for (const auto& [item, name] : allItems) stock[std::string(name)] = CurrentUser::main->Item(item);
    stock["adverts"] = AppManager::AdAvailable();
}

/// The levels in sight on the map, with the stars that each shows: "3:2".
void DescribeMap(const GameDriver&, Json& state) {
    const auto items = FindObjectsOfType<LevelMapItem>();
    if (items.empty()) return;
    Json& map = state["map"] = Json::array();
    for (const auto& item : items) {
        int stars = 0;
        for (const auto& star : item->stars) stars += static_cast<int>(star && star->ActiveSelf());
        map.push_back(std::to_string(item->Number) + ":" + std::to_string(stars));
    }
}

/// The switches that show, by the name of the line that holds them: "Music:off".
void DescribeSwitches(const GameDriver&, Json& state) {
    const auto switches = FindObjectsOfType<ToggleButton>();
    if (switches.empty()) return;
    Json& shown = state["switches"] = Json::array();
    for (const auto& toggle : switches) {
        const auto line = toggle->Owner().Parent();
        shown.push_back((line ? line->name : toggle->Owner().name) + (toggle->On() ? ":on" : ":off"));
    }
}

/// What the game holds now, for finding leaks: `"footprint": {"rss_mb": 171.2, "objects": 5210, "lifelines": 5388}`.
void DescribeFootprint(const GameDriver&, Json& state) {
    const Footprint footprint = MeasureFootprint();
    state["footprint"] = {{"rss_mb", std::round(footprint.residentMb * 10) / 10},
                          {"objects", footprint.objects},
                          {"lifelines", footprint.lifelines}};
}

/// What is heard: the music that plays (`"music": "music/map"`, empty in silence) and the latest effects, oldest
/// first (`"sounds": ["ui/click", "board/crush"]`), so that a script can tell that a tap was heard.
void DescribeSound(const GameDriver& game, Json& state) {
    const HeadlessAudio& audio = *game.machine.audio;
    state["music"] = audio.track;
    Json& sounds = state["sounds"] = Json::array();
    const std::size_t shown = std::min<std::size_t>(audio.shots.size(), latestSounds);
    for (auto shot = audio.shots.end() - static_cast<std::ptrdiff_t>(shown); shot != audio.shots.end(); ++shot)
        sounds.push_back(shot->clip);
}

/// Each adds its fields, in the order in which the line shows them.
constexpr void (*describers[])(const GameDriver&, Json&) = {
    DescribePages, DescribeControls, DescribeLevel, DescribeMap,       DescribeSwitches,
    DescribeStock, DescribeTexts,    DescribeSound, DescribeFootprint,
};

}  // namespace

Json DescribeState(const GameDriver& game) {
    Json state = Json::object();
    for (const auto describe : describers) describe(game, state);
    return state;
}
