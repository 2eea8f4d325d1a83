/*
 * Runs a weekend star race against made-up rivals, from its entry on the map or after a win to the
 * claim of its prize. MagicRaceFlow decides which panel opens and makes or loads the race record,
 * which holds the dates and the player's stars; MagicRaceCore keeps the rivals and ranks them
 * together with the player. The ranking popup shows that table and counts down to the end, then
 * opens the reward popup, which grants the prize for the player's rank and clears the race. The
 * record and the rivals are stored under separate preference keys, and both are removed at the
 * claim. The record in memory is optional, so code that uses it has to test for a race first.
 */
#include "features/race/magic_race.h"

#include <fmt/core.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/utils/time_extension.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/data/resources.h"
#include "engine/data/templates.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

using Json = nlohmann::ordered_json;

bool IsBlank(const std::string& text) {
    // An empty text is blank too, as the search finds nothing in it.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool HasName() {
    return CurrentUser::main && !IsBlank(CurrentUser::main->name);
}

Json RowJson(const MagicRaceCore::UserRankingData& row) {
    return Json{{"name", row.name}, {"score", row.score}, {"rank", row.rank}};
}

std::optional<MagicRaceCore::UserRankingData> ReadRow(const Json& json) {
    // Each key is tested before it is read, because indexing a const object with a key it lacks is
    // undefined in this JSON library. The types are tested as well, since get throws on a text
    // where a number is expected.
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string() || !json.contains("score") ||
        !json["score"].is_number_integer() || !json.contains("rank") || !json["rank"].is_number_integer())
        return std::nullopt;
    return MagicRaceCore::UserRankingData{json["name"].get<std::string>(), json["score"].get<int>(),
                                          json["rank"].get<int>()};
}

void Scale(const Ref<SceneObject>& object, float scale) {
    if (object) object->SetLocalScale(scale);
}

}  // namespace

PerRun<std::optional<MagicRaceSavedData>> MagicRaceSavedData::main;

DateTime MagicRaceSavedData::StartDate() const {
    // A text that is not a date gives a default DateTime. Records that came through Parse have had
    // both dates checked already.
    return DateTime::Parse(startDate).value_or(DateTime());
}

DateTime MagicRaceSavedData::EndDate() const {
    return DateTime::Parse(endDate).value_or(DateTime());
}

std::optional<MagicRaceSavedData> MagicRaceSavedData::Parse(const std::string& text) {
    if (IsBlank(text)) return std::nullopt;
    // With exceptions switched off, broken text gives a discarded value, which is no object and so
    // fails the test below.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("startDate") || !json["startDate"].is_string() ||
        !json.contains("endDate") || !json["endDate"].is_string() || !json.contains("totalStarCount") ||
        !json["totalStarCount"].is_number_integer())
        return std::nullopt;
    MagicRaceSavedData record{json["startDate"].get<std::string>(), json["endDate"].get<std::string>(),
                              json["totalStarCount"].get<int>()};
    // A date that is not one, or a count the game never writes, is no race at all.
    if (!DateTime::Parse(record.startDate) || !DateTime::Parse(record.endDate) || record.totalStarCount < 0)
        return std::nullopt;
    return record;
}

std::string MagicRaceSavedData::ToJson() const {
    return Json{{"startDate", startDate}, {"endDate", endDate}, {"totalStarCount", totalStarCount}}.dump();
}

bool MagicRaceSavedData::LoadFromDeveice() {
    const std::string text = Prefs::GetString(key);
    // Parsed into a local first, so a missing or broken record leaves the one in memory as it was.
    auto record = Parse(text);
    if (!record) return false;
    Log::Info("Loaded <color=red>MagicRaceSavedData</color>\n{}", text);
    main = std::move(record);
    return true;
}

void MagicRaceSavedData::CreateInstance(DateTime start, DateTime end) {
    // The dates are kept as text, the form in which they are stored, and the count starts at 0. It
    // is saved at once, so the race outlasts a stop before the first stars.
    main = MagicRaceSavedData{start.ToString(), end.ToString(), 0};
    (*main)->Save();
}

void MagicRaceSavedData::Record(int add) {
    // Without a race the stars are dropped, so a caller has to make or load the record first.
    if (!*main) return;
    (*main)->totalStarCount += add;
    (*main)->Save();
}

void MagicRaceSavedData::Clear() {
    // Both copies go: one left on the device would be loaded again by the next LoadFromDeveice.
    main = std::nullopt;
    Prefs::Delete(key);
    Prefs::Flush();
}

void MagicRaceSavedData::Save() const {
    const std::string json = ToJson();
    Prefs::SetString(key, json);
    Prefs::Flush();
    Log::Info("MagicRaceSavedData saved!!! [{}]", json);
}

bool MagicRaceCore::IsEventAvailable(DateTime& start, DateTime& end, DateTime now) {
    // Both are reset first, so a false answer leaves default dates and not those of an earlier
    // call.
    start = end = DateTime();
    int offset = 0;
    switch (now.Weekday()) {
        case DayOfWeek::Friday:
            // The race opens on Friday at 21:00; an earlier hour of that day belongs to no race.
            if (now.Hour() < 21) return false;
            break;
        case DayOfWeek::Saturday:
            offset = -1;
            break;
        case DayOfWeek::Sunday:
            // Hour 21 still counts, so 21:59 is inside and 22:00 is out, which agrees with the end
            // worked out below.
            if (now.Hour() > 21) return false;
            offset = -2;
            break;
        default:
            return false;
    }
    // The offset leads back to the Friday, so every moment of one weekend gives the same dates. On
    // Sunday at 10:00 it is -2, and the race runs from Friday 21:00 to Sunday 22:00, 49 hours in
    // all.
    const DateTime friday = now.Date().AddDays(offset);
    start = friday.AddHours(21);
    end = friday.AddDays(2).AddHours(22);
    return true;
}

bool MagicRaceCore::ExistingRewardsToClaim(DateTime now) {
    // A race that is over but has no player name does not count here; OnLevelWon sends that case
    // to the name popup.
    return HasName() && IsRecordedRaceOver(now);
}

bool MagicRaceCore::IsRecordedRaceOver(DateTime now) {
    if (!*MagicRaceSavedData::main) return false;
    DateTime start;
    DateTime end;
    // Outside the weekend hours no race can be under way, so whatever is recorded has ended.
    if (!IsEventAvailable(start, end, now)) return true;
    // Within the same weekend both starts are equal, which is less than a day apart, and the race
    // goes on. A week later the new start is seven days on, and the recorded race is over.
    return start >= (*MagicRaceSavedData::main)->StartDate().AddDays(1);
}

void MagicRaceCore::Fields(FieldList& fields) {
    fields("userNamesAsset", userNamesAsset);
}

void MagicRaceCore::OnCreate() {
    main = Ref(this);
    InitFakeTable();
}

void MagicRaceCore::OnDestroy() {
    // Cleared only while it still points here, so a newer instance that has taken the place is not
    // lost.
    if (*main == this) main = Ref<MagicRaceCore>();
}

void MagicRaceCore::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void MagicRaceCore::InitFakeTable() {
    // Stored rivals come first, so they keep their names and scores from one run to the next. New
    // ones are not written here but by Save, as when the application pauses.
    if (!LoadFakeTable()) CreateFakeTable();
    Initialize = true;
}

bool MagicRaceCore::LoadFakeTable() {
    const std::string text = Prefs::GetString(tableKey);
    if (IsBlank(text)) {
        Log::Info("failed on loaded fade table.");
        return false;
    }
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("datas") || !json["datas"].is_array()) return false;
    // Filled apart from fakeTable, which changes only once every row has proved readable.
    RankingTable loaded;
    for (const Json& row : json["datas"]) {
        auto read = ReadRow(row);
        if (!read) return false;
        loaded.datas.push_back(std::make_shared<UserRankingData>(std::move(*read)));
    }
    // A table with another number of rivals is refused whole, and InitFakeTable then makes a new
    // one.
    if (loaded.datas.size() != rivalCount) return false;
    fakeTable = std::move(loaded);
    return true;
}

void MagicRaceCore::CreateFakeTable() {
    // The names are read once and kept for later tables.
    if (userNames.empty()) {
        const auto text = Resources::Read(userNamesAsset).value_or("");
        std::size_t from = 0;
        // The bound includes the size, so a last line without a line break is taken too. "A\r\nB"
        // gives "A" and then "B", after which from is 5, past the size of 4, and the loop ends.
        while (from <= text.size()) {
            std::size_t to = text.find('\n', from);
            if (to == std::string::npos) to = text.size();
            std::string line = text.substr(from, to - from);
            // Files with Windows line ends leave a carriage return on each line, which would
            // otherwise become part of the name.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) userNames.push_back(std::move(line));
            from = to + 1;
        }
    }
    // Tested before the loop below, which takes one name for each rival by index.
    if (userNames.size() < rivalCount)
        throw std::runtime_error(
            fmt::format("\"{}\" holds {} names, not {}", userNamesAsset, userNames.size(), rivalCount));
    RankingTable rivals;
    // Names are taken in file order, and only the starting score is left to chance. The rank stays
    // 0 until SortRanking sets it.
    for (int i = 0; i < rivalCount; ++i)
        rivals.datas.push_back(std::make_shared<UserRankingData>(
            UserRankingData{userNames[static_cast<std::size_t>(i)], rivalChance.Range(0, 6), 0}));
    fakeTable = std::move(rivals);
}

void MagicRaceCore::CreateTable(const UserRankingData& me) {
    if (!fakeTable) InitFakeTable();
    RankingTable made;
    // This copies pointers and not rows, so the rivals are shared with fakeTable: a score raised
    // in one is raised in the other, and Save stores it.
    made.datas = fakeTable->datas;
    made.me = std::make_shared<UserRankingData>(me);
    // The player's row is one object reached both through me and through datas, so a score set on
    // me is the one that gets sorted. It is added last, so at first it ranks behind rivals with an
    // equal score.
    made.datas.push_back(made.me);
    table = std::move(made);
    SortRanking();
}

void MagicRaceCore::SortRanking() {
    if (!table) return;
    // Ties keep the order they had, which the place of each row stands by.
    std::vector<std::pair<std::size_t, std::shared_ptr<UserRankingData>>> rows;
    rows.reserve(table->datas.size());
    for (std::size_t i = 0; i < table->datas.size(); ++i) rows.emplace_back(i, table->datas[i]);
    // The higher score goes first, and equal scores are settled by their earlier place. Since no
    // two rows compare equal, the plain sort gives a fixed result.
    std::ranges::sort(rows, [](const auto& a, const auto& b) {
        return a.second->score != b.second->score ? a.second->score > b.second->score : a.first < b.first;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) table->datas[i] = rows[i].second;
    // Ranks follow position, so a tie does not share one: scores 4, 7, 4 become 7, 4, 4 with ranks
    // 1, 2 and 3.
    for (std::size_t i = 0; i < table->datas.size(); ++i) table->datas[i]->rank = static_cast<int>(i) + 1;
}

void MagicRaceCore::Save() const {
    if (!fakeTable) return;
    Json rows = Json::array();
    for (const auto& row : fakeTable->datas) rows.push_back(RowJson(*row));
    // Only the rivals matter here. The "me" row is written with default values and is not read by
    // LoadFakeTable; the player's score is kept in the race record.
    Prefs::SetString(tableKey, Json{{"datas", rows}, {"me", RowJson({})}}.dump());
    Prefs::Flush();
}

// The event comes last, when the table and the race record are already gone; MagicRaceButton hides
// itself on it.
void MagicRaceCore::Clear() {
    table.reset();
    Prefs::Delete(tableKey);
    MagicRaceSavedData::Clear();
    (*OnRewardClaimed)();
}

// Changes scores alone. Order and ranks stay as they were until the next SortRanking, which the
// ranking popup calls as it sets itself up.
void MagicRaceCore::ExecuteTableUpdateLogic() {
    if (!table) return;
    for (const auto& row : table->datas)
        if (row->name != table->me->name) row->score += rivalChance.Range(0, 3);
}

bool MagicRace::IsValidName(const std::string& name, int length) {
    // The length is handed in from the input field, because the size of a std::string counts bytes
    // and not characters. A name of spaces is refused however long it is.
    return length >= minimumNameLength && !IsBlank(name);
}

void MagicRace::Fields(FieldList& fields) {
    fields("main", main)("inputUserNamePopup", inputUserNamePopup)("userNameField", userNameField)("refusal", refusal);
}

void MagicRace::OnCreate() {
    BindButton(*this, "Start", &MagicRace::OnClicked);
    BindButton(*this, "Confirm", &MagicRace::OnUserNameConfirmClicked);
    // Submitting in the field does the same as pressing Confirm.
    userNameField->onSubmit.Add(*this, [this](const std::string&) { OnUserNameConfirmClicked(); });
}

void MagicRace::OnEnable() {
    // OnClicked shrinks this part to 0 when it asks for a name, so each showing has to bring it
    // back.
    main->SetLocalScale(1);
    main->SetActive(true);
    inputUserNamePopup->SetActive(false);
    if (refusal) refusal->SetActive(false);
    Playing = true;
    BasePopup::OnEnable();
}

void MagicRace::OnClicked() {
    // A player who has a name skips the input and the popup closes.
    if (HasName()) {
        StartRoutine(Hide());
        return;
    }
    main->SetLocalScale(0);
    inputUserNamePopup->SetActive(true);
    userNameField->Focus();
}

void MagicRace::OnUserNameConfirmClicked() {
    const std::string& name = userNameField->Text();
    if (!IsValidName(name, userNameField->Length())) {
        Log::Info("UserName need more than 3 characters.");
        // The popup stays open after a refusal, so the player can try again.
        if (refusal) refusal->SetActive(true);
        return;
    }
    if (!CurrentUser::main) return;
    CurrentUser::main->name = name;
    CurrentUser::main->Save();
    StartRoutine(Hide());
}

Routine MagicRace::Hide() {
    Playing = false;
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    co_return;
}

void MagicRaceRankItem::Fields(FieldList& fields) {
    fields("badgeImage", badgeImage)("badgeSprites", badgeSprites)("rankingText", rankingText)("nameText", nameText);
    fields("collectedStarsText", collectedStarsText)("coinBox", coinBox)("coinCountText", coinCountText);
    fields("boosterBox", boosterBox)("boosterIconImage", boosterIconImage)("boosterCountText", boosterCountText);
    fields("hammerSprite", hammerSprite)("lineBombSprite", lineBombSprite);
}

// Fills one row, and does so again for another player when the row is reused, so each branch for a
// real rank sets the badge, the coin box and the booster box anew. Parts are hidden by a scale of
// 0.
void MagicRaceRankItem::Initialize(const std::string& name, int score, int rank) {
    userName = name;
    collectedStars = score;
    ranking = rank;
    rankingText->text.clear();
    nameText->text = name;
    collectedStarsText->text = std::to_string(score);
    // A rank of 0 or less means not ranked yet: the name and stars are shown, and the badge and
    // prize stay as they were.
    if (rank <= 0) return;
    if (rank <= 3) {
        badgeImage->Owner().SetLocalScale(1);
        // Ranks 1 to 3 show a picture in place of a number, and so need three badge sprites; at
        // throws when there are fewer.
        badgeImage->picture = badgeSprites.at(static_cast<std::size_t>(rank - 1));
        boosterBox->SetLocalScale(0);
        coinBox->SetLocalScale(1);
        constexpr int coins[] = {500, 300, 200};
        coinCountText->text = std::to_string(coins[rank - 1]);
        return;
    }
    badgeImage->Owner().SetLocalScale(0);
    // Past rank 100 there is a dash and no prize box. Rank 7 shows "7" with the hammer sprite, and
    // rank 40 shows "40" with the line bomb sprite.
    rankingText->text = rank > 100 ? "-" : std::to_string(rank);
    coinBox->SetLocalScale(0);
    boosterBox->SetLocalScale(rank <= 100 ? 1 : 0);
    boosterIconImage->picture = rank <= 10 ? hammerSprite : lineBombSprite;
    boosterCountText->text = "x1";
}

void MagicRaceRanking::Fields(FieldList& fields) {
    fields("timerText", timerText)("okBtn", okBtn)("getBtn", getBtn)("me", me)("itemTemplate", itemTemplate);
    fields("content", content);
}

void MagicRaceRanking::OnCreate() {
    okBtn->GetComponent<Button>()->onClick.Add(*this, &MagicRaceRanking::OnClicked);
    getBtn->GetComponent<Button>()->onClick.Add(*this, &MagicRaceRanking::Claim);
}

void MagicRaceRanking::OnDisable() {
    Playing = false;
}

Routine MagicRaceRanking::Show() {
    Playing = true;
    leaving = false;
    // The core may not have been created yet, and Initialize dereferences it.
    co_await While([] { return !*MagicRaceCore::main; });
    Initialize();
    StartRoutine(UpdateTimer());
}

void MagicRaceRanking::Initialize() {
    finish = false;
    if (!meData) meData = MagicRaceCore::UserRankingData{CurrentUser::main ? CurrentUser::main->name : "", 0, 0};
    meData->score = *MagicRaceSavedData::main ? (*MagicRaceSavedData::main)->totalStarCount : 0;
    MagicRaceCore& core = **MagicRaceCore::main;
    // A table already in memory is kept with its rivals' scores; only the player's score is
    // brought up to date below.
    if (!core.table) core.CreateTable(*meData);
    core.table->me->score = meData->score;
    // Has to follow the new score and come before the rows are filled, as they show the order and
    // rank it sets.
    core.SortRanking();
    for (std::size_t i = 0; i < core.table->datas.size(); ++i) {
        const auto& row = *core.table->datas[i];
        GetItem(static_cast<int>(i))->Initialize(row.name, row.score, row.rank);
    }
    me->Initialize(core.table->me->name, core.table->me->score, core.table->me->rank);
    // OK is the button of a race under way. ShowTimer comes afterwards, so that it can swap in the
    // claim button at once when the race is over.
    Scale(okBtn, 1);
    Scale(getBtn, 0);
    ShowTimer();
}

// Rows are made only as far as they are needed and kept, so a later showing fills the same ones
// again.
Ref<MagicRaceRankItem> MagicRaceRanking::GetItem(int index) {
    while (static_cast<int>(items.size()) <= index) items.push_back(CreateNewItem());
    return items[static_cast<std::size_t>(index)];
}

Ref<MagicRaceRankItem> MagicRaceRanking::CreateNewItem() const {
    const auto row = Instantiate(Templates::Get(itemTemplate), content);
    row->SetActive(true);
    return row->GetComponent<MagicRaceRankItem>();
}

void MagicRaceRanking::ShowTimer() {
    if (finish) return;
    const auto& record = *MagicRaceSavedData::main;
    const DateTime now = DateTime::Now();
    // A missing record is treated as a finished race, like one past its end.
    if (record && !IsEventExpired(now, record->EndDate())) {
        timerText->text = TimeExtension::CountdownText(record->EndDate() - now);
        return;
    }
    timerText->text = "Finished";
    // Ends UpdateTimer and opens the way for Claim; it stays set until the next Initialize.
    finish = true;
    Scale(okBtn, 0);
    Scale(getBtn, 1);
}

Routine MagicRaceRanking::UpdateTimer() {
    while (!finish) {
        ShowTimer();
        co_await Seconds(1);
    }
}

void MagicRaceRanking::OnClicked() {
    StartRoutine(Hide());
}

void MagicRaceRanking::Claim() {
    // Refused while the race runs, and for a second press as the popup leaves. Show clears the
    // leaving flag.
    if (!finish || std::exchange(leaving, true)) return;
    UIAssistant::main->SetPanelVisible(MagicRaceReward::panelName, true);
    StartRoutine(Hide());
}

Routine MagicRaceRanking::Hide() {
    Playing = false;
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    co_return;
}

void MagicRaceReward::Reward::Fields(FieldList& fields) {
    fields("id", id)("sprite", sprite)("amount", amount);
}

// The first three places take their prize by position in the list, the others by item: 4 to 10 the
// first glove, any other place the first linebomb. Place 3 with only two prizes listed falls
// through to the glove. The result points into the caller's list, or is null when the item is not
// there.
const MagicRaceReward::Reward* MagicRaceReward::RewardFor(const std::vector<Reward>& rewards, int place) {
    if (place >= 1 && place <= 3 && place <= static_cast<int>(rewards.size()))
        return &rewards[static_cast<std::size_t>(place - 1)];
    const ItemID wanted = place >= 1 && place <= 10 ? ItemID::glove : ItemID::linebomb;
    const auto found = std::ranges::find(rewards, wanted, &Reward::id);
    return found == rewards.end() ? nullptr : &*found;
}

std::string MagicRaceReward::CounterText(const Reward& reward, int place) {
    // The amount stands out from its "x", more on the smaller prize of a place beyond the tenth.
    const int size = place <= 10 ? 110 : 130;
    // Place 2 with 300 coins gives "<size=110>300</size>"; place 40 with one linebomb gives
    // "x<size=130>1</size>".
    return fmt::format("{}<size={}>{}</size>", reward.id == ItemID::coin ? "" : "x", size, reward.amount);
}

void MagicRaceReward::Grant(const Reward& reward, const std::function<void()>& alongside) {
    // A negative amount in the data is granted as 0, so a prize takes nothing away.
    const Player::ItemCount prize{reward.id, std::max(reward.amount, 0)};
    Player::Grant({&prize, 1}, alongside);
}

void MagicRaceReward::Fields(FieldList& fields) {
    fields("rewards", rewards)("rankText", rankText)("starCounterText", starCounterText);
    fields("congratulation", congratulation)("participation", participation);
}

void MagicRaceReward::OnCreate() {
    BindButton(*this, "Claim", &MagicRaceReward::OnClaimClicked);
}

void MagicRaceReward::OnEnable() {
    // Its own set-up in place of the base popup's.
    claimed = false;
    // The set-up can throw, as it does when new rivals are needed and too few names are there. The
    // error is logged here, and the popup stays up with its Claim button working.
    try {
        Initialize();
    } catch (const std::exception& error) {
        Log::Error("MagicRaceReward: {}", error.what());
    }
}

void MagicRaceReward::Initialize() {
    // Emptied first, so that a set-up which finds no prize does not leave the one from an earlier
    // showing to be claimed.
    receive.reset();
    congratulation->SetLocalScale(0);
    participation->SetLocalScale(0);
    MagicRaceCore& core = **MagicRaceCore::main;
    // The ranking popup has normally made the table. Otherwise it is made here from the recorded
    // stars, and the rank of 0 passed in is replaced by the sorting inside CreateTable.
    if (!core.table) {
        const int score = *MagicRaceSavedData::main ? (*MagicRaceSavedData::main)->totalStarCount : 0;
        core.CreateTable({CurrentUser::main ? CurrentUser::main->name : "", score, 0});
    }
    const auto& mine = *core.table->me;
    rankText->text = fmt::format("# {}", mine.rank);
    starCounterText->text = std::to_string(mine.score);
    const Reward* reward = RewardFor(rewards, mine.rank);
    if (!reward) return;
    // A copy, so the prize granted at the claim is the one shown here.
    receive = *reward;
    // The first ten places are congratulated and the rest thanked for taking part; this is the
    // same limit that RewardFor uses for its glove.
    const Ref<SceneObject>& shown = mine.rank <= 10 ? congratulation : participation;
    shown->SetLocalScale(1);
    shown->Find("rewardIcon")->GetComponent<Image>()->picture = reward->sprite;
    shown->Find("rewardCounter")->GetComponent<Label>()->text = CounterText(*reward, mine.rank);
}

void MagicRaceReward::OnClaimClicked() {
    // A second press while the popup goes finds the prize taken.
    if (std::exchange(claimed, true)) return;
    // Without a prize or a recorded race nothing is granted, but the race is still cleared and the
    // popup still closes.
    if (receive && *MagicRaceSavedData::main) {
        // The prize and the end of its race go in one write: a stop between them would offer the prize again.
        Grant(*receive, [] {
            Prefs::Delete(MagicRaceCore::tableKey);
            Prefs::Delete(MagicRaceSavedData::key);
        });
        (*onRewarded)(*receive);
    }
    // Clear also drops the table and record held in memory, which the grant's write does not
    // touch, and tells the race button.
    try {
        if (*MagicRaceCore::main) (*MagicRaceCore::main)->Clear();
    } catch (...) {
        // The prize is the player's: the popup goes all the same, and the fault is passed on.
        StartRoutine(Hide());
        throw;
    }
    StartRoutine(Hide());
}

Routine MagicRaceReward::Hide() {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    co_return;
}

void MagicRaceButton::Fields(FieldList& fields) {
    fields("timerText", timerText);
}

void MagicRaceButton::OnCreate() {
    if (const auto button = GetComponent<Button>()) button->onClick.Add(*this, &MagicRaceButton::OnClicked);
}

void MagicRaceButton::OnEnable() {
    finish = false;
    StartRoutine(UpdateTimer());
    MagicRaceCore::OnRewardClaimed->Add(*this, &MagicRaceButton::OnRewardClaimed);
}

void MagicRaceButton::OnDisable() {
    // Stops the timer routine, so that enabling the button again does not leave two of them
    // running.
    StopAllRoutines();
    MagicRaceCore::OnRewardClaimed->Remove(*this);
}

void MagicRaceButton::OnClicked() {
    UIAssistant::main->SetPanelVisible(MagicRaceRanking::panelName, true);
}

void MagicRaceButton::OnRewardClaimed() {
    Owner().SetActive(false);
}

Routine MagicRaceButton::UpdateTimer() {
    // Goes on after the race has finished, because the button also has to vanish once the record
    // is gone. The record is looked up again on each pass for the same reason.
    while (true) {
        const auto& record = *MagicRaceSavedData::main;
        if (!record) {
            Owner().SetActive(false);
            co_return;
        }
        if (!finish) {
            const DateTime now = DateTime::Now();
            if (!IsEventExpired(now, record->EndDate())) {
                timerText->text = TimeExtension::CountdownText(record->EndDate() - now);
            } else {
                timerText->text = "Finished";
                finish = true;
            }
        }
        co_await Seconds(1);
    }
}

namespace MagicRaceFlow {

namespace {
// If the limit is N, level N + 1 gives N and is still refused, while level N + 2 is the first to
// pass.
bool PastTheFirstLevels() {
    // From the profile itself: a win's stars are also counted while the game quits.
    return CurrentUser::main && CurrentUser::main->level() - 1 > MagicRaceCore::LimitedLevelNumber;
}

/// Loads or makes the record of the race under way; answers whether none was in memory.
bool Enter(DateTime start, DateTime end) {
    if (*MagicRaceSavedData::main) return false;
    if (!MagicRaceSavedData::LoadFromDeveice()) MagicRaceSavedData::CreateInstance(start, end);
    // Also true for a record just read back from the device, since it was not in memory before.
    return true;
}
}  // namespace

std::optional<std::string> OnMapShown(bool firstEntryOfDay, SceneObject* raceButton) {
    DateTime start;
    DateTime end;
    // Outside the race hours, or too early in the game, the button is hidden and no panel is asked
    // for. The button itself may be null.
    if (!PastTheFirstLevels() || !MagicRaceCore::IsEventAvailable(start, end)) {
        if (raceButton) raceButton->SetActive(false);
        return std::nullopt;
    }
    const bool isNew = Enter(start, end);
    if (raceButton) raceButton->SetActive(true);
    if (!firstEntryOfDay) return std::nullopt;
    // A race entered on a later visit of the day had no intro, and so no name: the intro asks for it, or the race
    // could never be claimed.
    return std::string(isNew || !HasName() ? MagicRace::panelName : MagicRaceRanking::panelName);
}

std::optional<std::string> OnLevelWon(int stars) {
    if (!PastTheFirstLevels()) return std::nullopt;
    // Comes before the bare test for a finished race, which is then left with the case of a player
    // without a name. The ranking popup opens with its timer finished and offers the claim.
    if (MagicRaceCore::ExistingRewardsToClaim()) return MagicRaceRanking::panelName;
    // A race that is over waits for the player's name before its claim, and takes no stars of a later one.
    if (MagicRaceCore::IsRecordedRaceOver()) return MagicRace::panelName;
    DateTime start;
    DateTime end;
    if (!MagicRaceCore::IsEventAvailable(start, end)) return std::nullopt;
    const bool isNew = Enter(start, end);
    // Follows Enter, because Record drops the stars when there is no race in memory.
    MagicRaceSavedData::Record(stars);
    if (isNew) return MagicRace::panelName;
    return std::nullopt;
}

}  // namespace MagicRaceFlow
