#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

class Object;

template <class T>
class Pin;

namespace detail {

/// What an object shares with its handles. It outlives the object for as long as any handle does.
struct Lifeline {
    Object* object = nullptr;
    int handles = 1;  // the object itself counts as one
    int pins = 0;
    bool alive = true;
    bool ownedByPins = false;
};

void Free(Lifeline* line);
void FreeObject(Lifeline& line);
[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

inline Lifeline* Retain(Lifeline* line) {
    if (line) ++line->handles;
    return line;
}

inline void Release(Lifeline* line) {
    if (line && --line->handles == 0) Free(line);
}

template <class T>
Lifeline* LifelineOf(T* target);

}  // namespace detail

/// Anything that can die while others still know of it: scene objects, components, and any plain class that wants to
/// be the target of a `Ref` or the owner of a listener.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destroyed. Only code that holds a `Pin` can see that.
    bool IsAlive() const { return lifeline->alive; }

    /// How many objects exist in this process, and how many lifelines, which outlive their objects while handles
    /// remain: two figures that should not climb while the game plays on. For measuring leaks.
    static long LiveObjects();
    static long LiveLifelines();

protected:
    Object();

    /// Makes every `Ref` to this object absent.
    void Expire() { lifeline->alive = false; }

private:
    template <class T>
    friend detail::Lifeline* detail::LifelineOf(T* target);

    detail::Lifeline* lifeline;
};

template <class T>
detail::Lifeline* detail::LifelineOf(T* target) {
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(target)->lifeline;
    } else {
        return dynamic_cast<const Object&>(*target).lifeline;  // a capability interface
    }
}

/// A weak handle: it tests false once its object is destroyed, and using it then throws.
///
/// `T` is an `Object` or a capability interface of one, and may be incomplete where the handle is only stored.
/// A plain pointer or reference is good until the end of the frame; whatever is kept for longer is a `Ref`.
template <class T>
class Ref {  // NOLINT(cppcoreguidelines-special-member-functions): operator=(Ref) copies and moves
public:
    using element_type = T;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, detail::LifelineOf(object)) {}
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : Ref(other.target, other.line) {}
    Ref(Ref&& other) noexcept : target(std::exchange(other.target, {})), line(std::exchange(other.line, {})) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get(), other.line) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Pin<U>& pin) : Ref(pin.ref) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(line, other.line);
        return *this;
    }

    ~Ref() { detail::Release(line); }

    /// Null when absent.
    T* Get() const { return line && line->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get()) detail::ThrowAbsent(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same object as a derived class or a capability; absent when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()), line);
    }

    template <class U>
    bool Is() const {
        return dynamic_cast<const U*>(Get()) != nullptr;
    }

    /// Handles are equal when they lead to the same object, or when both are absent.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return (Get() ? line : nullptr) == (other.Get() ? other.line : nullptr);
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Pin;

    Ref(T* object, detail::Lifeline* lifeline) : target(object), line(object ? detail::Retain(lifeline) : nullptr) {}

    T* target = nullptr;
    detail::Lifeline* line = nullptr;
};

/// A strong handle: the object may still be destroyed, but its fields and its last position stay readable.
/// Keep one in a routine's frame, never in a cycle.
template <class T>
class Pin {  // NOLINT(cppcoreguidelines-special-member-functions): operator=(Pin) copies and moves
public:
    using element_type = T;

    constexpr Pin() = default;
    constexpr Pin(std::nullptr_t) {}
    Pin(T* object) : ref(object) { Hold(); }
    Pin(T& object) : Pin(&object) {}
    Pin(const Pin& other) : ref(other.ref) { Hold(); }
    Pin(Pin&& other) noexcept = default;

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Pin(const Ref<U>& other) : ref(other) {
        Hold();
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Pin(const Pin<U>& other) : ref(other.Get(), other.ref.line) {
        Hold();
    }

    Pin& operator=(Pin other) noexcept {
        std::swap(ref, other.ref);
        return *this;
    }

    ~Pin() {
        if (ref.line && --ref.line->pins == 0) detail::FreeObject(*ref.line);
    }

    /// A new object that lives for as long as it is pinned.
    template <class... Args>
    static Pin Make(Args&&... args) {
        Pin pin(new T(std::forward<Args>(args)...));
        pin.ref.line->ownedByPins = true;
        return pin;
    }

    /// Null only when nothing is pinned; ask the object itself whether it `IsAlive`.
    T* Get() const { return ref.line && ref.line->object ? ref.target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get()) detail::ThrowAbsent(typeid(T*));
        return *ref.target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Pin& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Pin;

    void Hold() {
        if (ref.line) ++ref.line->pins;
    }

    Ref<T> ref;
};
