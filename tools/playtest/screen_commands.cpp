/*
 * Script commands that act on the running game as a player would, wait for something to show, and
 * check or record what is on the screen. ScreenCommands pairs each command's usage with its
 * function, and each function reaches the game through the ScriptCall it is given. Checks fail by
 * throwing a PlayFailure, which ends the script; only ShootScreen gathers faults instead when a
 * gallery is running.
 */
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "core/screen_effects/effect_controller.h"
#include "engine/data/parse.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "playtest/game_driver.h"
#include "playtest/layout.h"
#include "playtest/script.h"
#include "playtest/state.h"
#include "shell/display/item_counter.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"
#include "shell/profile/user_utils.h"

namespace {

using Json = nlohmann::ordered_json;

// An inactive object hides its whole branch. An object of the right name does not count while its
// panel is still animating or its own canvas group is fully transparent, but its children are
// searched even then, since one of them may bear the same name.
bool IsShowing(const SceneObject& object, const std::string& name) {
    if (!object.ActiveInTree()) return false;
    if (object.name == name) {
        const auto panel = object.GetComponent<CPanel>();
        const auto group = object.GetComponent<CanvasGroup>();
        if (!(panel && panel->isPlaying()) && (!group || group->opacity != 0)) return true;
    }
    return std::ranges::any_of(object.ChildList(), [&](const auto& child) { return IsShowing(*child, name); });
}

/// A screen effect such as the transition between the map and a level lies over everything.
bool IsCovered() {
    const auto& effects = EffectController::Instance;
    return effects && std::ranges::any_of(effects->effects,
                                          [](const auto& effect) { return effect && effect->Owner().ActiveInTree(); });
}

void WaitForName(const ScriptCall& call) {
    const std::string name = call.Rest();
    const auto shows = [&] {
        // Nothing counts as shown while an effect covers the screen, even if the object is already
        // in place beneath it.
        if (IsCovered()) return false;
        const auto pages = UIAssistant::main;
        // The newest page in the history counts by its name alone, without the search of the tree.
        // If a panel has the same name, the page is not enough, and the search below must find it
        // showing.
        if (pages && !pages->history.empty() && pages->history.back()->name == name && !pages->FindPanel(name))
            return true;
        return std::ranges::any_of(Scenes::Roots(), [&](const auto& root) { return IsShowing(*root, name); });
    };
    call.game.WaitUntil(shows, "\"" + name + "\" to show");
}

/// Scripts name places as a screenshot shows them: pixels from the top left corner.
Vec2 PixelAt(const ScriptCall& call, std::size_t first) {
    // The engine's y grows upward, so it is turned over: on a screen 960 high, a script's y of 100
    // becomes 860. The index is that of x, with y in the argument after it.
    return {call.Number(first), Screen::Size().y - call.Number(first + 1)};
}

Json StateOf(const ScriptCall& call) {
    call.game.Frames(0);
    return DescribeState(call.game);
}

// Dumping a string would put quotes around it, and a script writes its words without them. Other
// values compare in their JSON form, so a whole number 12 matches "12" and a true flag matches
// "true".
std::string Plain(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Holds(const Json& value, const std::string& relation, const std::string& wanted) {
    const auto isWanted = [&](const Json& item) { return Plain(item) == wanted; };
    if (relation == "is") return isWanted(value);
    if (relation == "not") return !isWanted(value);
    // These two look through the elements of a list and compare each as a whole, so a part of an
    // element's text does not match.
    if (relation == "has") return std::ranges::any_of(value, isWanted);
    if (relation == "lacks") return std::ranges::none_of(value, isWanted);
    // Compared as numbers, where text would put 9 above 10. A field that holds no number makes the
    // conversion throw.
    if (relation == ">") return value.get<double>() > ParseDouble(wanted);
    if (relation == "<") return value.get<double>() < ParseDouble(wanted);
    ThrowUnexpected(relation, "is, not, has, lacks, > or <");
}

// Looks once and does not wait, so a script that expects the result of an animation has to wait
// for it first. The dotted path becomes a JSON pointer: "panels.0" turns into "/panels/0", the
// first panel. The field must be known to exist before it is read, because the state is const and
// reading cannot create it.
void Expect(const ScriptCall& call) {
    std::string path = "/" + call.arguments[0];
    std::ranges::replace(path, '.', '/');
    const Json state = StateOf(call);
    const Json::json_pointer field(path);
    if (!state.contains(field)) throw PlayFailure("no such field in " + state.dump());
    // The wanted value is everything after the relation, so it may contain spaces.
    if (!Holds(state[field], call.arguments[1], call.Rest(2))) throw PlayFailure("it is " + state[field].dump());
}

/// Sets the count of an item in the profile, as a shop would.
void Give(const ScriptCall& call) {
    const auto item = ParseItemID(call.arguments[0]);
    if (!item) throw PlayFailure("there is no item \"" + call.arguments[0] + "\"");
    if (!CurrentUser::main) throw PlayFailure("no profile is loaded");
    // The cast drops any fraction, so 2.9 is stored as 2.
    CurrentUser::main->SetItem(*item, static_cast<int>(call.Number(1)));
    UserUtils::WriteProfileOnDevice(*CurrentUser::main);
    // The profile is changed and written first, so the counters and the event's listeners find the
    // new count when they are told.
    ItemCounter::RefreshAll();
    Player::OnBoosterChangedEvent->Invoke(*item);
    call.game.Frames(1);
}

std::string Listed(const std::vector<std::string>& faults) {
    std::string text;
    // Each fault begins with its own line break, so the text can follow directly on the colon of a
    // message.
    for (const auto& fault : faults) text += "\n  " + fault;
    return text;
}

void CheckLayout(const ScriptCall& call) {
    call.game.Frames(0);
    if (const auto faults = LayoutFaults(call.game); !faults.empty())
        throw PlayFailure(fmt::format("{} faults of layout:{}", faults.size(), Listed(faults)));
}

/// In a gallery run, shoots the screen into the gallery's folder and notes its faults; elsewhere, checks it.
void ShootScreen(const ScriptCall& call) {
    // In a gallery a fault must not stop the script, or the screens after it would never be shot.
    // The faults are collected under the screen's name, and the picture is saved before the layout
    // is examined.
    auto& gallery = call.game.gallery;
    if (!gallery) {
        CheckLayout(call);
        return;
    }
    const std::string name = call.Rest();
    call.game.SaveShot(gallery->folder + "/" + name + ".png");
    ++gallery->screens;
    for (const auto& fault : LayoutFaults(call.game)) gallery->faults.push_back(fmt::format("{}: {}", name, fault));
}

}  // namespace

std::vector<ScriptCommand> ScreenCommands() {
    using Call = const ScriptCall&;
    // In each usage the first word is the command and the rest show its arguments. Names and texts
    // are read with Rest, so they may hold spaces; the numbers of wait, click, drag and wheel are
    // read by position, which is why drag takes its second point from argument 2. The state is
    // flushed at once, so that a program reading the output sees it before the next command runs.
    return {
        {"wait SECONDS", [](Call call) { call.game.Wait(call.Number(0)); }},
        {"until NAME", WaitForName},
        {"tap NAME", [](Call call) { call.game.Tap(call.Rest()); }},
        {"click X Y", [](Call call) { call.game.TapAt(PixelAt(call, 0)); }},
        {"drag X Y X Y", [](Call call) { call.game.Drag({PixelAt(call, 0), PixelAt(call, 2)}); }},
        {"wheel NOTCHES", [](Call call) { call.game.TurnWheel(Screen::Size() * 0.5f, call.Number(0)); }},
        {"back", [](Call call) { call.game.Back(); }},
        {"type TEXT ...", [](Call call) { call.game.Type(call.Rest()); }},
        {"give ITEM COUNT", Give},
        {"clock SECONDS", [](Call call) { call.game.machine.clock->MoveDate(ParseDouble(call.Rest())); }},
        {"restart", [](Call call) { call.game.Restart(); }},
        {"shot FILE.png", [](Call call) { call.game.SaveShot(call.Rest()); }},
        {"layout", CheckLayout},
        {"screen NAME", ShootScreen},
        {"state", [](Call call) { call.out << StateOf(call).dump() << '\n'
                                           << std::flush; }},
        {"expect FIELD RELATION VALUE ...", Expect},
        {"scene NAME", [](Call call) { call.game.LoadScene(call.Rest()); }},
        {"show TEMPLATE", [](Call call) { call.game.ShowTemplate(call.Rest()); }},
    };
}
