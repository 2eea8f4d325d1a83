#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

struct RunningRoutine;

/// A routine that was started. Await it to go on in the frame in which it ends, by whatever cause.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// Ends the routine at once; one that is in the middle of a step runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    std::shared_ptr<RunningRoutine> run;
};

/// What a suspended routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition, Routine };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
    RoutineHandle routine;

    /// What the routine yielded, for whoever steps it by hand.
    std::any value;
};

[[nodiscard]] Wait NextFrame();

/// After the late updates of this frame, or of the next when already there.
[[nodiscard]] Wait EndOfFrame();

/// Game time, which follows the time scale. Even 0 s costs a frame.
[[nodiscard]] Wait Seconds(float seconds);

/// Unscaled time, which also passes while the game stands still.
[[nodiscard]] Wait RealSeconds(float seconds);

/// Tested at once, at no cost when it already holds, and then once a frame.
[[nodiscard]] Wait Until(std::function<bool()> condition);
[[nodiscard]] Wait While(std::function<bool()> condition);

/// A piece of work that spans frames. Calling a routine function only prepares it; it runs when it is
///  - started, with `Component::StartRoutine` or `StartTask`;
///  - awaited, `co_await Other()`, as a part of the awaiting routine, through which its waits and values pass;
///  - or stepped by hand, `while (other.Step()) co_await other.Current();`.
///
/// `co_yield value` hands a value to whoever steps the routine, and costs a frame.
///
/// A routine pins the object whose method it is and every object that it is given by reference. Everything else it
/// takes by value, since its caller's temporaries are gone by the time it runs.
class [[nodiscard]] Routine {  // NOLINT(cppcoreguidelines-special-member-functions): operator=(Routine) moves
public:
    class Promise;

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame); }

    /// Runs to the next wait, whether or not the current one is over. False at the end; throws what the routine threw.
    bool Step();

    /// The wait at which the last step stopped.
    const Wait& Current() const;

    /// The value at which the last step stopped, when it is a `T`.
    template <class T>
    std::optional<T> Yielded() const {
        const T* value = std::any_cast<T>(&Current().value);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

private:
    explicit Routine(std::coroutine_handle<Promise> coroutine) : frame(coroutine) {}

    std::coroutine_handle<Promise> frame;
};

/// Starts a routine that belongs to the application, and so outlives every scene.
RoutineHandle StartTask(Routine routine);

// The rest of this file is what the compiler needs to make a function a routine.

class Routine::Promise {
public:
    /// Suspends unless the wait is already over, and rethrows what an awaited routine threw.
    struct Suspension {
        Promise& promise;
        bool isOver;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const {
            if (promise.failure) promise.Rethrow();
        }
    };

    template <class... Arguments>
    explicit Promise(Arguments&... arguments) : Promise() {
        (Keep(arguments), ...);
    }
    Promise();
    ~Promise();

    Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Suspension await_transform(Wait next);
    Suspension await_transform(RoutineHandle other);
    Suspension await_transform(Routine next);

    template <class T>
    Suspension yield_value(T value) {
        static_assert(!std::is_same_v<T, Wait> && !std::is_same_v<T, Routine>, "Waits are awaited, not yielded");
        return await_transform(Wait{.value = std::move(value)});
    }

private:
    friend class Routine;

    template <class T>
    void Keep(T& argument) {
        if constexpr (std::is_base_of_v<Object, T>) {
            KeepObject(&argument);
        } else if constexpr (requires { argument.weak_from_this(); }) {
            shares.push_back(argument.weak_from_this().lock());
        } else if constexpr (std::is_polymorphic_v<T>) {
            KeepObject(dynamic_cast<const Object*>(&argument));
        }
    }
    void KeepObject(const Object* object);
    [[noreturn]] void Rethrow();

    std::vector<Pin<const Object>> pins;
    std::vector<std::shared_ptr<const void>> shares;
    Wait wait;
    Routine inner;
    std::exception_ptr failure;
};

namespace detail {

template <class Parameter, class T = std::remove_cvref_t<Parameter>>
constexpr bool mayBeTemporary = std::is_same_v<T, std::string_view> || std::is_rvalue_reference_v<Parameter> ||
                                (std::is_reference_v<Parameter> &&
                                 std::is_const_v<std::remove_reference_t<Parameter>> && !std::is_polymorphic_v<T>);

/// A first parameter may be the object of a const method, which looks like any other const reference.
template <class Parameter, class T = std::remove_cvref_t<Parameter>>
constexpr bool firstMayBeTemporary =
    (requires { &T::operator(); } && std::is_reference_v<Parameter> && !std::is_empty_v<T>) ||
    (mayBeTemporary<Parameter> && (requires { typename T::value_type; } || requires { typename T::element_type; }));

}  // namespace detail

template <>
struct std::coroutine_traits<Routine> {
    using promise_type = Routine::Promise;
};

template <class First, class... Others>
struct std::coroutine_traits<Routine, First, Others...> {
    static_assert(!detail::firstMayBeTemporary<First> && (!detail::mayBeTemporary<Others> && ...),
                  "A routine outlives the call that makes it: take values, not views, const references or captures");
    using promise_type = Routine::Promise;
};
