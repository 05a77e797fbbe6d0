// The link store: which configuration lists fill it, the one-at-a-time icon chain and its
// failures, and the opening of a tile's link for the platform.
#include <gtest/gtest.h>

#include "game/services/services_fixture.h"
#include "game/services/ssylki.h"
#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace services_test {
namespace {

using game::SSYLKI;

// A list of n entries whose labels and icon addresses are numbered.
std::string entries(int n, const std::string& stem = "e") {
    // Made an array explicitly so that n = 0 gives "[]"; an untouched json value would dump as
    // "null".
    nlohmann::json list = nlohmann::json::array();
    for (int i = 1; i <= n; ++i)
        list.push_back({{"Label", stem + std::to_string(i)},
                        {"IconUrl", "https://icons.example.com/" + stem + std::to_string(i)},
                        {"LinkAndroid", "market://details?id=" + stem + std::to_string(i)},
                        {"LinkiOS", "itms-apps://apps.example.com/" + stem + std::to_string(i)}});
    return list.dump();
}

// A link store with its listeners attached. The groups and the icon index are statics of SSYLKI,
// so tests read them from the class and not from the store.
class LinkStore : public ServicesFixture {
  protected:
    explicit LinkStore(rt::Persona persona = rt::Persona::Android) : ServicesFixture(persona) {
        store_->attachListeners();
    }

    // The addresses asked of the SDK, in order.
    std::vector<std::string> requested() const {
        std::vector<std::string> urls;
        for (const auto& call : sdk_->calls)
            if (call.function == "ffiRequestImage") urls.push_back(call.args.at(0));
        return urls;
    }

    // The event's fields travel as JSON text in the second argument. An event without a "name"
    // shows up as "?", so it is not silently dropped.
    std::vector<std::string> milestones() const {
        std::vector<std::string> names;
        for (const auto& call : sdk_->calls)
            if (call.function == "ffiTrackEvent" && call.args.size() == 2)
                names.push_back(nlohmann::json::parse(call.args[1].get<std::string>())
                                    .value("name", std::string("?")));
        return names;
    }

    // The lines keep their "url " prefix, so expected values must carry it too.
    std::vector<std::string> opened() {
        std::vector<std::string> urls;
        for (const std::string& line : takeTrace())
            if (line.rfind("url ", 0) == 0) urls.push_back(line);
        return urls;
    }

    std::shared_ptr<SSYLKI> store_ = std::make_shared<SSYLKI>();
};

// Three entries are too few for the first group and nine for the second, while one is enough for
// the level end. Broken JSON, an object and an empty text fill nothing.
TEST_F(LinkStore, ListsFillTheirGroupOnlyWhenLongEnough) {
    struct Case {
        game::ConfigText moreApps, universe, levelEnd;
        bool hasMoreApps, hasUniverse, hasLevelEnd;
    };
    const Case cases[] = {
        {entries(3), entries(9), std::nullopt, false, false, false},
        {entries(5), entries(10), entries(1), true, true, true},
        {std::string("not json"), std::string("{}"), std::string(""), false, false, false},
    };
    for (const Case& c : cases) {
        // Without this the flags set by the second case would still stand in the third.
        SSYLKI::resetStatics();
        store_->updateCrossPromoFromGameConfig(c.moreApps, c.universe, c.levelEnd);
        EXPECT_EQ(SSYLKI::hasMoreApps, c.hasMoreApps);
        EXPECT_EQ(SSYLKI::hasUniverse, c.hasUniverse);
        EXPECT_EQ(SSYLKI::hasLevelEnd, c.hasLevelEnd);
    }
    // Five entries: the fifth is ignored.
    EXPECT_EQ(SSYLKI::MoreApps[3].Label, std::nullopt);
    SSYLKI::resetStatics();
    store_->updateCrossPromoFromGameConfig(entries(5), std::nullopt, std::nullopt);
    // Index 3 is the fourth and last entry taken; "e5" has no place in the group.
    EXPECT_EQ(SSYLKI::MoreApps[3].Label, "e4");
    EXPECT_EQ(SSYLKI::Universe[0].Label, std::nullopt);
}

// Three entries do not fill the group, so the first list stays whole and no "b" entry is mixed
// into it.
TEST_F(LinkStore, AShortListLeavesWhatAnEarlierUpdateGave) {
    store_->updateCrossPromoFromGameConfig(entries(4, "a"), std::nullopt, std::nullopt);
    store_->updateCrossPromoFromGameConfig(entries(3, "b"), std::nullopt, std::nullopt);
    EXPECT_EQ(SSYLKI::MoreApps[0].Label, "a1");
}

TEST_F(LinkStore, IconsAreAskedOneAfterAnotherPassingOverEmptyAddresses) {
    nlohmann::json more = nlohmann::json::parse(entries(4));
    more[1]["IconUrl"] = "";
    store_->updateCrossPromoFromGameConfig(more.dump(), std::nullopt, std::nullopt);
    EXPECT_EQ(requested(), (std::vector<std::string>{"https://icons.example.com/e1"}));
    // The index counts from 1 and names the icon being waited for, so only one request is out at
    // this point.
    EXPECT_EQ(SSYLKI::imgIndex, 1);

    // A failure moves the chain on just as the end of a load does: from 1 it passes the empty
    // address at 2 and asks for 3.
    sdk_->raise("IMAGE_LOAD_FAILED", {{"error", "gone"}});
    slots(1);
    EXPECT_EQ(requested().back(), "https://icons.example.com/e3");
    EXPECT_EQ(SSYLKI::imgIndex, 3);
}

// With the other groups empty, the chain skips their slots and begins at the level end.
TEST_F(LinkStore, OnlyALevelEndListStartsTheChainAtItsSlot) {
    store_->updateCrossPromoFromGameConfig(std::nullopt, std::nullopt, entries(1, "end"));
    EXPECT_EQ(SSYLKI::imgIndex, SSYLKI::LEVEL_END_IMAGE);
    EXPECT_EQ(requested(), (std::vector<std::string>{"https://icons.example.com/end1"}));
    // A later update that fills only the level end starts again at a group filled before.
    store_->updateCrossPromoFromGameConfig(entries(4), std::nullopt, std::nullopt);
    // The statics are not reset in between, so the first group is still filled and the chain
    // begins at its first icon, not at the level end.
    store_->updateCrossPromoFromGameConfig(std::nullopt, std::nullopt, entries(1, "end"));
    EXPECT_EQ(SSYLKI::imgIndex, 1);
}

TEST_F(LinkStore, AFailedClientLoadIsLoggedWithTheDebugSwitchOff) {
    game::PhisicConstants::DEBUG_MODE = false;
    store_->updateCrossPromoFromGameConfig(std::nullopt, std::nullopt, entries(1));
    // The SDK reports a finished download, but no file can be read at that path, so it is the
    // game's own load that fails.
    sdk_->raise("IMAGE_LOAD_SUCCESS", {{"localPath", "/nonexistent/icon.png"}});
    slots(5);
    const auto log = sdk_->nativeLog();
    EXPECT_NE(
        std::find(log.begin(), log.end(), "onClientImageLoadEvent CLIENT_IMAGE_LOAD_FAILED: 15"),
        log.end());
    // The failed slot 15 is passed over, which leaves the index one beyond it and the tile without
    // a picture.
    EXPECT_EQ(SSYLKI::imgIndex, 16);
    EXPECT_EQ(SSYLKI::LevelEnd.Bitmap, nullptr);
}

// Three presses with different ends: a filled tile sends its milestone and opens, the unfilled
// level end sends one with the label "null" and opens nothing, and position 5, beyond the four
// tiles, does neither.
TEST_F(LinkStore, ATilePressSendsItsMilestoneAndOpensTheAndroidLink) {
    store_->updateCrossPromoFromGameConfig(entries(4), entries(10, "u"), std::nullopt);
    // Discards what the update itself traced, so only the presses are looked at.
    takeTrace();
    SSYLKI::openUniverseLink(1);
    SSYLKI::openLevelEndLink();
    SSYLKI::openMoreAppsLink(5);
    EXPECT_EQ(milestones(),
              (std::vector<std::string>{"ClickedUniverse u1", "ClickedLevelEnd null"}));
    EXPECT_EQ(opened(), (std::vector<std::string>{"url market://details?id=u1"}));
}

// The scheme stops the opening but not the milestone, which is sent for the press all the same.
TEST_F(LinkStore, ALinkOfAnotherSchemeIsNotOpened) {
    nlohmann::json more = nlohmann::json::parse(entries(4));
    more[0]["LinkAndroid"] = "javascript:alert(1)";
    store_->updateCrossPromoFromGameConfig(more.dump(), std::nullopt, std::nullopt);
    takeTrace();
    SSYLKI::openMoreAppsLink(1);
    EXPECT_EQ(milestones(), (std::vector<std::string>{"ClickedMoreAppsWidget e1"}));
    EXPECT_TRUE(opened().empty());
}

class LinkStoreIos : public LinkStore {
  protected:
    LinkStoreIos() : LinkStore(rt::Persona::Ios) {}
};

// The same entries as on Android, but the address comes from "LinkiOS". Positions count from 1, so
// 2 opens "e2".
TEST_F(LinkStoreIos, OpensTheIosLink) {
    store_->updateCrossPromoFromGameConfig(entries(4), std::nullopt, std::nullopt);
    takeTrace();
    SSYLKI::openMoreAppsLink(2);
    EXPECT_EQ(opened(), (std::vector<std::string>{"url itms-apps://apps.example.com/e2"}));
}

struct DateCase {
    rt::Date date;
    bool flag;
};

// Needs only a runtime with a chosen date, not the SDK, so it clears the store's statics itself
// before and after each case. The date goes in through the base constructor because the runtime is
// built from its options there.
class DateFlag : public testing_support::RuntimeFixture,
                 public ::testing::WithParamInterface<DateCase> {
  protected:
    DateFlag() : RuntimeFixture(withDate(GetParam().date)) { SSYLKI::resetStatics(); }
    ~DateFlag() override { SSYLKI::resetStatics(); }
    static rt::ContextOptions withDate(rt::Date date) {
        rt::ContextOptions options = testing_support::defaultOptions();
        options.system.date = date;
        return options;
    }
};

TEST_P(DateFlag, FollowsTheDeviceDate) {
    SSYLKI().KOSTRY_RIABIN();
    EXPECT_EQ(SSYLKI::PLONDRIK_BOO, GetParam().flag);
}

// The first two rows are neighbouring days on either side of the change. The last shows that this
// is no plain "on or after" rule: 15 October 2018 sets the flag although the later 31 August 2019
// does not.
INSTANTIATE_TEST_SUITE_P(Dates, DateFlag,
                         ::testing::Values(DateCase{{2019, 9, 1}, true},
                                           DateCase{{2019, 8, 31}, false},
                                           DateCase{{2020, 1, 1}, true},
                                           DateCase{{2018, 10, 15}, true}));

}  // namespace
}  // namespace services_test
