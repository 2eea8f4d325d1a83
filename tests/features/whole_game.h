#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "board/level/level_manager.h"
#include "core/item_id.h"
#include "engine/prefs/prefs_store.h"
#include "features/daily/daily_reward_popup.h"
#include "features/daily/daily_wheel.h"
#include "playtest/game_driver.h"
#include "playtest/level_start.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"
#include "services/offers/offers.h"
#include "shell/map/home_scene.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"

// The whole game, from a first start, brought to the map and through levels as a player gets there.

inline bool IsShown(const std::string& panel) {
    const auto found = UIAssistant::main ? UIAssistant::main->FindPanel(panel) : Ref<CPanel>();
    return found && found->Owner().ActiveInTree();
}

inline bool OnTheMap() {
    return UIAssistant::main && UIAssistant::main->GetCurrentPage() &&
           UIAssistant::main->GetCurrentPage()->name == "LevelList";
}

/// As if every level up to that one had been won once, with three stars.
inline void CountAsWon(int levels) {
    for (int won = 1; won <= levels; ++won) {
        CurrentUser::main->UpdateLevelStatistic(won, [](User::LevelStatistic& statistic) {
            statistic.bestScore = std::max(statistic.bestScore, 1);
            ++statistic.totalCount;
            ++statistic.successedCount;
        });
    }
    CurrentUser::main->Save();
}

/// A first start goes into level 1; the player leaves it from its pause, with `levelsWon` levels won by then.
inline void EnterTheMap(GameDriver& game, int levelsWon = 0) {
    game.WaitUntil([] { return IsShown("BoostersMenu"); }, "the first level");
    if (levelsWon > 0) CountAsWon(levelsWon);
    game.Wait(4);
    game.Tap("Pause");
    game.Tap("Pause/Home");
    game.WaitUntil(OnTheMap, "the map");
}

/// After a restart of a player who has won a level: the title's play button leads to the map.
inline void EnterTheMapAgain(GameDriver& game) {
    game.WaitUntil([] { return *HomeScene::Showing; }, "the title");
    game.Tap("Title/Play");
    game.WaitUntil(OnTheMap, "the map");
}

/// The day's first visit shows the starter bundle, once the daily reward has gone and before the daily wheel: the
/// player closes it. It is given a few seconds to come.
inline void PassTheStarterBundle(GameDriver& game) {
    for (int look = 0; look < 50 && !IsShown(StarterIAPButton::previewPanel); ++look) game.Wait(0.1f);
    if (!IsShown(StarterIAPButton::previewPanel)) return;
    game.Tap(std::string(StarterIAPButton::previewPanel) + "/Close");
    game.WaitUntil([] { return !IsShown(StarterIAPButton::previewPanel); }, "the starter bundle to go");
}

/// Takes the day's reward, when one comes, passes the starter bundle and leaves the daily wheel unspun.
inline void PassTheDailyPopups(GameDriver& game) {
    game.Wait(1.2f);
    if (IsShown(DailyRewardPopup::panelName)) {
        game.Tap("DailyReward/Ok");
        game.WaitUntil([] { return !*DailyRewardPopup::Playing; }, "the daily card");
    }
    PassTheStarterBundle(game);
    game.Wait(1);
    if (IsShown(DailyWheelReward::panelName)) game.Tap("DailyWheelReward/Close");
    game.Wait(0.5f);
}

/// Plays the next level, taking no bombs along, and wins it with three stars; the win popup stays open.
inline void WinTheNextLevel(GameDriver& game) {
    const int level = CurrentUser::main->level();
    StartLevel(game, LevelManager::Instance->GetDesign(level));
    if (IsShown("BoosterSelector")) {
        game.Tap("BoosterSelector/Play");
        // The goal preview comes, and goes by itself.
        game.Wait(6);
    }
    SessionInfo::current->ReachTheThiedStar();
    LevelRule::Current()->Complete();
    game.WaitUntil([] { return IsShown("WinPopup"); }, "the win");
}

/// Every state of the stored preferences that `during` leaves, write by write: what a stop at each moment would find.
inline std::vector<PrefValues> StoredAlong(GameDriver& game, const std::function<void()>& during) {
    std::vector<PrefValues> stored;
    game.machine.prefs->onWritten = [&stored](const PrefValues& values) { stored.push_back(values); };
    during();
    game.machine.prefs->onWritten = {};
    return stored;
}

/// What a stored profile holds of an item, and the special gifts taken on a level.
struct StoredProfile {
    explicit StoredProfile(const PrefValues& values) {
        const auto text = values.find("currentUser");
        if (text != values.end()) document.load_string(std::get<std::string>(text->second).c_str());
    }
    int Item(ItemID item) const {
        for (const pugi::xml_node entry : document.child("user").child("inventory").children("item"))
            if (entry.attribute("item").as_int() == static_cast<int>(item)) return entry.attribute("count").as_int();
        return -1;
    }
    int Gifts(int level) const {
        for (const pugi::xml_node session : document.child("user").child("sessions").children("session"))
            if (session.attribute("level").as_int() == level) return session.attribute("gift").as_int();
        return 0;
    }
    pugi::xml_document document;
};

inline int StoredInt(const PrefValues& values, const std::string& key) {
    const auto value = values.find(key);
    return value == values.end() ? 0 : std::get<int>(value->second);
}
