#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"

/// Names one subscription, for removing a listener that is not a method.
enum class ListenerId : long { None = 0 };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    void Remove(ListenerId id);

    /// Removes all the listeners of that owner.
    void Remove(const Object& owner);

    /// Removes that method of that owner, however often it was added.
    template <class Class, class Method>
    void Remove(const Object& owner, Method Class::* method) {
        RemoveMethod(owner, KeyOf(method));
    }

    void Clear() { listeners.reset(); }
    bool HasListeners() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        ListenerId id = ListenerId::None;
        Ref<const Object> owner;
        bool hasOwner = false;
        MethodKey method{};

        bool IsGone() const { return hasOwner && !owner; }
    };
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    ListenerId Append(std::shared_ptr<Listener> listener, const Object* owner, MethodKey method);

    /// Copied before a change whenever a raise is walking it.
    std::shared_ptr<Listeners> listeners;

private:
    void RemoveMethod(const Object& owner, MethodKey method);
    Listeners& Editable();
};

/// A list of listeners. A raise calls those that were there when it began, in the order in which they were added, so
/// a listener may add, remove, clear and raise. A listener whose owner is gone is dropped.
template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;

    /// The method may leave out the event's arguments.
    template <class Owner, class Class, class Method>
    ListenerId Add(Owner& owner, Method Class::* method) {
        auto call = [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method Class::*, Owner&, Args...>) {
                (owner.*method)(args...);
            } else {
                (owner.*method)();
            }
        };
        return Append(Wrap(call), &owner, KeyOf(method));
    }

    ListenerId Add(const Object& owner, Callback callback) { return Append(Wrap(std::move(callback)), &owner, {}); }

    /// With no owner, the listener stays until it is removed.
    ListenerId Add(Callback callback) { return Append(Wrap(std::move(callback)), nullptr, {}); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot)
            if (!listener->IsGone()) static_cast<const Typed&>(*listener).callback(args...);
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Typed : Listener {
        Callback callback;
    };

    static std::shared_ptr<Listener> Wrap(Callback callback) {
        auto listener = std::make_shared<Typed>();
        listener->callback = std::move(callback);
        return listener;
    }
};
