/*
 * Checks which addresses the remote configuration accepts as web pages.
 */
#include <gtest/gtest.h>

#include "game/services/remote_config.h"

namespace {

TEST(WebLink, OnlyHttpAndHttpsPagesCount) {
    const std::pair<const char*, bool> cases[] = {
        {"https://social.example.com/p", true}, {"http://social.example.com", true},
        {"HTTPS://Social.example.com", true},   {"https://", false},
        {"market://details?id=x", false},       {"itms-apps://itunes.apple.com/app/id1", false},
        {"javascript:alert(1)", false},         {"file:///etc/passwd", false},
        {" https://leading.blank", false},      {"", false},
    };
    for (const auto& [url, web] : cases)
        EXPECT_EQ(game::isWebLink(url), web) << url;
}

}  // namespace
