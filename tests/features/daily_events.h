#pragma once

#include "features/daily/daily_reward_popup.h"
#include "playtest/game_driver.h"

/// Opens the scene "DailyEvents" and takes the day's reward and wheel as they come, unspun.
inline void PassTheDailyPopups(GameDriver& game) {
    game.LoadScene("DailyEvents");
    game.Wait(1.2f);
    game.Tap("DailyReward/Ok");
    game.WaitUntil([] { return !*DailyRewardPopup::Playing; }, "the daily card");
    game.Wait(1);
    game.Tap("DailyWheelReward/Close");
}
