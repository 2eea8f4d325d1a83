#pragma once

#include <optional>
#include <utility>

class PerRunBase {
public:
    /// Drops every value, the latest made first. The application does this as it ends.
    static void ResetAll();

protected:
    ~PerRunBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;

    PerRunBase* earlier = nullptr;
};

/// A static variable that starts afresh with each `Application`, so that the game can be run many times in one
/// process: `static inline PerRun<int, -1> lastLevel;`. It is made at its first use. A static `Ref` needs none.
template <class T, auto... initial>
class PerRun final : PerRunBase {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;
    ~PerRun() = default;

    T& operator*() {
        if (!value) {
            value.emplace(initial...);
            Enlist();
        }
        return *value;
    }

    /// Reaches through to the target when the value is itself a pointer.
    decltype(auto) operator->() {
        if constexpr (requires { typename T::element_type; }) {
            return **this;
        } else {
            return &**this;
        }
    }

    operator T&() { return **this; }

    PerRun& operator=(T next) {
        **this = std::move(next);
        return *this;
    }

private:
    void Reset() override { value.reset(); }

    std::optional<T> value;
};
