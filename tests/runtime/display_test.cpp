/*
 * Checks the display tree: finding nodes by dotted path, moving them between parents, child
 * indexes, stage events, display order and generated names. Most tests build small trees of
 * containers and zones by hand, and attaching the top one to the fixture's stage is what puts the
 * whole subtree on stage. The order and name tests run without the fixture, since they need no
 * stage. The name counter is shared by all nodes, so the tests that expect exact numbers set it
 * first.
 */
#include "runtime/display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/context.h"
#include "support/runtime_fixture.h"

namespace {

using testing_support::RuntimeFixture;

class DisplayTest : public RuntimeFixture {};

TEST_F(DisplayTest, DottedLookupWalksNamedChildren) {
    addAssets(R"({"symbols": {
        "lang": {"frames": 17, "stop": "all"},
        "btn_setngs": {"children": [{"name": "lang", "symbol": "lang"}]},
        "menu": {"children": [{"name": "btn_setngs", "symbol": "btn_setngs"}]}}})");
    auto menu = rt::Clip::create(context().clips(), "menu");
    EXPECT_NE(menu->find<rt::Clip>("btn_setngs.lang"), nullptr);
    // A path that breaks at its last step or at its first gives null alike; a partial match is not
    // returned.
    EXPECT_EQ(menu->lookup("btn_setngs.missing"), nullptr);
    EXPECT_EQ(menu->lookup("missing.lang"), nullptr);
}

TEST_F(DisplayTest, AddingMovesANodeAndTellsItWhenItReachesTheStage) {
    auto a = std::make_shared<rt::Container>("a");
    auto b = std::make_shared<rt::Container>("b");
    auto node = std::make_shared<rt::Zone>(rt::Rect{0, 0, 1, 1}, "n");
    int added = 0, removed = 0, owner = 0;
    node->listen(rt::Event::ADDED_TO_STAGE, &owner, [&](rt::Event&) { ++added; });
    node->listen(rt::Event::REMOVED_FROM_STAGE, &owner, [&](rt::Event&) { ++removed; });
    a->addChild(node);
    // a is not on the stage yet, so joining it is no arrival; the event comes when a itself is
    // added.
    EXPECT_EQ(added, 0);
    stage().addChild(a);
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(node->onStage());
    // No removeChild() is needed first: addChild() takes the node from its old parent. As b is off
    // the stage, the move counts as leaving it.
    b->addChild(node);  // moves it off the stage
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(node->onStage());
}

TEST_F(DisplayTest, UnnamedNodesGetUniqueNames) {
    auto first = std::make_shared<rt::Container>();
    auto second = std::make_shared<rt::Container>();
    EXPECT_NE(first->name(), second->name());
    // rfind() with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(first->name().rfind("instance", 0), 0u);
}

// While the subtree hears that it arrived or leaves, every node of it answers onStage() as
// the tree stands, and afterwards as it ends.
TEST_F(DisplayTest, TheWholeSubtreeIsOnStageWhileItHearsOfTheChange) {
    auto parent = std::make_shared<rt::Container>("parent");
    auto child = std::make_shared<rt::Zone>(rt::Rect{0, 0, 1, 1}, "child");
    parent->addChild(child);
    std::vector<bool> seen;
    int owner = 0;
    // The listeners sit on the parent but ask the child, so they see whether the state of the
    // whole subtree is set before the parent hears. On removal the child must still answer true,
    // which means the event goes out before the stage is let go.
    for (const char* type : {rt::Event::ADDED_TO_STAGE, rt::Event::REMOVED_FROM_STAGE})
        parent->listen(type, &owner, [&](rt::Event&) { seen.push_back(child->onStage()); });
    stage().addChild(parent);
    EXPECT_EQ(child->stage(), &stage());
    stage().removeChild(parent.get());
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(child->onStage());
    EXPECT_EQ(child->stage(), nullptr);
}

TEST_F(DisplayTest, ChildIndexesFollowEveryAddMoveAndRemoval) {
    auto box = std::make_shared<rt::Container>("box");
    std::vector<std::shared_ptr<rt::Zone>> zones;
    for (const char* name : {"a", "b", "c", "d"}) {
        zones.push_back(std::make_shared<rt::Zone>(rt::Rect{}, name));
        box->addChild(zones.back());
    }
    // Spells the children from bottom to top and, on each call, checks that childIndex() is the
    // inverse of childAt(), so an index left stale by a move shows up at the step that caused it.
    auto order = [&] {
        std::string names;
        for (int i = 0; i < box->numChildren(); ++i) {
            EXPECT_EQ(box->childIndex(box->childAt(i)), i);
            names += box->childAt(i)->name();
        }
        return names;
    };
    // d is already a child, so this is a move: abcd without d is abc, and d put at 0 gives dabc.
    box->addChildAt(zones[3], 0);
    EXPECT_EQ(order(), "dabc");
    box->addChild(zones[0]);  // moves it on top
    EXPECT_EQ(order(), "dbca");
    box->removeChild(zones[2].get());
    EXPECT_EQ(order(), "dba");
    EXPECT_EQ(box->childIndex(zones[2].get()), -1);
    EXPECT_EQ(box->removeChild(zones[2].get()), nullptr);  // no longer a child
    auto other = std::make_shared<rt::Container>("other");
    // Taking b away through another parent must renumber the box as well: a goes from index 2 to
    // 1.
    other->addChild(zones[1]);  // taken from the box
    EXPECT_EQ(order(), "da");
    EXPECT_EQ(other->childIndex(zones[1].get()), 0);
}

// a > b, each with two children, and c beside them: their display order.
TEST(DisplayOrderTest, ParentsComeBeforeChildrenAndChildrenFromTheBottomUp) {
    auto root = std::make_shared<rt::Container>("root");
    auto a = std::make_shared<rt::Container>("a");
    auto b = std::make_shared<rt::Container>("b");
    auto b1 = std::make_shared<rt::Zone>(rt::Rect{}, "b1");
    auto b2 = std::make_shared<rt::Zone>(rt::Rect{}, "b2");
    auto c = std::make_shared<rt::Zone>(rt::Rect{}, "c");
    root->addChild(a);
    a->addChild(b);
    b->addChild(b1);
    b->addChild(b2);
    root->addChild(c);
    // The expected order, bottom first. b1 and b2 lie deeper than c, yet come before it because
    // their ancestor a was added before c.
    std::vector<rt::DisplayObject*> inOrder{root.get(), a.get(),  b.get(),
                                            b1.get(),   b2.get(), c.get()};
    // Tries all 36 ordered pairs, so both directions are checked, and a node must not precede
    // itself (i equal to j expects false).
    for (std::size_t i = 0; i < inOrder.size(); ++i)
        for (std::size_t j = 0; j < inOrder.size(); ++j)
            EXPECT_EQ(rt::precedes(*inOrder[i], *inOrder[j]), i < j)
                << inOrder[i]->name() << " " << inOrder[j]->name();
}

// Nodes need no runtime context: names count up from a counter that can start again.
TEST(GeneratedNameTest, CountUpFromWhereTheCountWasStarted) {
    rt::DisplayObject::restartGeneratedNames();
    auto first = std::make_shared<rt::Container>();
    // Containers and zones draw from the same counter, so the second name goes on from the first.
    auto second = std::make_shared<rt::Zone>(rt::Rect{});
    EXPECT_EQ(first->name(), "instance1");
    EXPECT_EQ(second->name(), "instance2");
    // The argument is the last number taken as used, not the next one to give: 10 leads to
    // instance11.
    rt::DisplayObject::restartGeneratedNames(10);
    EXPECT_EQ(std::make_shared<rt::Container>()->name(), "instance11");
}

// A context starts the count afresh and, when it ends, gives back the count before it.
TEST(GeneratedNameTest, EachContextCountsFromOneAndRestoresTheOuterCount) {
    // With the count at 5, the inner context still begins at 1, and the name it uses up does not
    // count outside: the next one is 6, not 7 or 2.
    rt::DisplayObject::restartGeneratedNames(5);
    {
        rt::Context context;
        EXPECT_EQ(std::make_shared<rt::Container>()->name(), "instance1");
    }
    EXPECT_EQ(std::make_shared<rt::Container>()->name(), "instance6");
}

}  // namespace
