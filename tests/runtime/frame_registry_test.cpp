#include "runtime/frame_registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/event_dispatcher.h"

namespace {

// A registry of its own, installed for the test: no runtime context is needed.
class FrameRegistryTest : public ::testing::Test {
  protected:
    FrameRegistryTest() : previous_(rt::EventDispatcher::installHooks({&registry, nullptr})) {}
    ~FrameRegistryTest() override { rt::EventDispatcher::installHooks(previous_); }

    // A listener that logs its name, then does what the test set for it.
    struct Named {
        FrameRegistryTest* test;
        std::string name;
        void onFrame(rt::Event& event) {
            EXPECT_EQ(event.type(), rt::Event::FRAME);
            test->log.push_back(name);
            if (auto it = test->then.find(name); it != test->then.end()) it->second();
        }
    };
    std::shared_ptr<rt::EventDispatcher> target() {
        targets.push_back(std::make_shared<rt::EventDispatcher>());
        return targets.back();
    }
    std::vector<std::string> frame() {
        log.clear();
        registry.broadcast();
        return log;
    }

    rt::FrameRegistry registry;
    std::vector<std::shared_ptr<rt::EventDispatcher>> targets;
    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> then;

  private:
    rt::DispatchHooks previous_;
};

TEST_F(FrameRegistryTest, ChangesDuringAFrameShowInTheNextAndTheCountsAtOnce) {
    auto one = target(), two = target();
    Named a{this, "a"}, b{this, "b"}, c{this, "c"}, d{this, "d"};
    one->listen(rt::Event::FRAME, &a, &Named::onFrame);
    two->listen(rt::Event::FRAME, &b, &Named::onFrame);
    two->listen(rt::Event::FRAME, &c, &Named::onFrame);
    then["a"] = [&] {
        two->unlisten(rt::Event::FRAME, &b, &Named::onFrame);  // later in this frame: skipped
        one->listen(rt::Event::FRAME, &d, &Named::onFrame);    // waits for the next frame
        EXPECT_EQ(registry.size(), 3);
        EXPECT_FALSE(two->isListening(rt::Event::FRAME, &b, &Named::onFrame));
        EXPECT_EQ(two->listenerCount(), 1);
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "c"}));
    then.clear();
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(FrameRegistryTest, AListenerRemovedAndAddedAgainDuringAFrameIsCalledOnceInTheNext) {
    auto one = target();
    Named a{this, "a"}, b{this, "b"};
    one->listen(rt::Event::FRAME, &a, &Named::onFrame);
    one->listen(rt::Event::FRAME, &b, &Named::onFrame);
    then["a"] = [&] {
        one->unlisten(rt::Event::FRAME, &b, &Named::onFrame);
        one->listen(rt::Event::FRAME, &b, &Named::onFrame);
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a"}));
    then.clear();
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(registry.count(one.get()), 2);
}

// One call takes every handler of an owner off a target, per-frame ones included, and leaves
// other owners' alone.
TEST_F(FrameRegistryTest, AllOfAnOwnersListenersGoInOneCall) {
    auto one = target();
    Named a{this, "a"}, b{this, "b"};
    one->listen(rt::Event::FRAME, &a, &Named::onFrame);
    one->listen("poke", &a, &Named::onFrame);
    one->listen(rt::Event::FRAME, &b, &Named::onFrame);
    one->unlistenAll(&a);
    EXPECT_FALSE(one->hasListener("poke"));
    EXPECT_EQ(frame(), (std::vector<std::string>{"b"}));
}

// A target that goes away takes its listeners along, also in the middle of a frame; one that
// drops the last hold on its own target finishes its call first.
TEST_F(FrameRegistryTest, ListenersOfATargetThatGoesAreNotCalled) {
    auto keeper = target();
    std::shared_ptr<rt::EventDispatcher> dropped = std::make_shared<rt::EventDispatcher>();
    std::shared_ptr<rt::EventDispatcher> self = std::make_shared<rt::EventDispatcher>();
    Named a{this, "a"}, b{this, "b"}, s{this, "self"};
    keeper->listen(rt::Event::FRAME, &a, &Named::onFrame);
    self->listen(rt::Event::FRAME, &s, &Named::onFrame);
    dropped->listen(rt::Event::FRAME, &b, &Named::onFrame);
    then["a"] = [&] { dropped.reset(); };
    then["self"] = [&] {
        std::weak_ptr<rt::EventDispatcher> alive = self;
        self.reset();
        EXPECT_FALSE(alive.expired());
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "self"}));
    EXPECT_EQ(registry.size(), 1);
}

TEST(FrameListenersWithoutRegistryTest, AreRefused) {
    rt::DispatchHooks previous = rt::EventDispatcher::installHooks({});
    rt::EventDispatcher target;
    int owner = 0;
    EXPECT_THROW(target.listen(rt::Event::FRAME, &owner, [](rt::Event&) {}), std::logic_error);
    target.listen("other", &owner, [](rt::Event&) {});
    EXPECT_TRUE(target.hasListener("other"));
    EXPECT_FALSE(target.hasListener(rt::Event::FRAME));
    rt::EventDispatcher::installHooks(previous);
}

}  // namespace
