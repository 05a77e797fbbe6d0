#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class BitmapData;

// Which phone the runtime plays: it decides the version and manufacturer texts.
enum class Persona { Android, Ios, Other };
std::optional<Persona> parsePersona(std::string_view text);
const char* personaName(Persona persona);

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
    bool operator==(const Date&) const = default;
};
// "YYYY-MM-DD" with a real calendar day, or nothing.
std::optional<Date> parseDate(std::string_view text);

struct SystemOptions {
    Persona persona = Persona::Android;
    std::string language;      // empty: from the environment
    std::optional<Date> date;  // empty: today
    bool launchLinks = false;  // open links in the desktop's browser (the window), else only trace
    // Turns a picture file into pixels: null, with the reason, when it is no picture. The front
    // end supplies it, so that the picture library is loaded only once a picture is wanted.
    std::function<std::shared_ptr<BitmapData>(const std::filesystem::path&, std::string&)>
        decodePicture;
};

// The phone's system services: platform texts, language, date, links, the debug trace.
class System {
  public:
    explicit System(SystemOptions options);

    Persona persona() const { return options_.persona; }
    // Begins with a platform code: "AND" on Android, "IOS" on iOS, "LNX" elsewhere.
    std::string version() const;
    // Contains "Android" or "iOS" on those personas, neither elsewhere.
    std::string manufacturer() const;
    const std::string& language() const { return language_; }
    Date date() const;

    // Opens http, https, market and itms-apps links; anything else is refused (false). In the
    // window the desktop's opener (xdg-open) gets the link; when it cannot be started (false)
    // or fails later, standard error says so and the game goes on.
    bool openLink(const std::string& url);
    static bool linkAllowed(std::string_view url);

    // A picture file's pixels, through the decoder of the options; null, with the reason, when
    // the file is no picture or there is no decoder.
    std::shared_ptr<BitmapData> decodePicture(const std::filesystem::path& file,
                                              std::string& error) const;

    // The runtime's debug trace output ("trace TEXT").
    void debugTrace(const std::string& text);

    // "de_DE.UTF-8" -> "de", "zh_CN" -> "zh-CN", "zh_TW" -> "zh-TW"; "en" when there is none.
    static std::string normaliseLanguage(std::string_view locale);
    // From LC_ALL, LC_MESSAGES, LANG in that order.
    static std::string environmentLanguage();

  private:
    SystemOptions options_;
    std::string language_;
};

}  // namespace rt
