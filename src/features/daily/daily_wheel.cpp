#include "features/daily/daily_wheel.h"

#include <fmt/core.h>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/audio/sound_manager.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* savedKey = "DailyWheelSavedData";
constexpr float degreesPerSlot = 45;  // eight slots
constexpr float reach = 500;          // canvas units from the pointer
constexpr float rewardShowTime = 1;   // seconds
constexpr const char* tickSound = "ui/wheel_tick";

std::string TodayText() {
    return DateTime::Today().ToString();
}

/// None for a blank text, or one that is not such a record; a count below zero was never written by the game.
std::optional<DailyWheelReward::DailyWheelSavedData> ReadRecord(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("date") || !json["date"].is_string() || !json.contains("recordedCount") ||
        !json["recordedCount"].is_number_integer())
        return std::nullopt;
    DailyWheelReward::DailyWheelSavedData record{json["date"].get<std::string>(), json["recordedCount"].get<int>()};
    if (record.recordedCount < 0 || !DateTime::Parse(record.date)) return std::nullopt;
    return record;
}

}  // namespace

void Roulette::Fields(FieldList& fields) {
    fields("panel", panel)("circleMixCount", circleMixCount)("circleMaxCount", circleMaxCount)("ease", ease);
    fields("duration", duration)("timeScale", timeScale)("handle", handle)("slots", slots);
}

void Roulette::OnEnable() {
    panel->SetLocalRotation(0);
}

void Roulette::Spin() {
    // A second tap before the first spin has begun would start a second wheel.
    if (IsSpinning()) return;
    spinning = StartRoutine(Spinning());
}

Routine Roulette::Spinning() {
    co_await NextFrame();
    onSpinStart();
    const float initAngle = panel->LocalRotation();
    const int slotSteps = Random::Range(0, static_cast<int>(slots.size()));
    const int turns = Random::Range(circleMixCount, circleMaxCount);
    const float to = initAngle + static_cast<float>(slotSteps) * degreesPerSlot + static_cast<float>(turns) * 360;
    float cur = 0;
    // A tick each time the edge between two slots passes the pointer, quick at first and slowing to the stop.
    const auto edgesPassed = [](float angle) { return static_cast<int>(std::floor(angle / degreesPerSlot + 0.5f)); };
    int edges = edgesPassed(initAngle);
    for (float t = 0; cur < to; t += Time::Delta() * timeScale) {
        const float eased = ease.Evaluate(std::clamp(t / duration, 0.0f, 1.0f));
        cur = eased >= 1 ? to : Lerp(initAngle, to, eased);
        panel->SetLocalRotation(cur);
        if (const int now = edgesPassed(cur); now != edges) {
            edges = now;
            ostrel::SoundManager::Shot(tickSound);
        }
        co_await NextFrame();
    }
    const int result = Result();
    if (result < 0) Log::Error("Can't find correct index.");
    onSpinEnd(result < 0 ? Ref<RouletteSlot>() : slots[static_cast<std::size_t>(result)]);
}

int Roulette::Result() const {
    // In the wheel's own units, whatever the scale of the screen.
    const float unit = Owner().WorldScale().x;
    const Vec2 pointer = handle->Position();
    int nearest = -1;
    float nearestDistance = reach;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float distance = Distance(slots[i]->Owner().Position(), pointer) / unit;
        if (distance < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

void RouletteSlot::Fields(FieldList& fields) {
    fields("index", index)("icon", icon)("count", count);
}

bool DailyWheelReward::IsDailyWheelAvailable(DailyWheelSavedData& savedData) {
    if (const auto record = ReadRecord(Prefs::GetString(savedKey))) {
        const auto date = DateTime::Parse(record->date);
        if (DateTime::Now() - *date < TimeSpan::FromDays(1)) {
            savedData = *record;
            return savedData.recordedCount <= RewardedMaxCount;
        }
    }
    savedData = {TodayText(), 0};
    return true;
}

void DailyWheelReward::Save() {
    Json json;
    json["date"] = SavedData->date;
    json["recordedCount"] = SavedData->recordedCount;
    Prefs::SetString(savedKey, json.dump());
    Prefs::Flush();
}

void DailyWheelReward::Fields(FieldList& fields) {
    BasePopup::Fields(fields);
    fields("freeSpin", freeSpin)("adSpin", adSpin)("rewardedCountText", rewardedCountText);
    fields("rewardItemEffect", rewardItemEffect)("rewardCoinEffect", rewardCoinEffect)("roulette", roulette);
}

void DailyWheelReward::OnCreate() {
    freeSpin->GetComponent<Button>()->onClick.Add(*this, &DailyWheelReward::FreeSpin);
    adSpin->GetComponent<Button>()->onClick.Add(*this, &DailyWheelReward::AdSpin);
}

void DailyWheelReward::OnDisable() {
    Save();
    // A spin cut short by leaving is not counted, and the wheel turns again next time.
    isSpining = false;
}

Routine DailyWheelReward::Show() {
    UpdateButtons();
    rewardCoinEffect->SetActive(false);
    rewardItemEffect->SetActive(false);
    roulette->onSpinStart = [self = Ref(this)] {
        if (self) self->HandleWheelStarted();
    };
    roulette->onSpinEnd = [self = Ref(this)](const Ref<RouletteSlot>& slot) {
        if (self) self->HandleWheelEnded(slot);
    };
    co_await BasePopup::Show();
}

Routine DailyWheelReward::Hide() {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(Owner().name, false);
    co_return;
}

void DailyWheelReward::BtnCloseClicked() {
    Exit();
}

void DailyWheelReward::Exit() {
    // Closing while the wheel turns would lose the spin.
    if (isSpining || roulette->IsSpinning()) return;
    StartRoutine(Hide());
}

void DailyWheelReward::FreeSpin() const {
    if (isSpining) return;
    roulette->Spin();
}

void DailyWheelReward::AdSpin() {
    if (isSpining || roulette->IsSpinning()) return;
    AdManager::OfferReward(AdUnitId::REWARD_MAGIC_WHEEL, "MagicWheel", AdManager::Reload::AfterReward, *this,
                           [self = Ref(this)] {
                               if (self) self->FreeSpin();
                           });
}

void DailyWheelReward::UpdateButtons() const {
    const bool isFirst = SavedData->recordedCount == 0;
    freeSpin->SetLocalScale(isFirst ? 1 : 0);
    adSpin->SetLocalScale(isFirst ? 0 : 1);
    // While the wheel turns neither spin can be had, and the buttons say so: they go grey until it stops.
    for (const Ref<SceneObject>& spin : {freeSpin, adSpin})
        if (const auto button = spin->GetComponent<Button>()) button->interactable = !isSpining;
    rewardedCountText->text = fmt::format("{}/{}", SavedData->recordedCount - 1, RewardedMaxCount);
}

void DailyWheelReward::HandleWheelStarted() {
    Log::Info("wheel started.");
    isSpining = true;
    UpdateButtons();
}

void DailyWheelReward::HandleWheelEnded(const Ref<RouletteSlot>& slot) {
    isSpining = false;
    if (slot) {
        ++SavedData->recordedCount;
        (*onValueChange)(*this);
        Save();
        UpdateButtons();
        StartRoutine(StartRewardEffect(slot->index, slot->icon, slot->count));
        Log::Info("wheel ended: {}.", slot->index);
        if (SavedData->recordedCount > RewardedMaxCount) adSpin->SetLocalScale(0);
    } else {
        UpdateButtons();
    }
}

Routine DailyWheelReward::StartRewardEffect(int index, Picture icon, int count) const {
    Ref<SceneObject> display = rewardItemEffect;
    if (Player::Instance) {
        Player& player = *Player::Instance;
        switch (index) {
            case 0:
                player.SetLineBomb(player.LineBomb() + count);
                break;
            case 4:
                player.SetRainbow(player.Rainbow() + count);
                break;
            case 6:
                player.SetSimpleBomb(player.SimpleBomb() + count);
                break;
            case 1:
            case 2:
            case 3:
            case 5:
            case 7:
                player.SetCoin(player.Coin() + count);
                display = rewardCoinEffect;
                break;
            default:
                break;
        }
    }
    display->Find("Root/Icon")->GetComponent<Image>()->picture = icon;
    display->Find("Root/Counter")->GetComponent<Label>()->text = fmt::format("X{}", count);
    display->SetActive(false);
    display->SetActive(true);
    co_await Seconds(rewardShowTime);
    display->SetActive(false);
}

void DailyWheelButton::OnCreate() {
    if (const auto button = GetComponent<Button>()) button->onClick.Add(*this, &DailyWheelButton::OnClicked);
}

void DailyWheelButton::OnEnable() {
    DailyWheelReward::DailyWheelSavedData record;
    if (!DailyWheelReward::IsDailyWheelAvailable(record)) {
        Owner().SetActive(false);
        return;
    }
    DailyWheelReward::SavedData = record;
    DailyWheelReward::onValueChange->Add(*this, &DailyWheelButton::HandleWheelSpinEnded);
}

void DailyWheelButton::OnDisable() {
    DailyWheelReward::onValueChange->Remove(*this, &DailyWheelButton::HandleWheelSpinEnded);
}

void DailyWheelButton::OnClicked() {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(DailyWheelReward::panelName, true);
}

void DailyWheelButton::HandleWheelSpinEnded(DailyWheelReward& /*popup*/) {
    if (DailyWheelReward::SavedData->recordedCount > DailyWheelReward::RewardedMaxCount) Owner().SetActive(false);
}
