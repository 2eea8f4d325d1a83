/*
 * Raises events whose listeners add, remove or destroy one another during the call. A raise works
 * on the listeners present at its start: removing one does not take it out of a raise under way,
 * but the death of its owner does.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

namespace {

struct Tally final : Object {
    int sum = 0;

    void Add(int amount) { sum += amount; }
    void Count() { sum += 100; }
};

}  // namespace

TEST(Event, ARaiseCallsThoseThatWereThereWhenItBegan) {
    Event<> event;
    std::string calls;
    ListenerId first{};
    ListenerId second{};
    // The first raise calls "a", which removes both listeners, adds "c" and raises again. The
    // nested raise finds only "c", which clears the event. The outer raise then still calls "b"
    // but not "c", and the second raise finds nobody.
    first = event.Add([&] {
        calls += 'a';
        event.Remove(first);
        event.Remove(second);
        event.Add([&] {
            calls += 'c';
            event.Clear();
        });
        event();
    });
    second = event.Add([&] { calls += 'b'; });

    event();
    event();
    EXPECT_EQ(calls, "acb");
}

TEST(Event, MethodsMayBeAddedTwiceAndAreRemovedByName) {
    Event<int> event;
    Tally one;
    Tally other;
    event.Add(one, &Tally::Add);
    event.Add(one, &Tally::Add);
    event.Add(one, &Tally::Count);
    event.Add(other, &Tally::Add);
    event(3);
    EXPECT_EQ(one.sum, 106);

    // One call removes both entries of the same method, so only Count adds its 100; had one
    // stayed, the sum would be 209.
    event.Remove(one, &Tally::Add);
    event(3);
    EXPECT_EQ(one.sum, 206);
    EXPECT_EQ(other.sum, 6);
}

TEST(Event, DropsAListenerWhoseOwnerIsGoneEvenInMidRaise) {
    Event<> event;
    auto owner = Pin<Tally>::Make();
    bool called = false;
    const ListenerId killer = event.Add([&] { owner = {}; });
    event.Add(*owner, [&] { called = true; });
    event();
    event.Remove(killer);
    EXPECT_FALSE(called);
    // With the killer removed by hand, the listener of the dead owner must not count any more.
    EXPECT_FALSE(event.HasListeners());
}
