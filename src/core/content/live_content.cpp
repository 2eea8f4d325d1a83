/*
 * Keeps the list of live objects and answers queries by kind from cached sublists. `Add` gives
 * each entry a rising serial, and `OfKind` casts just the entries that came after the last serial
 * its kind has seen, which relies on the list staying sorted by serial. `Kill` shortens the main
 * list at once, while a sublist may keep dead members until newcomers cause its next refresh.
 */
#include "core/content/live_content.h"

#include <algorithm>

#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"

namespace Velmora::GameCore {

/// The list of live objects, and for each kind that was ever asked for, its share of that list.
struct ILiveContent::Roll {
    struct Entry {
        Ref<ILiveContent> object;
        long serial;
    };

    struct Kind {
        /// Replaced rather than changed while a query walks it, since a condition may emit, kill and query.
        std::shared_ptr<std::vector<Member>> members = std::make_shared<std::vector<Member>>();
        long lastSerial = 0;
    };

    static Roll& Current() {
        static PerRun<Roll> roll;
        return *roll;
    }

    std::vector<Entry> entries;
    long lastSerial = 0;
    OrderedMap<Cast, Kind> kinds;
};

void ILiveContent::Add(ILiveContent& object) {
    object.Initialize();
    // `Initialize` may have killed the object; listing it now would undo the removal that `Kill`
    // has already done.
    if (object.killed) return;
    Roll& roll = Roll::Current();
    roll.entries.push_back({object, ++roll.lastSerial});
}

void ILiveContent::Kill() {
    // The flag is set before `OnKill` runs, so a nested call from there returns here.
    if (std::exchange(killed, true)) return;
    std::erase_if(Roll::Current().entries, [this](const auto& entry) { return !entry.object || entry.object == this; });
    OnKill();
    Owner().Destroy();
}

void ILiveContent::KillEverything() {
    // `all()` returns a separate vector, so each `Kill` can shrink the main list during this loop.
    for (const auto& object : all())
        if (object) object->Kill();
    Roll::Current().entries.clear();
    Roll::Current().kinds.clear();
}

bool ILiveContent::EqualContent(const Ref<ILiveContent>& other) const {
    if (!other) return false;
    if (other == this) return true;
    if (original && other->original) return original == other->original;
    return other->original == &Owner() || original == &other->Owner();
}

std::shared_ptr<const std::vector<ILiveContent::Member>> ILiveContent::OfKind(Cast cast) {
    Roll& roll = Roll::Current();
    Roll::Kind& kind = roll.kinds[cast];
    if (kind.lastSerial == roll.lastSerial) return kind.members;

    // A count above 1 means that a walk still holds this vector, and changing it in place would
    // invalidate that walk's iterators.
    if (kind.members.use_count() > 1) kind.members = std::make_shared<std::vector<Member>>(*kind.members);
    std::erase_if(*kind.members, [](const Member& member) { return !member.object || member.object->killed; });
    // Finds the first entry not yet tried: with serials 3, 5 and 8 and a last serial of 5, it
    // starts at 8.
    auto newcomer = std::ranges::upper_bound(roll.entries, kind.lastSerial, {}, &Roll::Entry::serial);
    for (; newcomer != roll.entries.end(); ++newcomer) {
        if (!newcomer->object) continue;
        if (void* asKind = cast(*newcomer->object)) kind.members->push_back({newcomer->object, asKind});
    }
    kind.lastSerial = roll.lastSerial;
    return kind.members;
}

}  // namespace Velmora::GameCore
