/*
 * Holds the local player's data in memory and turns it into XML and back. `SetMain` puts a profile
 * in use, `Item` and `SetItem` work on its inventory, and `Save` passes the whole object to
 * `UserUtils`. Reading is all or nothing for the required parts: `Required` throws, and
 * `Deserialize` answers with a new profile. What `Serialize` writes and `Read` expects must
 * therefore change together.
 */
#include "shell/profile/current_user.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/per_run.h"
#include "engine/data/parse.h"
#include "engine/device/device.h"
#include "services/time/true_time.h"
#include "shell/profile/profile_assistant.h"
#include "shell/profile/stored_times.h"
#include "shell/profile/user_utils.h"

namespace {

// Holds the pin on the profile in use, while `main` is only a reference to it.
PerRun<Pin<CurrentUser>> published;

int FirstStartCount(ItemID item) {
    if (!ProfileAssistant::main) return 0;
    for (const InitialItem& row : ProfileAssistant::main->firstStartInventory)
        if (row.type == item) return row.initialCount;
    return 0;
}

pugi::xml_node Required(pugi::xml_node user, const char* name) {
    const pugi::xml_node child = user.child(name);
    if (!child) throw std::runtime_error(std::string("The profile has no ") + name);
    return child;
}

}  // namespace

void CurrentUser::SetMain(Pin<CurrentUser> profile) {
    // Assigned before the move, which leaves `profile` empty.
    main = profile;
    published = std::move(profile);
    TrueTime::Schedule(main->dailySpin);
    TrueTime::Schedule(main->rewardedSpin);
}

// A new profile belongs to this device; `Read` replaces the id when the stored profile names one.
CurrentUser::CurrentUser() : hardwareID(Device::Id()) {}

int CurrentUser::Item(ItemID item) {
    if (const int* count = inventory.find(item)) return *count;
    // Reading stores the count as well, so a later change to the first-start table does not alter
    // an item that has been asked for once.
    return inventory[item] = FirstStartCount(item);
}

void CurrentUser::SetItem(ItemID item, int count) {
    inventory[item] = count;
}

void CurrentUser::UpdateLevelStatistic(int levelNumber, const std::function<void(LevelStatistic&)>& action) {
    action(sessions[levelNumber]);
}

void CurrentUser::Save() const {
    UserUtils::WriteProfileOnDevice(*this);
}

bool CurrentUser::IsEmpty() const {
    // Compared with the first-start count rather than 0, because `Item` adds entries just by being
    // asked. An empty inventory counts as untouched.
    const auto isUntouched = [](const auto& entry) { return entry.second == FirstStartCount(entry.first); };
    return level() <= 1 && std::ranges::all_of(inventory, isUntouched);
}

bool CurrentUser::CompareTo(const CurrentUser& other) const {
    return userID == other.userID && hardwareID == other.hardwareID;
}

std::string CurrentUser::Serialize() const {
    pugi::xml_document document;
    pugi::xml_node user = document.append_child("user");
    Stored::Write(user, "lastSave", lastSave);
    user.append_attribute("id") = userID.c_str();
    user.append_attribute("device") = hardwareID.c_str();
    user.append_attribute("name") = name.c_str();

    user.append_child("giftstar").text() = giftStarCount;
    user.append_child("reachedgift").text() = reachedGiftCount;
    // Written without content, and `Read` takes nothing from it.
    user.append_child("life");
    dailySpin.Serialize(user.append_child("dailyspin"));
    rewardedSpin.Serialize(user.append_child("rewardedspin"));

    pugi::xml_node items = user.append_child("inventory");
    for (const auto& [id, count] : inventory) {
        pugi::xml_node item = items.append_child("item");
        item.append_attribute("item") = static_cast<int>(id);
        item.append_attribute("count") = count;
    }

    pugi::xml_node levels = user.append_child("sessions");
    for (const auto& [number, statistic] : sessions) {
        pugi::xml_node session = levels.append_child("session");
        session.append_attribute("level") = number;
        statistic.Serialize(session);
    }
    // Only while something is owed, so that the usual form stays as it was.
    if (owedChests > 0) user.append_child("owed").append_attribute("chests") = owedChests;

    std::ostringstream text;
    // The raw format adds no indentation or line breaks.
    user.print(text, "", pugi::format_raw);
    return text.str();
}

Pin<CurrentUser> CurrentUser::Deserialize(pugi::xml_node user) {
    try {
        auto profile = Pin<CurrentUser>::Make();
        profile->Read(user);
        return profile;
    } catch (const std::exception&) {
        // The half-read profile is dropped and a fresh one made, so no values from a broken text
        // are mixed with defaults.
        return Pin<CurrentUser>::Make();
    }
}

// Expects a newly made profile: inventory and sessions are added to what is there, and
// `sessionCount` is summed onto its present value.
void CurrentUser::Read(pugi::xml_node user) {
    lastSave = Stored::Date(user, "lastSave");
    name = user.attribute("name").value();
    userID = user.attribute("id").value();
    if (const pugi::xml_attribute device = user.attribute("device")) hardwareID = device.value();

    giftStarCount = ParseInt(user.child_value("giftstar"));
    reachedGiftCount = ParseInt(user.child_value("reachedgift"));

    for (const pugi::xml_node item : Required(user, "inventory").children("item")) {
        const auto id = static_cast<ItemID>(ParseInt(item.attribute("item").value()));
        // If an item is listed twice, the later count wins.
        inventory[id] = ParseInt(item.attribute("count").value());
    }

    for (const pugi::xml_node session : Required(user, "sessions").children("session"))
        sessions[ParseInt(session.attribute("level").value())] = LevelStatistic::Deserialize(session);
    // Summed over the finished map, not while reading, so a level that is listed twice counts only
    // with the record that was kept.
    for (const auto& [number, statistic] : sessions) sessionCount += statistic.totalCount;

    // Newer than the rest, and never worth the whole profile: a count that cannot be read is none.
    if (const pugi::xml_node owed = user.child("owed")) owedChests = std::max(owed.attribute("chests").as_int(0), 0);

    // The spin elements are required too: if either is missing, everything read so far is given
    // up.
    dailySpin.Deserialize(Required(user, "dailyspin"));
    rewardedSpin.Deserialize(Required(user, "rewardedspin"));
}
