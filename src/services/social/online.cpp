/*
 * Builds the players' list from the current user and seeded simulated friends, and hands out
 * avatars from a cache that a single download loop fills. Ids wait in `avatarOrders`;
 * `AvatarService` takes the front one, stores its picture in `avatars` and then raises
 * `onAvatarDownloaded`, which a waiting `UserAvatar` listens to. `UserAvatar` and `SocialModeMask`
 * also listen to `ItemCounter::refresh`, to bring themselves up to date.
 */
#include "services/social/online.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/random/urandom.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/device/device.h"
#include "engine/network/network.h"
#include "engine/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rules/session/level_assistant.h"
#include "services/debug/debug_panel.h"
#include "services/service_settings.h"
#include "shell/display/item_counter.h"
#include "shell/profile/current_user.h"

namespace {

// The key of the player's own picture in `avatars`. The simulated friends have "0", "1" and so on.
constexpr const char* playersOwnID = "ME";
// Changing this gives all the simulated friends different progress.
constexpr int friendSeed = 2703;
constexpr int fewestLevels = 4;

// The outcome of a download as a plain value: an exception is caught inside the task and carried
// out as text.
struct Download {
    std::string bytes;
    std::string failure;
};

}  // namespace

void SocialSettings::Fields(FieldList& fields) {
    fields("avatarAddress", avatarAddress)("maxAvatarBytes", maxAvatarBytes);
    fields("timeoutMilliseconds", timeoutMilliseconds)("retrySeconds", retrySeconds);
}

void Online::FakeUser::Fields(FieldList& fields) {
    fields("name", name)("avatar", avatar);
}

void Online::Fields(FieldList& fields) {
    fields("me", me)("fakeUsers", fakeUsers);
}

std::vector<std::string> Online::RequriedLocalizationKeys() const {
    return {"conflict/title", "conflict/description", "conflict/online", "conflict/offline",
            "offline/title",  "offline/description",  "offline/cancel"};
}

void Online::OnUpdate() {
    if (Device::IsDebugBuild()) DebugPanel::Log("Mode", "Online", std::string(EnumName(mode)));
}

void Online::OnCreate() {
    StartRoutine(Connect());
    StartRoutine(AvatarService());
}

Routine Online::Connect() {
    // `GetFakeUsers` reads the level designs through `LevelAssistant::main`, so both have to be
    // there first.
    co_await Until([] { return LevelAssistant::main && !LevelAssistant::main->designs.empty(); });
    friends = GetFakeUsers();
    players.clear();
    if (CurrentUser::main) players.emplace_back(*CurrentUser::main);
    for (const Pin<FriendUser>& simulated : friends) players.emplace_back(*simulated);
    ItemCounter::RefreshAll();
}

std::vector<Pin<FriendUser>> Online::GetFakeUsers() const {
    const std::vector<LevelDesign>& designs = LevelAssistant::main->designs;
    const int count = static_cast<int>(designs.size());
    // The `min` keeps the lower bound from passing the upper one: 10 designs give 4 to 11, but 2
    // designs give 3 to 3.
    const IntRange progress{std::min(fewestLevels, count + 1), count + 1};

    std::vector<Pin<FriendUser>> users;
    for (std::size_t i = 0; i < fakeUsers.size(); ++i) {
        // Each friend has a generator seeded by position, so adding one at the end of the list
        // does not disturb the draws of those before it.
        URandom random(friendSeed + static_cast<int>(i));
        auto user = Pin<FriendUser>::Make();
        user->fake = true;
        // Has to match the key under which `AvatarService` stores this friend's picture.
        user->socialID = std::to_string(i);
        user->name = fakeUsers[i].name;
        const int levels = random.Range(progress);
        // `levels` is the level the friend has reached, not yet played: 11 gives scores for levels
        // 1 to 10. Numbers without a design are skipped.
        for (int level = 1; level < levels; ++level) {
            const auto design = std::ranges::find(designs, level, &LevelDesign::number);
            if (design == designs.end()) continue;
            // The best score lies half the gap between the first and third star above the third:
            // stars at 1000 and 3000 give 4000.
            const int best = design->thirdStarScore + (design->thirdStarScore - design->firstStarScore) / 2;
            const std::string key = std::to_string(level);
            user->sessions[level].bestScore = random.Range(design->firstStarScore, best, key);
        }
        users.push_back(std::move(user));
    }
    return users;
}

Picture Online::GetOrOrderAvatar(const std::string& userID, const Object& owner, AvatarCallback callback) {
    if (userID.empty()) return {};
    if (const Picture* known = avatars.find(userID)) return *known;
    OrderAvatar(userID);
    onAvatarDownloaded.Add(owner, std::move(callback));
    return {};
}

void Online::OrderAvatar(const std::string& userID) {
    // An id stays in the queue while its download runs, so asking again meanwhile does not order
    // it twice.
    if (userID.empty() || avatars.contains(userID) || std::ranges::count(avatarOrders, userID) > 0) return;
    avatarOrders.push_back(userID);
}

// For example, 86,400,000 is the start of 2 January 1970.
DateTime Online::ServerTimeParse(std::int64_t value) {
    return DateTime(1970, 1, 1) + TimeSpan::FromMilliseconds(value);
}

Routine Online::AvatarService() {
    // The built-in pictures are stored before the first order is served, so those ids are never
    // downloaded. One left empty counts as known too, and `UserAvatar` then shows its default.
    avatars[playersOwnID] = me.avatar;
    for (std::size_t i = 0; i < fakeUsers.size(); ++i) avatars[std::to_string(i)] = fakeUsers[i].avatar;

    while (true) {
        co_await Until([this] { return !avatarOrders.empty(); });
        const std::string userID = avatarOrders.front();
        // An id may have been ordered before its built-in picture was stored above.
        if (avatars.contains(userID)) {
            avatarOrders.erase(avatarOrders.begin());
            continue;
        }

        const SocialSettings& settings = ServiceSettings<SocialSettings>();
        const std::string address = fmt::format(fmt::runtime(settings.avatarAddress), userID);
        // The address and settings are captured by value, so the task does not depend on this
        // routine's locals.
        const NetworkTask<Download> download(Platform::Current().network, [address, settings](Network& network) {
            try {
                return Download{network.Download(address, settings.maxAvatarBytes, settings.timeoutMilliseconds)};
            } catch (const std::exception& failure) {
                return Download{{}, failure.what()};
            }
        });
        co_await Until([&download] { return download.IsDone(); });

        // A failed download and bytes that are no picture both end as an empty picture, and are
        // retried alike.
        const Picture avatar = download.Get().failure.empty() ? Picture::Decode(download.Get().bytes) : Picture();
        std::erase(avatarOrders, userID);
        if (!avatar) {
            const std::string& failure = download.Get().failure;
            Log::Warning("The picture of user {} did not come: {}", userID,
                         failure.empty() ? "not a picture" : failure);
            // To the back of the queue, and not at once: a server that fails now will likely fail again.
            avatarOrders.push_back(userID);
            // This pause holds up the whole queue, not just the id that failed.
            co_await RealSeconds(settings.retrySeconds);
            continue;
        }
        // Stored before the event is raised, so a listener that asks for the id again finds it.
        avatars[userID] = avatar;
        onAvatarDownloaded(userID, avatar);
    }
}

void UserAvatar::Fields(FieldList& fields) {
    fields("image", image)("currentUser", currentUser)("socialUserID", socialUserID)("defaultPicture", defaultPicture);
}

void UserAvatar::Refresh() {
    if (!image) image = GetComponent<Image>();
    // `Refresh` runs on each enable and on each refresh event, but must subscribe only the first
    // time.
    if (!std::exchange(isListening, true)) ItemCounter::refresh->Add(*this, &UserAvatar::Refresh);

    const std::string userID = currentUser ? playersOwnID : socialUserID;
    Picture avatar;
    if (Online::main) {
        avatar = Online::main->GetOrOrderAvatar(userID, *this,
                                                [this, userID](const std::string& id, const Picture& arrived) {
                                                    // The event tells of every user's picture, so those
                                                    // of others are passed over.
                                                    if (id != userID) return;
                                                    Online::main->onAvatarDownloaded.Remove(*this);
                                                    image->picture = arrived;
                                                });
    }
    image->picture = avatar ? avatar : defaultPicture;
}

void SocialModeMask::Fields(FieldList& fields) {
    fields("targetMode", targetMode)("action", action)("negative", negative)("allChild", allChild)("targets", targets);
}

void SocialModeMask::OnCreate() {
    ItemCounter::refresh->Add(*this, &SocialModeMask::Apply);
}

void SocialModeMask::Apply() {
    const SocialMode mode = Online::main ? Online::main->mode : SocialMode::NA;
    // A copy, so that the children added below do not pile up in `targets` with each call.
    std::vector<Ref<SceneObject>> all = targets;
    if (allChild)
        for (const auto& child : Owner().Children()) all.emplace_back(child);

    // `negative` turns the match round: with target mode Online and the actual mode Offline, a
    // negative mask shows its targets.
    const bool isShown = (mode == targetMode) != negative;
    for (const Ref<SceneObject>& target : all) {
        if (!target) continue;
        // Removal is for good and ignores both `action` and `negative`. Only masks made for the
        // Disabled mode keep their targets.
        if (mode == SocialMode::Disabled && targetMode != SocialMode::Disabled) {
            target->Destroy();
        } else if (action == ComparisonAction::Deactivate) {
            target->SetActive(isShown);
        } else if (const auto button = target->GetComponent<Button>()) {
            button->interactable = isShown;
        }
    }
}

std::vector<std::string> ShareButton::RequriedLocalizationKeys() const {
    return {"share/link-name", "share/link-caption", "share/link-description"};
}

void ShareButton::OnCreate() {
    if (const auto button = GetComponent<Button>()) button->onClick.Add(*this, [this] { StartRoutine(Share()); });
}

Routine ShareButton::Share() {
    co_return;
}
