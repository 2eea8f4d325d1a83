#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/item_id.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/draw/picture.h"
#include "shell/pages/popup.h"

class Image;
class Label;
class TextField;

/// The player's entry in one weekend's race, stored until its prize is claimed.
struct MagicRaceSavedData {
    static constexpr const char* key = "MagicRaceSavedData";

    std::string startDate;  ///< Local time, in the stored form of dates.
    std::string endDate;
    int totalStarCount = 0;

    DateTime StartDate() const;
    DateTime EndDate() const;

    static PerRun<std::optional<MagicRaceSavedData>> main;

    /// False, and nothing loaded, when none is stored or it cannot be read.
    static bool LoadFromDeveice();
    static void CreateInstance(DateTime start, DateTime end);
    static void Record(int add);
    static void Clear();
    void Save() const;

    static std::optional<MagicRaceSavedData> Parse(const std::string& text);
    std::string ToJson() const;
};

/// The weekend's race against 99 made-up rivals, whose scores are drawn once and then stay.
class MagicRaceCore final : public Component {
public:
    static constexpr const char* tableKey = "MagicRaceFakeTable";
    static constexpr int LimitedLevelNumber = 8;  ///< The race is for players past this level.
    static constexpr int rivalCount = 99;

    struct UserRankingData {
        std::string name;
        int score = 0;
        int rank = 0;  ///< From 1; 0 until ranked.
    };

    struct RankingTable {
        std::vector<std::shared_ptr<UserRankingData>> datas;  ///< Shared with the rivals' table, so ranks show in both.
        std::shared_ptr<UserRankingData> me = std::make_shared<UserRankingData>();
    };

    /// From Friday 21:00 to Sunday 22:00, local time: the window that holds `now`, when one does.
    static bool IsEventAvailable(DateTime& start, DateTime& end, DateTime now = DateTime::Now());
    /// Whether a named player has a race behind them that is still to be claimed.
    static bool ExistingRewardsToClaim(DateTime now = DateTime::Now());
    /// Whether the race of the loaded record is over: its window has closed, or a later one has begun.
    static bool IsRecordedRaceOver(DateTime now = DateTime::Now());

    static inline PerRun<Ref<MagicRaceCore>> main;
    static inline PerRun<bool> Initialize;
    static inline PerRun<Event<>> OnRewardClaimed;

    void Fields(FieldList& fields) override;

    void InitFakeTable();
    bool LoadFakeTable();
    void CreateFakeTable();
    /// The rivals and the player, ranked.
    void CreateTable(const UserRankingData& me);
    /// Highest score first; ties keep their order, so a place never changes between two looks.
    void SortRanking();
    void Save() const;
    /// Ends the race after its claim. The rivals stay for a later race of this run.
    void Clear();
    void ExecuteTableUpdateLogic();

    const std::optional<RankingTable>& Table() const { return table; }

    std::string userNamesAsset;  ///< A file of names, one a line.
    std::vector<std::string> userNames;
    std::optional<RankingTable> fakeTable;
    std::optional<RankingTable> table;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }

    // The rivals' scores take nothing from the board's chance; they differ from run to run with the clock.
    RandomStream rivalChance{static_cast<std::uint64_t>(DateTime::UtcNow().UnixSeconds())};
};

/// The race's first popup: what it is, and once ever, the name the player races under.
class MagicRace final : public BasePopup {
public:
    static constexpr const char* panelName = "MagicRace";
    static constexpr int minimumNameLength = 3;  ///< Characters.

    static inline PerRun<bool> Playing;

    /// Whether the name can be raced under: three characters or more, not all blank.
    static bool IsValidName(const std::string& name, int length);

    void Fields(FieldList& fields) override;
    void OnClicked();
    void OnUserNameConfirmClicked();
    Routine Hide() override;

    Ref<SceneObject> main;
    Ref<SceneObject> inputUserNamePopup;
    Ref<TextField> userNameField;
    Ref<SceneObject> refusal;

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// One row of the ranking: place or medal, name, stars, and what the place wins.
class MagicRaceRankItem final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Initialize(const std::string& name, int score, int rank);

    std::string userName;
    int collectedStars = 0;
    int ranking = 0;
    Ref<Image> badgeImage;
    std::vector<Picture> badgeSprites;
    Ref<Label> rankingText;
    Ref<Label> nameText;
    Ref<Label> collectedStarsText;
    Ref<SceneObject> coinBox;
    Ref<Label> coinCountText;
    Ref<SceneObject> boosterBox;
    Ref<Image> boosterIconImage;
    Ref<Label> boosterCountText;
    Picture hammerSprite;
    Picture lineBombSprite;
};

/// The hundred rows and the time left; once the race is over, the button that claims its prize.
class MagicRaceRanking final : public BasePopup {
public:
    static constexpr const char* panelName = "MagicRaceRanking";
    static inline PerRun<bool> Playing;

    static bool IsEventExpired(DateTime at, DateTime end) { return end < at; }

    void Fields(FieldList& fields) override;
    Routine Show() override;
    Routine Hide() override;
    void Initialize();
    /// The row at that index, made when there is none yet.
    Ref<MagicRaceRankItem> GetItem(int index);
    Ref<MagicRaceRankItem> CreateNewItem() const;
    void OnClicked();
    void Claim();

    Ref<Label> timerText;
    Ref<SceneObject> okBtn;
    Ref<SceneObject> getBtn;
    Ref<MagicRaceRankItem> me;
    std::string itemTemplate;
    Ref<SceneObject> content;
    std::vector<Ref<MagicRaceRankItem>> items;
    bool finish = false;

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine UpdateTimer();
    void ShowTimer();

    std::optional<MagicRaceCore::UserRankingData> meData;
    bool leaving = false;
};

/// The prize for the player's place, granted by its claim button, once.
class MagicRaceReward final : public BasePopup {
public:
    static constexpr const char* panelName = "MagicRaceReward";

    struct Reward {
        void Fields(FieldList& fields);
        ItemID id = ItemID::coin;
        Picture sprite;
        int amount = 0;
    };

    /// The prize of a place: the first three their own, to the tenth a hammer, then a line bomb.
    static const Reward* RewardFor(const std::vector<Reward>& rewards, int place);
    /// "x<size=110>1</size>" for a booster, "<size=110>300</size>" for coins; 130 beyond the tenth place.
    static std::string CounterText(const Reward& reward, int place);
    /// Adds a prize to the inventory, in one write with whatever `alongside` changes.
    static void Grant(const Reward& reward, const std::function<void()>& alongside = {});

    static inline PerRun<Event<const Reward&>> onRewarded;

    void Fields(FieldList& fields) override;
    void Initialize();
    void OnClaimClicked();
    Routine Show() override { co_return; }
    Routine Hide() override;

    std::vector<Reward> rewards;
    Ref<Label> rankText;
    Ref<Label> starCounterText;
    Ref<SceneObject> congratulation;
    Ref<SceneObject> participation;
    std::optional<Reward> receive;

private:
    void OnCreate() override;
    void OnEnable() override;
    bool claimed = false;  // for this showing
};

/// The race's button on the map, with the time left.
class MagicRaceButton final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnClicked();
    void OnRewardClaimed();

    static bool IsEventExpired(DateTime at, DateTime end) { return MagicRaceRanking::IsEventExpired(at, end); }

    Ref<Label> timerText;
    bool finish = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine UpdateTimer();
};

/// What the map does for the race each time it shows: keeps the race's record and its button, and on the first
/// visit of the day answers the panel to open, if any.
namespace MagicRaceFlow {
/// The panel to open ("MagicRace" for a new entry, "MagicRaceRanking" for one under way or over), or none.
std::optional<std::string> OnMapShown(bool firstEntryOfDay, SceneObject* raceButton);
/// What the win popup does with a won level's stars; answers the panel to open, if any.
std::optional<std::string> OnLevelWon(int stars);
}  // namespace MagicRaceFlow
