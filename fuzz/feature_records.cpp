// The records that the daily reward, the daily wheel, the weekend race and the weekly treasure keep on the device.
// The first byte of an input chooses the record, the rest is its text.

#include <stdexcept>

#include "engine.h"
#include "engine/base/date_time.h"
#include "engine/data/templates.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_object.h"
#include "features/daily/daily_reward_popup.h"
#include "features/daily/daily_wheel.h"
#include "features/race/magic_race.h"
#include "features/weekly/weekly_treasure.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartEngine();
    // The race's core as the game's scene holds it, with the rivals' names.
    Templates::Define(R"(<templates><template name="FuzzedRace">
                           <MagicRaceCore userNamesAsset="settings/race_rivals.txt"/>
                         </template></templates>)",
                      "fuzzed_race.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(AsText(data + 1, size - 1));
    switch (data[0] % 6) {
        case 0:
            (void)MagicRaceSavedData::Parse(text);
            break;
        case 1: {
            Prefs::SetString(MagicRaceCore::tableKey, text);
            const Ref<SceneObject> race = Instantiate(Templates::Get("FuzzedRace"));
            (void)race->GetComponent<MagicRaceCore>()->LoadFakeTable();
            race->DestroyNow();
            RunFrames(1);  // what the race let go of is freed at the end of a frame
            break;
        }
        case 2: {
            Prefs::SetString("DailyWheelSavedData", text);
            DailyWheelReward::DailyWheelSavedData record;
            (void)DailyWheelReward::IsDailyWheelAvailable(record);
            break;
        }
        case 3:
            Prefs::SetString("lastest_daily_reward", text);
            (void)DailyRewardPopup::ExistingDailyReward();
            break;
        case 4:
            Prefs::SetString(WeeklyTreasure::expireKey, text);
            (void)WeeklyTreasure::IsExpired(WeeklyTreasure::LoadExpireDate());
            break;
        default:
            try {
                (void)WeeklyTreasure::RewardData::Parse(text);
            } catch (const std::invalid_argument&) {
            }
            (void)DateTime::Parse(text);
    }
    return 0;
}
