/*
 * Answers the game's questions about the phone it believes it runs on, and opens links for it. The
 * persona picks the platform texts, while the language is settled once, at construction, from the
 * options or the environment. A link passes the scheme and character test first, is then traced,
 * and reaches the desktop's opener only when the options ask for it. The opener runs as a separate
 * process, and a detached thread waits for its end so that the game never blocks on it.
 */
#include "runtime/system.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. The opener is started with it and so inherits the
// game's whole environment.
extern char** environ;

#include "runtime/context.h"

namespace rt {

// The match is exact and case-sensitive: "ios" is accepted, "iOS" gives nothing.
std::optional<Persona> parsePersona(std::string_view text) {
    if (text == "android") return Persona::Android;
    if (text == "ios") return Persona::Ios;
    if (text == "other") return Persona::Other;
    return std::nullopt;
}

// Returns the same words that parsePersona accepts, so a name can be parsed back to its persona.
const char* personaName(Persona persona) {
    switch (persona) {
        case Persona::Android:
            return "android";
        case Persona::Ios:
            return "ios";
        case Persona::Other:
            return "other";
    }
    return "other";
}

std::optional<Date> parseDate(std::string_view text) {
    // The length test comes first, so that the fixed positions read here and below all exist.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // Signs and blanks are refused along with letters. The cast matters because isdigit is
            // undefined for negative char values.
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    if (!year || !month || !day) return std::nullopt;
    std::chrono::year_month_day ymd{std::chrono::year{*year},
                                    std::chrono::month{static_cast<unsigned>(*month)},
                                    std::chrono::day{static_cast<unsigned>(*day)}};
    // Digits alone do not make a day: 2024-02-29 passes, while 2023-02-29 and 2024-13-01 are
    // refused here.
    if (!ymd.ok()) return std::nullopt;
    return Date{*year, *month, *day};
}

System::System(SystemOptions options) : options_(std::move(options)) {
    // Reads the member, because the parameter has already been moved from.
    language_ =
        options_.language.empty() ? environmentLanguage() : normaliseLanguage(options_.language);
}

std::string System::version() const {
    switch (options_.persona) {
        case Persona::Android:
            return "AND 51,1,3,10";
        case Persona::Ios:
            return "IOS 51,1,3,10";
        case Persona::Other:
            return "LNX 51,1,3,10";
    }
    // Reached only by a value outside the enumeration; without it the function would end with no
    // return value.
    return "LNX 51,1,3,10";
}

std::string System::manufacturer() const {
    switch (options_.persona) {
        case Persona::Android:
            return "Android Desktop";
        case Persona::Ios:
            return "Apple iOS Desktop";
        case Persona::Other:
            return "Desktop Linux";
    }
    return "Desktop Linux";
}

Date System::date() const {
    // A fixed date wins on each call; otherwise the clock is read anew, so the answer changes at
    // local midnight.
    if (options_.date) return *options_.date;
    // The device's own calendar day, in its time zone.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: 124 and 1 mean February 2024.
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool System::linkAllowed(std::string_view url) {
    static constexpr std::string_view schemes[] = {"http://", "https://", "market://",
                                                   "itms-apps://"};
    // The characters a link may hold at all; blanks, quotes, backquotes, angle brackets,
    // backslashes, pipes and control characters never reach the opener.
    static constexpr std::string_view allowed =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:/?#[]@!$&'()*+,;=%";
    for (auto scheme : schemes) {
        if (url.size() <= scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
        if (!same) continue;
        return url.find_first_not_of(allowed) == std::string_view::npos;
    }
    return false;
}

std::shared_ptr<BitmapData> System::decodePicture(const std::filesystem::path& file,
                                                  std::string& error) const {
    // Calling an empty std::function would throw, so a missing decoder is reported like a picture
    // that fails to decode.
    if (!options_.decodePicture) {
        error = "no picture decoder";
        return nullptr;
    }
    return options_.decodePicture(file, error);
}

namespace {

constexpr const char* OPENER = "xdg-open";

void cannotOpen(const std::string& url, const std::string& why) {
    std::fprintf(stderr, "pxm2: could not open the link \"%s\": %s\n", url.c_str(), why.c_str());
}

// Waits for the opener to end, away from the game, and says so when it failed.
void watchOpener(pid_t pid, std::string url) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait, which is then repeated; after another error there is no
        // status to report.
        if (errno != EINTR) return;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        cannotOpen(url, std::string(OPENER) + " failed (exit status " +
                            std::to_string(WEXITSTATUS(status)) + ")");
    else if (WIFSIGNALED(status))
        cannotOpen(
            url, std::string(OPENER) + " was ended by signal " + std::to_string(WTERMSIG(status)));
}

}  // namespace

bool System::openLink(const std::string& url) {
    if (!linkAllowed(url)) {
        std::fprintf(stderr,
                     "pxm2: not opening the link \"%s\": only http, https, market and "
                     "itms-apps links open\n",
                     url.c_str());
        return false;
    }
    // Refused links leave no trace line. An accepted one is traced before the launch, so the line
    // stands even if the opener cannot start.
    Context::current().trace().line("url " + url);
    if (!options_.launchLinks) return true;
    // The link is one argument of the opener, never text for a shell. A failure is the
    // player's to know, never the game's end.
    std::string program = OPENER;
    std::string link = url;
    // The argument list needs writable strings and a closing null, hence the two local copies.
    std::vector<char*> argv{program.data(), link.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not through errno.
    int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        cannotOpen(url, program + " could not be started (" +
                            std::generic_category().message(error) + ")");
        return false;
    }
    // The opener may wait on the browser for as long as it is open: a thread of its own
    // waits for it, and the game goes on.
    try {
        std::thread(watchOpener, pid, url).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the opener is left to end unwatched.
    }
    return true;
}

void System::debugTrace(const std::string& text) {
    Context::current().trace().line("trace " + text);
}

std::string System::normaliseLanguage(std::string_view locale) {
    // Drops the encoding and modifier, so "C.UTF-8" becomes "C" and then "en".
    std::string_view code = locale.substr(0, locale.find_first_of(".@"));
    if (code.empty() || code == "C" || code == "POSIX") return "en";
    std::string language, region;
    std::size_t sep = code.find_first_of("_-");
    for (char c : code.substr(0, sep))
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (sep != std::string_view::npos)
        for (char c : code.substr(sep + 1))
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (language.empty()) return "en";
    // Chinese alone keeps its region, and only these two: "zh_tw" gives "zh-TW", "zh_HK" gives
    // plain "zh".
    if (language == "zh" && (region == "CN" || region == "TW")) return "zh-" + region;
    return language;
}

std::string System::environmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is not empty decides, even when it yields the default: LC_ALL=C
        // with LANG=de_DE gives "en".
        if (value != nullptr && *value != '\0') return normaliseLanguage(value);
    }
    return "en";
}

}  // namespace rt
