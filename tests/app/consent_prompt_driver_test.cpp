// The SDK stand-in's questions as the window asks them, played through the driver: the program
// is made as the window makes it (no --headless, so the player is asked) and the driver stands
// in for the window's mouse and Esc.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "app/options.h"
#include "app/program.h"
#include "driver_run.h"

namespace {

// The driver's answers ("ok N" as "ok": how many slots the start-up takes is another test's
// business) and the lines of the kinds named, the rest of the trace left out.
std::string answersAnd(const std::string& out, const std::vector<std::string>& kinds) {
    static const std::vector<std::string> traced{
        "trace",     "nativelog", "native", "status",      "event",     "save", "sound",
        "stopsound", "url",       "system", "gameservice", "analytics", "ads"};
    std::istringstream in(out);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        std::string kind = line.substr(0, line.find(' '));
        bool isTrace = std::find(traced.begin(), traced.end(), kind) != traced.end();
        bool wanted = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        if (kind == "ok") line = kind;
        if (!isTrace || wanted) kept += line + '\n';
    }
    return kept;
}

TEST(ConsentPromptDriver, TheBackKeyLeavesTheQuestionsUpAndClosesThePrivacySettings) {
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("pxm2-consent-driver-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    app::ParseResult parsed = app::parseOptions({"--data-dir", data.string(), "--seed", "1"});
    ASSERT_EQ(parsed.error, "");
    const std::string script =
        "until sdk_consent_prompt.btn_age_adult 400\n"
        "echo the age question\n"
        "back\n"
        "tick 2\n"
        "until sdk_consent_prompt.btn_age_adult 0\n"
        "tap sdk_consent_prompt.btn_age_adult\n"
        "until sdk_consent_prompt.btn_accept 20\n"
        "echo the privacy question\n"
        "back\n"
        "tick 2\n"
        "until sdk_consent_prompt.btn_accept 0\n"
        "tap sdk_consent_prompt.btn_accept\n"
        "live menu_main.btn_setngs.privacypolicy 400\n"
        "state ANDROID_BACK\n"
        "echo the privacy settings\n"
        "tap menu_main.btn_setngs.privacypolicy\n"
        "until sdk_consent_prompt.btn_accept 20\n"
        "back\n"
        "tick 2\n"
        "tree stage 1\n"
        "state ANDROID_BACK\n";
    const auto [out, status] = testing_support::runDriverScript(parsed.options, script);
    std::filesystem::remove_all(data);
    EXPECT_EQ(status, 0);
    // No "system back": the key never reached the game or the system. The questions stay
    // up (each "until ... 0" holds at once); the privacy settings close, and the main screen
    // beneath keeps its own back-key state.
    EXPECT_EQ(answersAnd(out, {"system"}),
              "ok\n"
              "the age question\n"
              "ok\n"
              "ok\n"
              "the privacy question\n"
              "ok\n"
              "ok\n"
              "{\"ANDROID_BACK\":0}\n"
              "the privacy settings\n"
              "ok\n"
              "stage rate=50 quality=high menu=0 tabs=0\n"
              "stage stage symbol=- frame=- playing=- x=0 y=0 visible=1 button=0 listeners=2\n"
              "  game67 container symbol=- frame=- playing=- x=0 y=0 visible=1 button=0 "
              "listeners=0\n"
              "{\"ANDROID_BACK\":0}\n");
    // Each question answered once, by its button; closing the settings answered nothing.
    const std::string all = out;
    auto count = [&](const std::string& line) {
        std::size_t n = 0;
        for (auto at = all.find(line); at != std::string::npos; at = all.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\nstatus AGE_GATE_STATUS\n"), 1u);
    EXPECT_EQ(count("\nstatus PRIVACY_POLICY_STATUS\n"), 1u);
}

}  // namespace
