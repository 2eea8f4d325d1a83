#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/content/sds_mask.h"
#include "core/localized.h"
#include "core/singletons.h"
#include "engine/base/date_time.h"
#include "engine/draw/picture.h"
#include "shell/conditions/reference.h"
#include "shell/profile/user.h"

class Image;

enum class SocialMode { NA, Online, Offline, Disabled, Processing };

constexpr std::string_view EnumNames(SocialMode) {
    return "NA Online Offline Disabled Processing";
}

/// A friend on the players' list; the simulated ones are `fake`.
class FriendUser final : public User {
public:
    std::string userID;
    bool fake = false;
};

/// `data/settings/social.xml`.
struct SocialSettings {
    static constexpr const char* fileName = "social";
    void Fields(FieldList& fields);

    std::string avatarAddress;  ///< Of a user's large picture; "{0}" is the user's id. Only http and https.
    int maxAvatarBytes = 1 << 20;
    int timeoutMilliseconds = 10000;
    float retrySeconds = 30;  ///< Before a failed download is tried again.
};

/// The social side of the game. There is no sign-in here, so it is local: the players' list holds the player and a
/// few simulated friends whose progress is the same on every run, and the pictures of users are handed out by id,
/// built in for those and downloaded for anyone else.
class Online final : public SceneSingleton<Online>, public ILocalized {
public:
    struct FakeUser {
        void Fields(FieldList& fields);

        std::string name;
        Picture avatar;
    };

    using AvatarCallback = std::function<void(const std::string& userID, const Picture& avatar)>;

    void Fields(FieldList& fields) override;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    bool IsOnline() const { return mode == SocialMode::Online; }

    /// The picture when it is known. Otherwise it is ordered, `callback` (dropped with `owner`) is told of each
    /// picture that arrives, and the answer is empty; so it is for an empty id, which is never ordered.
    Picture GetOrOrderAvatar(const std::string& userID, const Object& owner, AvatarCallback callback);
    void OrderAvatar(const std::string& userID);

    std::vector<Pin<FriendUser>> GetFakeUsers() const;

    /// Milliseconds since 1970.
    static DateTime ServerTimeParse(std::int64_t value);

    SocialMode mode = SocialMode::NA;
    std::vector<Ref<User>> players;  ///< The player first.
    FakeUser me;
    std::vector<FakeUser> fakeUsers;
    OrderedMap<std::string, Picture> avatars;
    std::vector<std::string> avatarOrders;
    Event<const std::string&, const Picture&> onAvatarDownloaded;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine Connect();
    Routine AvatarService();

    std::vector<Pin<FriendUser>> friends;
};

/// The picture of the player, or of the user of `socialUserID`, as soon as it is there.
class UserAvatar final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Refresh();

    Ref<Image> image;
    bool currentUser = false;
    std::string socialUserID;
    Picture defaultPicture;

protected:
    void OnEnable() override { Refresh(); }

private:
    bool isListening = false;
};

/// Shows, hides or locks objects by the social module's mode. Without a social network at all they are removed.
class SocialModeMask final : public Component {
public:
    using ComparisonAction = ItemMask::ComparisonAction;

    void Fields(FieldList& fields) override;
    void Apply();

    SocialMode targetMode = SocialMode::NA;
    ComparisonAction action = ComparisonAction::Deactivate;
    bool negative = false;
    bool allChild = false;  ///< Each child of its own object is a target too.
    std::vector<Ref<SceneObject>> targets;

protected:
    void OnCreate() override;
    void OnStart() override { Apply(); }
    void OnEnable() override { Apply(); }
};

/// A button for sharing the game. Sharing is not offered in this build, so a tap does nothing.
class ShareButton final : public Component, public ILocalized {
public:
    std::vector<std::string> RequriedLocalizationKeys() const override;

protected:
    void OnCreate() override;

private:
    static Routine Share();
};

/// The symbol that a build lists among its features when it carries the social module.
class ONLINE_sdsymbol final : public IScriptingDefineSymbol {
public:
    std::string GetSybmol() const override { return "ONLINE"; }
    std::string GetDescription() const override { return "The social module: the players' list, avatars and sharing"; }
    std::string GetPlovetLink() const override { return {}; }
};
