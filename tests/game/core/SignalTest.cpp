/*
 * Tests Signal's dispatch order, its payload handling, and how add, remove and removeAll behave
 * when called during a dispatch that is running. Listeners wrap lambdas, free functions or methods
 * bound to a shared object. Recorder appends one letter per call, so the order of calls can be
 * checked as a single string.
 */
#include "game/core/Signal.h"

#include <gtest/gtest.h>

#include <string>

namespace maid {
namespace {

// Records which listeners ran, in order.
struct Recorder {
    std::string calls;
    // Each listener it makes appends the given letter and captures this, so the Recorder has to
    // outlive every dispatch that can reach it.
    Listener named(char name)
    {
        return Listener([this, name](const Dynamic&) { calls += name; });
    }
};

// Counts calls to its method, which tests bind as a listener.
struct Target {
    int count = 0;
    void onSignal(const Dynamic&) { ++count; }
};

TEST(Signal, DispatchCallsListenersInOrderWithThePayload)
{
    Signal signal;
    std::vector<Dynamic> seen;
    signal.add(Listener([&](const Dynamic& d) { seen.push_back(d); }));
    signal.add(Listener([&](const Dynamic& d) { seen.push_back(d); }));
    signal.dispatch(Dynamic(7));
    // A dispatch with no argument gives each listener a null payload.
    signal.dispatch();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], Dynamic(7));
    EXPECT_EQ(seen[1], Dynamic(7));
    EXPECT_TRUE(seen[2].isNull());
    EXPECT_TRUE(seen[3].isNull());
}

TEST(Signal, ListenerRemovingItselfMakesTheNextOneSkippedOnce)
{
    Signal signal;
    Recorder recorder;
    // a is declared before it is assigned, so the lambda can capture it by reference and remove
    // itself.
    Listener a;
    a = Listener([&](const Dynamic&) {
        recorder.calls += 'A';
        signal.remove(a);
    });
    signal.add(a);
    signal.add(recorder.named('B'));
    signal.add(recorder.named('C'));
    // A removes itself, so in this dispatch B is skipped and C runs. The next dispatch runs B and
    // C, which gives "AC|BC".
    signal.dispatch();
    recorder.calls += '|';
    signal.dispatch();
    EXPECT_EQ(recorder.calls, "AC|BC");
}

// D, added by A during the dispatch, runs in that same dispatch after B, giving "ABD".
TEST(Signal, ListenerAddedDuringDispatchIsCalledInIt)
{
    Signal signal;
    Recorder recorder;
    signal.add(Listener([&](const Dynamic&) {
        recorder.calls += 'A';
        signal.add(recorder.named('D'));
    }));
    signal.add(recorder.named('B'));
    signal.dispatch();
    EXPECT_EQ(recorder.calls, "ABD");
}

// removeAll inside a listener stops the dispatch, so B never runs and no listeners remain.
TEST(Signal, RemoveAllDuringDispatchEndsIt)
{
    Signal signal;
    Recorder recorder;
    signal.add(Listener([&](const Dynamic&) {
        recorder.calls += 'A';
        signal.removeAll();
    }));
    signal.add(recorder.named('B'));
    signal.dispatch();
    EXPECT_EQ(recorder.calls, "A");
    EXPECT_EQ(signal.listenerCount(), 0u);
}

// The exception reaches the caller, and B, added after the throwing listener, does not run.
TEST(Signal, ErrorFromListenerEndsDispatchAndReachesTheCaller)
{
    Signal signal;
    Recorder recorder;
    signal.add(Listener([](const Dynamic&) { throw std::runtime_error("boom"); }));
    signal.add(recorder.named('B'));
    EXPECT_THROW(signal.dispatch(), std::runtime_error);
    EXPECT_EQ(recorder.calls, "");
}

// Two equal bound listeners are added. Removing a binding to another object, or a lambda that was
// never added, changes nothing. One matching remove takes off only one copy, so one call and one
// listener remain.
TEST(Signal, RemoveFindsMethodBoundSeparatelyAndTakesFrontMostOnly)
{
    auto target = std::make_shared<Target>();
    auto other = std::make_shared<Target>();
    Signal signal;
    signal.add(Listener::method(target, &Target::onSignal));
    signal.add(Listener::method(target, &Target::onSignal));
    signal.remove(Listener::method(other, &Target::onSignal)); // another object: not equal
    signal.remove(Listener([](const Dynamic&) {})); // never added
    signal.remove(Listener::method(target, &Target::onSignal));
    signal.dispatch();
    EXPECT_EQ(target->count, 1);
    EXPECT_EQ(signal.listenerCount(), 1u);
}

// A global counter shared by the free function and the lambda below.
int freeCalls = 0;
void countFreeCall(const Dynamic&) { ++freeCalls; }

TEST(Signal, RemoveFindsTheSameFreeFunctionButNotAnotherLambda)
{
    Signal signal;
    auto lambda = [](const Dynamic&) { ++freeCalls; };
    signal.add(Listener(&countFreeCall));
    signal.add(Listener(lambda));
    // A Listener made again from the same lambda does not match the one added, so this remove does
    // nothing. The free function pointer does match, so only the lambda is left to run.
    signal.remove(Listener(lambda)); // a second value of a lambda is another function value
    signal.remove(Listener(&countFreeCall));
    freeCalls = 0;
    signal.dispatch();
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(signal.listenerCount(), 1u);
}

// The inner dispatch runs the whole list, A then B, before the outer one goes on to B, giving
// "AABB".
TEST(Signal, NestedDispatchWalksTheWholeListThenOuterContinues)
{
    Signal signal;
    Recorder recorder;
    bool nested = false;
    signal.add(Listener([&](const Dynamic&) {
        recorder.calls += 'A';
        if (!nested) {
            nested = true;
            signal.dispatch();
        }
    }));
    signal.add(recorder.named('B'));
    signal.dispatch();
    EXPECT_EQ(recorder.calls, "AABB"); // outer A, inner A and B, outer B
}

TEST(Signal, DispatchFunctionDispatchesItsArgument)
{
    Signal signal;
    Dynamic seen;
    signal.add(Listener([&](const Dynamic& d) { seen = d; }));
    // dispatchFunction returns a callable that dispatches whatever value it is given.
    signal.dispatchFunction()(Dynamic("click"));
    EXPECT_EQ(seen, Dynamic("click"));
}

} // namespace
} // namespace maid
