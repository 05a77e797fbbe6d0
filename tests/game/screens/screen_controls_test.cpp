/*
 * Checks which links openWebLink opens and what it leaves in the trace: a url line for an opened
 * link, nothing for a refused one, or one explaining line when DEBUG_MODE is on.
 */
#include "game/screens/screen_controls.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "screens_fixture.h"

namespace {

class ScreenControlsTest : public screens_test::ScreensFixture {};

TEST_F(ScreenControlsTest, OpensOnlyWebLinks) {
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case& c : {Case{"https://social.example/pxm2", true},
                          Case{"http://example.org/a", true}, Case{"HTTPS://EXAMPLE.ORG", true},
                          Case{"https://", false}, Case{"market://details?id=x", false},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{" https://example.org", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(game::openWebLink(c.url), c.opened);
        // Taking the trace on each pass also empties it, so no case sees the lines of the one
        // before.
        auto lines = takeTrace();
        if (c.opened)
            EXPECT_EQ(lines, std::vector<std::string>{std::string("url ") + c.url});
        else
            EXPECT_TRUE(lines.empty()) << "nothing is logged in the shipped build";
    }
}

TEST_F(ScreenControlsTest, TheDebugBuildLogsARefusedLink) {
    game::PhisicConstants::DEBUG_MODE = true;
    EXPECT_FALSE(game::openWebLink("itms-apps://itunes.example/app"));
    EXPECT_EQ(takeTrace(), std::vector<std::string>{
                               "trace not a web link, not opened: itms-apps://itunes.example/app"});
}

}  // namespace
