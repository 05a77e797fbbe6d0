/*
 * Checks the runtime's system services: which language is chosen, what each persona reports, which
 * dates parse and which links may be opened. Plain functions are run over tables of input, while
 * tests that touch the process environment or standard error go through helpers that save the old
 * state and put it back. Links are tested at two depths: in the plain runtime fixture an accepted
 * link only leaves a trace line, and with launchLinks set it starts a child process, for which a
 * script on PATH takes the real opener's place. That child runs detached, so its effect is read by
 * polling a log file or from a pipe.
 */
#include "runtime/system.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

// Leaves the other options at their defaults, so a difference between two systems built this way
// comes from the persona alone.
rt::SystemOptions persona(rt::Persona p) {
    rt::SystemOptions options;
    options.persona = p;
    return options;
}

// Takes a raw locale name as well as a finished code: given "zh_CN", the system built from these
// options reports "zh-CN".
rt::SystemOptions language(std::string code) {
    rt::SystemOptions options;
    options.language = std::move(code);
    return options;
}

TEST(SystemLanguage, LocalesAreNormalisedToTheGamesCodes) {
    // Whatever follows a dot or an at sign is dropped, the language is put in lower case and the
    // region goes too. Only zh with CN or TW keeps its region, joined by a hyphen: zh_TW.UTF-8
    // becomes zh-TW, while zh_HK becomes plain zh. C, POSIX and a name with nothing before the dot
    // give en.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"zh_CN", "zh-CN"}, {"zh_TW", "zh-TW"},   {"zh_TW.UTF-8", "zh-TW"},
        {"zh-cn", "zh-CN"},    {"zh_HK", "zh"},    {"zh", "zh"},         {"ru", "ru"},
        {"RU_ru", "ru"},       {"pt_BR", "pt"},    {"en_US@euro", "en"}, {"sv_SE.ISO-8859-1", "sv"},
        {"C", "en"},           {"POSIX", "en"},    {"C.UTF-8", "en"},    {"", "en"},
        {".UTF-8", "en"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(rt::System::normaliseLanguage(locale), code) << locale;
}

// Starts each test with the three locale variables unset and PATH as it was, and afterwards brings
// back what the process had before.
class EnvironmentTest : public ::testing::Test {
  protected:
    static constexpr const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "PATH"};
    void SetUp() override {
        // The values are copied into strings before anything is unset, since the pointer getenv
        // returns need not survive a change to the environment.
        for (const char* name : names)
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        // PATH is saved but left in place; the opener fixture replaces it later and relies on the
        // same restore.
        for (const char* name : names)
            if (std::string(name) != "PATH") unsetenv(name);
    }
    void TearDown() override {
        // Unsetting all of them first removes variables that only the test had set; restoring the
        // saved ones alone would leak those into the next test.
        for (const char* name : names)
            unsetenv(name);
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // Holds only variables that existed at set-up; one that is missing here ends up unset again,
    // not set to an empty value.
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(EnvironmentTest, TheEnvironmentsLanguageComesFromLcAllThenLcMessagesThenLang) {
    EXPECT_EQ(rt::System::environmentLanguage(), "en");
    // The variables are added from the lowest rank to the highest, so each step proves that the
    // newcomer wins over those still set.
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(rt::System::environmentLanguage(), "ru");
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(rt::System::environmentLanguage(), "ja");
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(rt::System::environmentLanguage(), "zh-TW");
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(rt::System::environmentLanguage(), "ja");
}

TEST_F(EnvironmentTest, TheLangOptionOverTheEnvironment) {
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(rt::System(language("zh_CN")).language(), "zh-CN");
    // The same environment without the option gives ru, so it was the option that won above and
    // not LANG being passed over.
    EXPECT_EQ(rt::System(rt::SystemOptions{}).language(), "ru");
}

TEST(SystemPersona, ThePersonaDecidesTheVersionAndManufacturerTexts) {
    rt::System android(persona(rt::Persona::Android));
    rt::System ios(persona(rt::Persona::Ios));
    rt::System other(persona(rt::Persona::Other));
    EXPECT_EQ(android.version().substr(0, 3), "AND");
    EXPECT_NE(android.manufacturer().find("Android"), std::string::npos);
    // A find that returns npos means the text is absent. Android and Ios must each avoid the
    // other's name, and Other must avoid both.
    EXPECT_EQ(android.manufacturer().find("iOS"), std::string::npos);
    EXPECT_NE(ios.version().substr(0, 3), "AND");
    EXPECT_NE(ios.manufacturer().find("iOS"), std::string::npos);
    EXPECT_EQ(ios.manufacturer().find("Android"), std::string::npos);
    EXPECT_NE(other.version().substr(0, 3), "AND");
    EXPECT_EQ(other.manufacturer().find("iOS"), std::string::npos);
    EXPECT_EQ(other.manufacturer().find("Android"), std::string::npos);
}

TEST(SystemDate, DatesAreRealCalendarDays) {
    EXPECT_EQ(rt::parseDate("2028-02-29"), (rt::Date{2028, 2, 29}));
    // Impossible days stand beside wrong shapes: the text must be four, two and two digits joined
    // by hyphens with nothing after them, so 2027-1-01 fails although its day exists.
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-1-01", "27-01-01",
                            "2027/01/01", "2027-01-01x", ""})
        EXPECT_FALSE(rt::parseDate(bad).has_value()) << bad;
    rt::SystemOptions options;
    options.date = rt::Date{2027, 5, 6};
    EXPECT_EQ(rt::System(options).date(), (rt::Date{2027, 5, 6}));
}

TEST(SystemLinks, OnlyHttpHttpsMarketAndItmsAppsLinksOpen) {
    // The scheme is matched whatever its case. Parentheses, semicolons and dollar signs pass,
    // because the opener receives the link as a program argument and no shell reads it.
    for (const char* link :
         {"http://example.com/", "https://example.com/a?b=1&c=2#top", "HTTPS://EXAMPLE.COM",
          "market://details?id=com.example.game", "itms-apps://itunes.apple.com/app/id123456789",
          "https://example.com/%E4%B8%96?x=(1);y=$2"})
        EXPECT_TRUE(rt::System::linkAllowed(link)) << link;
    // Refusal has several grounds: a scheme outside the four, a scheme with nothing behind it, no
    // scheme at all, or a forbidden character anywhere. Spaces, backquotes, pipes, quotes, angle
    // brackets, backslashes, control characters and raw bytes above ASCII are forbidden; other
    // scripts must come percent-encoded, as in the accepted list.
    for (const char* link : {"file:///etc/passwd",
                             "javascript:alert(1)",
                             "JavaScript://%0aalert(1)",
                             "data:text/html,<script>",
                             "ftp://example.com/",
                             "mailto:a@example.com",
                             "http://",
                             "https:",
                             "",
                             "example.com",
                             "; rm -rf ~",
                             "$(reboot)",
                             "http://example.com/a b",
                             "http://example.com/`reboot`",
                             "http://example.com/a|sh",
                             "http://example.com/\"x\"",
                             "http://example.com/<x>",
                             "http://example.com/a\\b",
                             "http://example.com/\n",
                             "http://example.com/\t",
                             "http://example.com/\x7f",
                             "http://example.com/\xc3\xa9",
                             " http://example.com/",
                             "-http://example.com/"})
        EXPECT_FALSE(rt::System::linkAllowed(link)) << link;
}

class LinkTest : public testing_support::RuntimeFixture {};

TEST_F(LinkTest, InTheDriverALinkIsOnlyTracedAndARefusedOneNotAtAll) {
    EXPECT_TRUE(context().system().openLink("https://example.com/terms"));
    EXPECT_FALSE(context().system().openLink("javascript:alert(1)"));
    EXPECT_FALSE(context().system().openLink("file:///etc/passwd"));
    // The whole trace is compared, so a line left by either refused link would fail the test too.
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"url https://example.com/terms"});
}

TEST_F(LinkTest, TheDebugTraceOutputPrintsTraceLines) {
    context().system().debugTrace("[HexarindClientSDK] Init 5.3.2");
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"trace [HexarindClientSDK] Init 5.3.2"});
}

// A stand-in opener on PATH writes down the arguments it was given.
class OpenerTest : public EnvironmentTest {
  protected:
    void SetUp() override {
        // The base must save PATH before it is replaced below; in the other order the opener's
        // directory would be restored as if it were the original.
        EnvironmentTest::SetUp();
        // The process id keeps two test runs at the same time out of each other's directory.
        dir_ = fs::temp_directory_path() / ("pxm2-opener-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "bin");
        std::ofstream script(dir_ / "bin" / "xdg-open");
        // Logs the number of arguments and then each one in brackets, so one link X gives "1 [X]"
        // and a link split in two would begin with 2. The script uses shell built-ins only, as
        // PATH will hold nothing but its own directory.
        script << "#!/bin/sh\nline=\"$#\"\nfor a in \"$@\"; do line=\"$line [$a]\"; done\n"
               << "printf '%s\\n' \"$line\" >> '" << (dir_ / "log").string() << "'\n";
        // The file has to be closed before it is run: its text may still be buffered, and Linux
        // refuses to execute a file that is open for writing.
        script.close();
        fs::permissions(dir_ / "bin" / "xdg-open", fs::perms::owner_all);
        setenv("PATH", (dir_ / "bin").c_str(), 1);
    }
    void TearDown() override {
        EnvironmentTest::TearDown();
        fs::remove_all(dir_);
    }
    // The opener runs detached; give it a while to write down the link it was given.
    std::string logOnceItHolds(const std::string& link) {
        std::string text;
        // A thousand rounds of 10 ms give the opener about ten seconds. On timeout the text read
        // so far is returned, so the caller's comparison shows what was logged.
        for (int i = 0; i < 1000; ++i) {
            std::ifstream in(dir_ / "log");
            std::stringstream read;
            read << in.rdbuf();
            text = read.str();
            // The closing bracket and newline are part of the search, so a line that is only half
            // written does not count.
            if (text.find("[" + link + "]\n") != std::string::npos) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }
    fs::path dir_;
};

TEST_F(OpenerTest, TheWindowHandsTheLinkToTheOpenerAsOneArgumentUntouchedByAShell) {
    rt::ContextOptions options = testing_support::defaultOptions();
    options.system.launchLinks = true;
    rt::Context context(options);
    const std::string link = "https://example.com/?a=$(touch%20pwned);b=`id`&c=1";
    // The backquotes keep this one from opening at all; the rest reaches the opener as is.
    EXPECT_FALSE(context.system().openLink(link));
    const std::string allowed = "https://example.com/?a=$(touch%20pwned);b=*&c=1";
    ASSERT_TRUE(context.system().openLink(allowed));
    // A shell would have expanded the dollar form or the star, or split the line at ; and &. A
    // count of 1 and the same text show that none of this happened.
    EXPECT_EQ(logOnceItHolds(allowed), "1 [" + allowed + "]\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(OpenerTest, ARefusedLinkRunsNothing) {
    rt::ContextOptions options = testing_support::defaultOptions();
    options.system.launchLinks = true;
    rt::Context context(options);
    EXPECT_FALSE(context.system().openLink("file:///etc/passwd"));
    EXPECT_FALSE(context.system().openLink("javascript:alert(1)"));
    // Then one that opens, so the opener has surely had its chance to run for the others.
    ASSERT_TRUE(context.system().openLink("market://details?id=x"));
    // The log must equal this one line, so an entry from either refused link would show up as a
    // mismatch.
    EXPECT_EQ(logOnceItHolds("market://details?id=x"), "1 [market://details?id=x]\n");
}

// Standard error led into a pipe while it lives, so that a test reads what the program says
// there, also from another thread.
class StderrPipe {
  public:
    // Flushing first sends text that was already buffered to the real standard error and keeps it
    // out of the pipe. The duplicate in saved_ is the way back.
    StderrPipe() {
        EXPECT_EQ(pipe(fds_), 0);
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(fds_[1], STDERR_FILENO);
    }
    // Pending text is flushed while the pipe is still in place; only then does the old descriptor
    // return and the spare ones close.
    ~StderrPipe() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        close(fds_[0]);
        close(fds_[1]);
    }
    // The next line written, or what came before nothing more did for a long while.
    std::string line() {
        std::string text;
        char c = 0;
        while (text.empty() || text.back() != '\n') {
            pollfd ready{fds_[0], POLLIN, 0};
            // This object keeps the write end open itself, so read would block instead of
            // reporting an end. The wait of at most 20 seconds before each byte is what stops a
            // silent pipe from hanging the test.
            if (poll(&ready, 1, 20000) <= 0 || read(fds_[0], &c, 1) != 1) break;
            text += c;
        }
        return text;
    }

  private:
    int fds_[2] = {-1, -1};
    int saved_ = -1;
};

TEST_F(OpenerTest, ALinkThatCannotBeOpenedIsReportedAndTheGameGoesOn) {
    rt::ContextOptions options = testing_support::defaultOptions();
    options.system.launchLinks = true;
    rt::Context context(options);
    const std::string link = "https://example.com/privacy";
    const std::string said = "pxm2: could not open the link \"" + link + "\": ";

    // PATH holds only this directory, so with the script gone the start itself fails and openLink
    // can answer false at once.
    fs::remove(dir_ / "bin" / "xdg-open");
    {
        StderrPipe err;
        EXPECT_FALSE(context.system().openLink(link));
        EXPECT_EQ(err.line(), said + "xdg-open could not be started (No such file or directory)\n");
    }
    {
        // The unnamed stream is destroyed at the end of this statement, which closes the script
        // before it is run.
        std::ofstream(dir_ / "bin" / "xdg-open") << "#!/bin/sh\nexit 4\n";
        fs::permissions(dir_ / "bin" / "xdg-open", fs::perms::owner_all);
        StderrPipe err;
        // Started, so taken; its failure comes to light once it has ended.
        EXPECT_TRUE(context.system().openLink(link));
        EXPECT_EQ(err.line(), said + "xdg-open failed (exit status 4)\n");
    }
}

}  // namespace
