#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/live_content.h"
#include "engine/base/event.h"
#include "engine/draw/picture.h"

namespace pugi {
class xml_node;
}
class CollectionFlight;
class ContentSound;
class ISlotContent;
class SessionInfo;
class Slot;
class TargetCounter;
struct LevelDesign;
struct LevelGoalInfo;

/// What a preview's counter shows: the amount that the level asks for, a tick, or what is left of it.
enum class PreviewType { Target = 0, Complete = 1, Current = 2 };

constexpr std::string_view EnumNames(PreviewType) {
    return "Target Complete Current";
}

/// Something that a level asks of the player. A goal reads its amount in `SetInfo`, follows the board through the
/// hub's events, and calls `Control` whenever its value has changed. The usual goal, with one counter, overrides only
/// `SetInfo`, `IsComplete`, `ShowValue`, `GetTargetText`, `GetAssess` and its saved form.
class ILevelGoal : public ILiveContent {
public:
    using Counters = std::vector<Ref<TargetCounter>>;

    static constexpr std::string_view postfix = "Goal";
    /// "ColorCollectionGoal" gives "Color Collection"; a name that is no goal's gives an empty text.
    static std::string GetName(std::string_view typeName);

    void Fields(FieldList& fields) override;
    void Initialize() override;

    /// Called before the board is built, and before `session` has become the current one.
    virtual void SetInfo(const LevelGoalInfo& info, SessionInfo& session);

    virtual bool IsComplete() = 0;
    virtual bool IsFailed() { return false; }
    /// How much a hit on that cell would help, 0 for not at all. Homing bombs and automatic players go by it.
    virtual int GetAssess(Slot& slot) = 0;

    /// New counters for the level screen.
    virtual Counters GetCurrentCounters(SessionInfo& session);
    /// New counters that are filled once. For Target and Complete this is called on the goal's template.
    virtual Counters GetPreviewCounters(ILevelGoal& goal, const LevelDesign& design, const LevelGoalInfo& info,
                                        PreviewType type);
    /// Writes what is left into the counter, or completes it.
    virtual void ShowValue(TargetCounter& shown) = 0;

    void SubsribeToUpdate(Ref<TargetCounter> subscriber);
    /// Refreshes the subscribed counters.
    void Control();
    void ForceUpdateCounters() { Control(); }

    /// The goal's state in the saved session, and from there back into an entry for `SetInfo`.
    virtual void Serialize(pugi::xml_node element) const = 0;
    virtual void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const = 0;

    Picture miniIconSprite;                  ///< also the icon of its counters
    Ref<TargetCounter> counter;              ///< template
    Ref<CollectionFlight> collectionEffect;  ///< template; without one, items count at once
    Ref<TargetCounter> _counter;             ///< the one that `GetCurrentCounters` made

protected:
    /// An event on which the counters refresh by themselves, if there is one.
    virtual Event<>* GetControlEvent() { return nullptr; }
    /// The amount that the entry asks for, as a preview shows it. By default its "count".
    virtual std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const;

    Ref<TargetCounter> NewCounter();

    /// Flies the content's icon to the goal's counter, calls `count` when it arrives, and refreshes the counters.
    /// With no flight or no counter that happens at once.
    void Collect(ISlotContent& content, std::function<void()> count);
    /// For a goal that changes something about the flight before it plays it: makes one, puts it on the
    /// content with its icon, and aims it. Absent, with the item already counted, when there is to be no flight.
    Ref<CollectionFlight> PrepareFlight(ISlotContent& content, Ref<TargetCounter> to, std::function<void()> count);
    /// A flight at the content: from its pool for the two everyday kinds, else made from `collectionEffect`.
    virtual Ref<CollectionFlight> TakeFlight(const ISlotContent& content);

    /// The destroy reward of the cell's current content; 0 when it has none or cannot be destroyed.
    static int RewardOf(Slot& slot);

    Ref<ContentSound> sound;

private:
    Counters counters;
    Event<>* control = nullptr;
};

/// Which way a deep level's window travels: Down starts at the top of the board.
enum class DeepLevelDirection { Down = 0, Up = 1 };

/// A goal that leads the window of a deep level.
class IDeepLevelGoal {
public:
    virtual ~IDeepLevelGoal() = default;

    virtual DeepLevelDirection GetDirection() const = 0;
    /// The rows by which the window should move now, positive upward.
    virtual int ChangeDeepIndex() = 0;
};
