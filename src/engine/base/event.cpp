/*
 * Edits the listener list behind every event by copy-on-write. A raise holds its own pointer to
 * the list, so changes made meanwhile go to a fresh copy.
 */
#include "engine/base/event.h"

#include <algorithm>

void EventBase::Remove(ListenerId id) {
    std::erase_if(Editable(), [&](const auto& listener) { return listener->id == id; });
}

void EventBase::Remove(const Object& owner) {
    std::erase_if(Editable(), [&](const auto& listener) { return listener->owner == &owner; });
}

void EventBase::RemoveMethod(const Object& owner, MethodKey method) {
    std::erase_if(Editable(),
                  [&](const auto& listener) { return listener->owner == &owner && listener->method == method; });
}

bool EventBase::HasListeners() const {
    return listeners && std::ranges::any_of(*listeners, [](const auto& listener) { return !listener->IsGone(); });
}

// Assigns only the base part of the listener, so the callback set by `Wrap` survives. Listeners
// with dead owners are swept out here.
ListenerId EventBase::Append(std::shared_ptr<Listener> listener, const Object* owner, MethodKey method) {
    static long issued = 0;
    const ListenerId id{++issued};
    *listener = {id, owner, owner != nullptr, method};

    Listeners& list = Editable();
    std::erase_if(list, [](const auto& earlier) { return earlier->IsGone(); });
    list.push_back(std::move(listener));
    return id;
}

EventBase::Listeners& EventBase::Editable() {
    // The count is 0 without a list and above 1 during a raise.
    if (listeners.use_count() != 1) listeners = std::make_shared<Listeners>(listeners ? *listeners : Listeners{});
    return *listeners;
}
