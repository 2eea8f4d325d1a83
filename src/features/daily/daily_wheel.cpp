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
constexpr const char* unshownKey = "DailyWheelUnshownPrize";  // the slot, kind and count of a prize not yet shown
constexpr float degreesPerSlot = 45;                          // eight slots
constexpr float reach = 500;                                  // canvas units from the pointer
constexpr float rewardShowTime = 1;                           // seconds
constexpr const char* tickSound = "ui/wheel_tick";

/// The kinds of slot that pay coins; each other kind is one booster.
bool IsCoinSlot(int index) {
    return index == 1 || index == 2 || index == 3 || index == 5 || index == 7;
}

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

std::string RecordText(const DailyWheelReward::DailyWheelSavedData& record) {
    return Json{{"date", record.date}, {"recordedCount", record.recordedCount}}.dump();
}

}  // namespace

void Roulette::Fields(FieldList& fields) {
    fields("panel", panel)("circleMixCount", circleMixCount)("circleMaxCount", circleMaxCount)("ease", ease);
    fields("duration", duration)("timeScale", timeScale)("handle", handle)("slots", slots);
}

void Roulette::OnEnable() {
    panel->SetLocalRotation(0);
}

int Roulette::Spin() {
    // A second tap before the first spin has begun would start a second wheel.
    if (IsSpinning()) return -1;
    const float initAngle = panel->LocalRotation();
    const int slotSteps = Random::Range(0, static_cast<int>(slots.size()));
    const int turns = Random::Range(circleMixCount, circleMaxCount);
    const float to = initAngle + static_cast<float>(slotSteps) * degreesPerSlot + static_cast<float>(turns) * 360;
    // Where it will stop is known before it turns, so that the prize can be kept at once.
    panel->SetLocalRotation(to);
    const int result = Result();
    panel->SetLocalRotation(initAngle);
    if (result < 0) {
        Log::Error("Can't find correct index.");
        return -1;
    }
    spinning = StartRoutine(Spinning(to, slots[static_cast<std::size_t>(result)]));
    return result;
}

// Not const: it turns the wheel, which changes what Result() reads. The check sees only that the panel is reached
// through a pointer.
// NOLINTNEXTLINE(readability-make-member-function-const)
Routine Roulette::Spinning(float to, Ref<RouletteSlot> landing) {
    co_await NextFrame();
    onSpinStart();
    const float initAngle = panel->LocalRotation();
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
    onSpinEnd(landing);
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

// Not const, like Spinning: the wheel is left turned to the slot.
// NOLINTNEXTLINE(readability-make-member-function-const)
void Roulette::RestOn(int slot) {
    const int steps = static_cast<int>(slots.size());
    for (int step = 0; step < steps; ++step) {
        panel->SetLocalRotation(static_cast<float>(step) * degreesPerSlot);
        if (Result() == slot) return;
    }
    panel->SetLocalRotation(0);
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
    Prefs::SetString(savedKey, RecordText(*SavedData));
    Prefs::Flush();
}

bool DailyWheelReward::HasUnshownPrize() {
    return Prefs::Has(unshownKey);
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
    // A spin cut short by leaving has its prize already; it is shown the next time the wheel shows.
    isSpining = false;
    // The purses over the map read their coins afresh each frame.
    turningCoins.reset();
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
    ShowUnshownPrize();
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
    // Also while the wheel turns: its prize is stored already, and shows the next time the wheel does.
    StartRoutine(Hide());
}

void DailyWheelReward::FreeSpin() {
    if (isSpining || SavedData->recordedCount > RewardedMaxCount) return;
    const int landing = roulette->Spin();
    if (landing < 0) return;
    // The spin is counted, its prize granted and the prize marked as still to show, all in the one write of the
    // grant: the game closed while the wheel turns neither offers the spin again nor loses what it won.
    const RouletteSlot& slot = *roulette->slots[static_cast<std::size_t>(landing)];
    // The purse over the map would tell the prize before the wheel stops on it.
    if (IsCoinSlot(slot.index)) turningCoins.emplace(slot.count);
    ++SavedData->recordedCount;
    Prefs::SetString(savedKey, RecordText(*SavedData));
    Prefs::SetString(unshownKey, Json{{"slot", landing}, {"index", slot.index}, {"count", slot.count}}.dump());
    Grant(slot.index, slot.count);
    Prefs::Flush();
    isSpining = true;
    (*onValueChange)(*this);
}

void DailyWheelReward::AdSpin() {
    if (isSpining || roulette->IsSpinning()) return;
    AdManager::OfferReward(AdUnitId::REWARD_MAGIC_WHEEL, "MagicWheel", AdManager::Reload::AfterReward, *this,
                           [self = Ref(this)] {
                               if (self) self->FreeSpin();
                           });
}

void DailyWheelReward::UpdateButtons() const {
    // A spin is counted at its tap: while the wheel turns, the button that was tapped stays, grey.
    const int before = SavedData->recordedCount - (isSpining ? 1 : 0);
    const bool isFirst = before == 0;
    freeSpin->SetLocalScale(isFirst ? 1 : 0);
    // Once the day's spins are spent there is none left to watch an advert for.
    adSpin->SetLocalScale(isFirst || before > RewardedMaxCount ? 0 : 1);
    // While the wheel turns neither spin can be had, and the buttons say so: they go grey until it stops.
    for (const Ref<SceneObject>& spin : {freeSpin, adSpin})
        if (const auto button = spin->GetComponent<Button>()) button->interactable = !isSpining;
    // The count of advert spins moves on as the wheel stops, with the prize it shows.
    rewardedCountText->text = fmt::format("{}/{}", before - 1, RewardedMaxCount);
}

void DailyWheelReward::HandleWheelStarted() {
    Log::Info("wheel started.");
    isSpining = true;
    UpdateButtons();
}

void DailyWheelReward::HandleWheelEnded(const Ref<RouletteSlot>& slot) {
    if (turningCoins) turningCoins->Arrived();
    turningCoins.reset();
    isSpining = false;
    if (slot) {
        // Counted and granted at the tap; now it is seen.
        Prefs::Delete(unshownKey);
        Save();
        UpdateButtons();
        StartRoutine(StartRewardEffect(slot->index, slot->icon, slot->count));
        Log::Info("wheel ended: {}.", slot->index);
    } else {
        UpdateButtons();
    }
}

void DailyWheelReward::ShowUnshownPrize() {
    const std::string stored = Prefs::GetString(unshownKey);
    if (stored.empty()) return;
    Prefs::Delete(unshownKey);
    Prefs::Flush();
    const Json json = Json::parse(stored, nullptr, false);
    if (!json.is_object() || !json.contains("index") || !json["index"].is_number_integer() || !json.contains("count") ||
        !json["count"].is_number_integer())
        return;
    Picture icon;
    if (json.contains("slot") && json["slot"].is_number_integer()) {
        const auto at = json["slot"].get<std::int64_t>();
        if (at >= 0 && at < std::ssize(roulette->slots)) {
            icon = roulette->slots[static_cast<std::size_t>(at)]->icon;
            StartRoutine(RestOnceShown(static_cast<int>(at)));
        }
    }
    StartRoutine(StartRewardEffect(json["index"].get<int>(), icon, json["count"].get<int>()));
}

Routine DailyWheelReward::RestOnceShown(int slot) const {
    // Once the wheel has come up, which turns it back to its start.
    co_await NextFrame();
    roulette->RestOn(slot);
}

void DailyWheelReward::Grant(int index, int count) {
    if (!Player::Instance) return;
    Player& player = *Player::Instance;
    if (IsCoinSlot(index)) {
        player.SetCoin(player.Coin() + count);
        return;
    }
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
        default:
            break;
    }
}

Routine DailyWheelReward::StartRewardEffect(int index, Picture icon, int count) const {
    const Ref<SceneObject> display = IsCoinSlot(index) ? rewardCoinEffect : rewardItemEffect;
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
