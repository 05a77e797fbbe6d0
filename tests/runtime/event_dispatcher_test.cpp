/*
 * Checks how events reach their listeners: the order of calls, the identity of a listener, changes
 * made during a dispatch, bubbling, cancelling, errors and lifetimes. Listeners are registered
 * under a type and an owner address, and the owner is also the key for removing them, which is why
 * many tests use a plain int as owner. Handlers write to a log or a counter that is compared after
 * dispatch() returns. One test installs dispatch hooks of its own in place of a context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/event_dispatcher.h"
#include "runtime/trace.h"
#include "support/runtime_fixture.h"

namespace {

using testing_support::RuntimeFixture;

// Writes into a log it does not own, so the log must outlive it. The two handlers leave different
// marks ("b:x" and "b-other:x"), which shows which one of the same owner was called.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void onEvent(rt::Event& event) { log->push_back(name + ":" + event.type()); }
    void onOther(rt::Event& event) { log->push_back(name + "-other:" + event.type()); }
};

class EventDispatcherTest : public RuntimeFixture {};

TEST_F(EventDispatcherTest, CallsInRegistrationOrderAndKeepsOneOfEachIdentity) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    auto target = std::make_shared<rt::EventDispatcher>();
    // b goes first so that the expected log differs from alphabetical order and can only come from
    // the order of registration.
    target->listen("x", &b, &Recorder::onEvent);
    target->listen("x", &a, &Recorder::onEvent);
    target->listen("x", &b, &Recorder::onEvent);  // same owner and handler: kept once
    target->listen("x", &b, &Recorder::onOther);  // same owner, other handler: a second one
    rt::Event event("x");
    target->dispatch(event);
    EXPECT_EQ(log, (std::vector<std::string>{"b:x", "a:x", "b-other:x"}));
}

TEST_F(EventDispatcherTest, RemovingAnAbsentListenerDoesNothing) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    auto target = std::make_shared<rt::EventDispatcher>();
    // Nothing is registered at all at this point; the later call with "y" covers the other case, a
    // listener that exists but under another type.
    target->unlisten("x", &a, &Recorder::onEvent);
    target->listen("x", &a, &Recorder::onEvent);
    target->unlisten("y", &a, &Recorder::onEvent);
    EXPECT_TRUE(target->isListening("x", &a, &Recorder::onEvent));
    target->unlisten("x", &a, &Recorder::onEvent);
    EXPECT_FALSE(target->hasListener("x"));
}

// Removing a later listener during a dispatch skips it; one added during a dispatch waits.
TEST_F(EventDispatcherTest, ChangesDuringADispatchTakeEffectAsTheyShould) {
    auto target = std::make_shared<rt::EventDispatcher>();
    std::vector<std::string> log;
    struct Owner {
        rt::EventDispatcher* target;
        std::vector<std::string>* log;
        void first(rt::Event&) {
            log->push_back("first");
            // second is still waiting for its turn in the running dispatch, so it must be dropped
            // from it, while third must not join it. In the next dispatch first runs again and
            // registers third once more; being the same owner and handler it is kept once, so
            // "third" is logged a single time.
            target->unlisten("x", this, &Owner::second);
            target->listen("x", this, &Owner::third);
        }
        void second(rt::Event&) { log->push_back("second"); }
        void third(rt::Event&) { log->push_back("third"); }
    } owner{target.get(), &log};
    target->listen("x", &owner, &Owner::first);
    target->listen("x", &owner, &Owner::second);
    rt::Event event("x");
    target->dispatch(event);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    rt::Event again("x");
    target->dispatch(again);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "third"}));
}

TEST_F(EventDispatcherTest, AThrowingListenerIsReportedAndTheRestStillRun) {
    auto target = std::make_shared<rt::EventDispatcher>();
    int after = 0;
    int owner = 0;
    // The throwing listener is registered first, so the second one runs only if dispatch() catches
    // the exception and goes on. Two lambdas under one owner count as two listeners.
    target->listen("x", &owner, [](rt::Event&) { throw std::runtime_error("boom"); });
    target->listen("x", &owner, [&](rt::Event&) { ++after; });
    rt::Event event("x");
    target->dispatch(event);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(context().trace().errors(), 1);
    EXPECT_EQ(takeTrace(), (std::vector<std::string>{"error uncaught boom"}));
}

TEST_F(EventDispatcherTest, UnlistenAllRemovesEveryHandlerOfTheOwner) {
    auto target = std::make_shared<rt::EventDispatcher>();
    int mine = 0, theirs = 0, calls = 0;
    target->listen("x", &mine, [&](rt::Event&) { ++calls; });
    target->listen("y", &mine, [&](rt::Event&) { ++calls; });
    // Counts ten where the others count one, so the total tells who was called: 10 means only this
    // one, 11 or 12 that a handler of mine was left.
    target->listen("x", &theirs, [&](rt::Event&) { calls += 10; });
    target->unlistenAll(&mine);
    rt::Event x("x"), y("y");
    target->dispatch(x);
    target->dispatch(y);
    EXPECT_EQ(calls, 10);
}

TEST_F(EventDispatcherTest, BubblesUpTheParentsWithPhasesAndStops) {
    auto outer = std::make_shared<rt::Container>("outer");
    auto inner = std::make_shared<rt::Container>("inner");
    outer->addChild(inner);
    auto leaf = std::make_shared<rt::Zone>(rt::Rect{0, 0, 10, 10}, "leaf");
    inner->addChild(leaf);
    std::vector<std::string> log;
    int owner = 0;
    // The casts give the braced list a single element type; without them its type could not be
    // deduced from a mix of zone and container pointers.
    for (rt::DisplayObject* node :
         {static_cast<rt::DisplayObject*>(leaf.get()), static_cast<rt::DisplayObject*>(inner.get()),
          static_cast<rt::DisplayObject*>(outer.get())}) {
        node->listen("b", &owner, [&log, node](rt::Event& event) {
            // The digit is the phase as a number: 2 on the node that dispatches, 3 on the parents
            // the event climbs through.
            log.push_back(node->name() + std::to_string(static_cast<int>(event.eventPhase())));
            // Cancelable serves here as the switch between the two runs: the first event passes
            // inner and reaches outer, the second stops at inner. inner has logged by then, so its
            // entry is still there.
            if (node->name() == "inner" && event.cancelable()) event.stopPropagation();
        });
    }
    rt::Event bubbling("b", true, false);
    leaf->dispatch(bubbling);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf2", "inner3", "outer3"}));
    log.clear();
    rt::Event stopped("b", true, true);
    leaf->dispatch(stopped);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf2", "inner3"}));
}

TEST_F(EventDispatcherTest, PreventDefaultOnlyCountsForCancelableEvents) {
    auto target = std::make_shared<rt::EventDispatcher>();
    int owner = 0;
    target->listen("x", &owner, [](rt::Event& event) { event.preventDefault(); });
    rt::Event plain("x");
    // dispatch() returns false only when the default was prevented, and a plain event ignores that
    // request.
    EXPECT_TRUE(target->dispatch(plain));
    rt::Event cancelable("x", false, true);
    EXPECT_FALSE(target->dispatch(cancelable));
}

// A node taken off its parent inside its own handler must outlive the handler.
TEST_F(EventDispatcherTest, ANodeRemovedInsideItsOwnHandlerStaysAliveUntilItReturns) {
    auto parent = std::make_shared<rt::Container>("parent");
    std::weak_ptr<rt::DisplayObject> watch;
    {
        // The block ends the local reference, leaving the parent as the only owner; otherwise
        // removing the node could not destroy it.
        auto child = std::make_shared<rt::Zone>(rt::Rect{0, 0, 1, 1}, "child");
        watch = child;
        parent->addChild(child);
    }
    std::string seen;
    int owner = 0;
    watch.lock()->listen("x", &owner, [&](rt::Event& event) {
        auto* self = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
        self->removeFromParent();
        seen = self->name();  // still a live object here
    });
    rt::Event event("x", true, false);
    watch.lock()->dispatch(event);
    EXPECT_EQ(seen, "child");
    // The event is still in scope here, so it must not keep its target alive either.
    EXPECT_TRUE(watch.expired());
}

TEST_F(EventDispatcherTest, ListenersOfADestroyedOwnerAreNotCalled) {
    auto target = std::make_shared<rt::EventDispatcher>();
    struct Owner : rt::EventDispatcher {
        // Points to a counter outside the owner, which can therefore still be read once the owner
        // is gone.
        int* calls;
        explicit Owner(int* c) : calls(c) {}
        void on(rt::Event&) { ++*calls; }
    };
    int calls = 0;
    auto owner = std::make_shared<Owner>(&calls);
    target->listen("x", owner.get(), &Owner::on);
    // Drops the only reference without an unlisten() call, so the target still had the listener
    // registered up to this point.
    owner.reset();
    rt::Event event("x");
    target->dispatch(event);
    EXPECT_EQ(calls, 0);
}

// Without a context: hooks of the test's own take the traced events and the errors.
TEST(EventDispatcherHooksTest, TracedEventsAndUncaughtErrorsGoWhereTheHooksSay) {
    std::ostringstream lines;
    rt::Trace trace;
    trace.setOutput(&lines);
    // The hooks point at the local trace, so the previous ones must be put back before the test
    // ends, or later dispatches would use a dead object.
    rt::DispatchHooks previous = rt::EventDispatcher::installHooks({nullptr, &trace});
    struct Traced : rt::Event {
        Traced() : rt::Event("Traced") {}
        // An event is written to the trace only if it asks for it; the line "event Traced" comes
        // before the error, so it is written before the listeners run.
        bool traced() const override { return true; }
    };
    auto target = std::make_shared<rt::EventDispatcher>();
    int owner = 0, after = 0;
    target->listen("Traced", &owner, [](rt::Event&) { throw std::runtime_error("boom"); });
    target->listen("Traced", &owner, [&](rt::Event&) { ++after; });
    Traced event;
    target->dispatch(event);
    rt::EventDispatcher::installHooks(previous);
    EXPECT_EQ(lines.str(), "event Traced\nerror uncaught boom\n");
    EXPECT_EQ(after, 1);
    EXPECT_EQ(trace.errors(), 1);
}

TEST_F(EventDispatcherTest, TextForm) {
    // Never dispatched, so its phase is still 0.
    rt::Event event("change", true, false);
    EXPECT_EQ(event.toString(),
              "[Event type=\"change\" bubbles=true cancelable=false eventPhase=0]");
}

}  // namespace
