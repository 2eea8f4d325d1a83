#pragma once

/// Counts the sessions built so far, so that `PerLevel` values can tell that theirs is over.
class LevelEpoch {
public:
    static unsigned Current() { return count; }
    static void Advance() { ++count; }

private:
    inline static unsigned count = 0;
};

/// State that all contents of a kind share, and that must not leak into the next level. It is back at its initial
/// value whenever a new session is built:
///
///     inline static PerLevel<bool> crushed;
///     *crushed = true;
template <class T>
class PerLevel {
public:
    explicit PerLevel(T initial = {}) : initial(initial), value(initial) {}

    T& operator*() {
        if (epoch != LevelEpoch::Current()) {
            epoch = LevelEpoch::Current();
            value = initial;
        }
        return value;
    }
    T* operator->() { return &**this; }

private:
    const T initial;
    T value;
    unsigned epoch = 0;
};
