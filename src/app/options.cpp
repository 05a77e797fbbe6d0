/*
 * Turns the command line into an Options value and words the answers to --help and to a bad
 * command line. parseOptions walks the arguments once from left to right, checks a value before
 * storing it and stops at the first bad one, whose message goes into ParseResult::error. The
 * option names are written out in usage, optionHelp and parseOptions, so a new option has to be
 * added in all three. When an option is repeated, the last value holds.
 */
#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace app {

namespace {

// Reads the whole text as one number, or gives nullopt. from_chars skips no spaces and takes no
// plus sign, and the test of end refuses trailing characters: "30" gives 30, while "30a", " 30"
// and an empty text give nothing. A number too large for T sets ec and is refused as well, and so
// is a minus sign when T is unsigned.
template <class T>
std::optional<T> parseNumber(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Checks the form alone: 1 to 16 letters, digits, hyphens, underscores or dots, starting with a
// letter. "zh_CN" passes and "_de" does not. A well-formed code for an unknown language passes
// here and gets a note from the Program constructor.
bool languageCode(const std::string& text) {
    if (text.empty() || text.size() > 16) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    return std::isalpha(static_cast<unsigned char>(text[0]));
}

}  // namespace

std::string usage() {
    return "usage: pxm2 [--headless [--script FILE]] [--data-dir DIR] [--platform "
           "android|ios|other]\n"
           "            [--lang CODE] [--screen WxH] [--date YYYY-MM-DD] [--age N]\n"
           "            [--privacy accept|accept-basic|refuse] [--signin accept|refuse]\n"
           "            [--remote-config FILE] [--seed N] [--help]\n";
}

const std::vector<OptionHelp>& optionHelp() {
    static const std::vector<OptionHelp> table = {
        {"--headless", "no window: commands in, trace lines out (default: a window)"},
        {"--script FILE", "the headless run's commands (default: standard input)"},
        {"--data-dir DIR", "the saves (default: $XDG_DATA_HOME/pxm2, or ~/.local/share/pxm2)"},
        {"--platform android|ios|other", "the phone played (default: android)"},
        {"--lang CODE", "the system language, such as de or zh_CN (default: the locale's, or en)"},
        {"--screen WxH", "the phone's full-screen size (default: 1280x720)"},
        {"--date YYYY-MM-DD", "the phone's date (default: today)"},
        {"--age N", "answers the age question, 0 to 150 (default: the window asks; headless: 30)"},
        {"--privacy accept|accept-basic|refuse",
         "answers the privacy question (default: the window asks; headless: accept)"},
        {"--signin accept|refuse", "answers the game service's sign-in (default: accept)"},
        {"--remote-config FILE", "the remote configuration (default: the shipped one)"},
        {"--seed N", "the random source, 0 or more (default: a new one each run)"},
        {"--help, -h", "this help"},
    };
    return table;
}

std::string help() {
    // The longest option sets the column: "--privacy accept|accept-basic|refuse" has 36
    // characters, so options are padded to 38 and, with the two leading spaces, the texts start
    // after 40.
    std::size_t width = 0;
    for (const OptionHelp& entry : optionHelp())
        width = std::max(width, std::string_view(entry.option).size());
    std::string text = usage() + "\noptions:\n";
    for (const OptionHelp& entry : optionHelp()) {
        std::string option = entry.option;
        option.resize(width + 2, ' ');
        text += "  " + option + entry.text + "\n";
    }
    text += "\nThe headless commands are described in README.md, under \"Headless commands\".\n";
    return text;
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Gives back a copy of result with the message set; the options read before the bad one are
    // still in it.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign, so "--script=a=b" gives the value "a=b". A short option
        // such as -h is not split.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        auto flag = [&]() -> bool { return !inlineValue.has_value(); };
        // A value after the equals sign wins; otherwise the next argument is taken and i moves
        // past it, so the loop does not read it as an option. Call this once per option, since
        // another call may use up another argument.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            if (!flag()) return fail("--help takes no value");
            o.help = true;
        } else if (arg == "--headless") {
            if (!flag()) return fail("--headless takes no value");
            o.headless = true;
        } else if (arg == "--script") {
            auto v = value();
            if (!v || v->empty()) return fail("--script needs a file");
            o.script = *v;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return fail("--data-dir needs a directory");
            o.dataDir = *v;
        } else if (arg == "--platform") {
            auto v = value();
            auto persona = v ? rt::parsePersona(*v) : std::nullopt;
            if (!persona) return fail("--platform is android, ios or other");
            o.platform = *persona;
        } else if (arg == "--lang") {
            auto v = value();
            if (!v || !languageCode(*v))
                return fail("--lang needs a language code such as de or zh_CN");
            o.lang = *v;
        } else if (arg == "--screen") {
            auto v = value();
            // Without an x both numbers stay empty and the check below refuses the value.
            // "1280x720x2" fails too, as "720x2" is not a whole number.
            std::size_t x = v ? v->find('x') : std::string::npos;
            auto w = x != std::string::npos ? parseNumber<int>(v->substr(0, x)) : std::nullopt;
            auto h = x != std::string::npos ? parseNumber<int>(v->substr(x + 1)) : std::nullopt;
            if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
                return fail("--screen is WIDTHxHEIGHT in pixels, such as 1280x720");
            o.screenWidth = *w;
            o.screenHeight = *h;
        } else if (arg == "--date") {
            auto v = value();
            auto date = v ? rt::parseDate(*v) : std::nullopt;
            if (!date) return fail("--date is a calendar day YYYY-MM-DD");
            o.date = date;
        } else if (arg == "--age") {
            auto v = value();
            auto age = v ? parseNumber<int>(*v) : std::nullopt;
            if (!age || *age < 0 || *age > 150)
                return fail("--age is a whole number from 0 to 150");
            o.age = age;
        } else if (arg == "--privacy") {
            auto v = value();
            if (!v || (*v != "accept" && *v != "accept-basic" && *v != "refuse"))
                return fail("--privacy is accept, accept-basic or refuse");
            o.privacy = *v;
        } else if (arg == "--signin") {
            auto v = value();
            if (!v || (*v != "accept" && *v != "refuse"))
                return fail("--signin is accept or refuse");
            o.signin = *v;
        } else if (arg == "--remote-config") {
            auto v = value();
            if (!v || v->empty()) return fail("--remote-config needs a file");
            o.remoteConfig = *v;
        } else if (arg == "--seed") {
            auto v = value();
            auto seed = v ? parseNumber<std::uint64_t>(*v) : std::nullopt;
            if (!seed) return fail("--seed is a whole number of 0 or more");
            o.seed = *seed;
            // Tells a given seed of 0 from none, because seed itself is 0 by default.
            o.seedGiven = true;
        } else {
            // No value has been taken on this path, so args[i] is still the argument as typed,
            // with its "=value" part if it had one.
            return fail("unknown option \"" + args[i] + "\"");
        }
    }
    // Checked after the loop, so --script may come before --headless.
    if (o.script && !o.headless) return fail("--script needs --headless");
    return result;
}

}  // namespace app
