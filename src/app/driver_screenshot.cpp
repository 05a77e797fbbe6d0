#include <memory>

#include "app/driver.h"
#include "app/media_loader.h"

namespace app {

void addScreenshotCommand(Driver& driver) {
    // The picture code and the fonts load at the first picture, so runs that take none load
    // neither the libraries nor the font files.
    auto pictures = std::make_shared<std::unique_ptr<StagePictures>>();
    driver.addCommand("screenshot", [pictures](Driver& d, const Driver::Args& args) {
        if (args.empty()) return d.error("screenshot needs a FILE");
        std::string file = args[0];
        for (std::size_t i = 1; i < args.size(); ++i)
            file += " " + args[i];
        std::string why;
        if (!*pictures) {
            const MediaModule* media = loadMediaModule(why);
            if (media != nullptr) *pictures = media->openPictures(why);
            if (!*pictures) return d.error(why);
        }
        if (!(*pictures)->save(d.context().stage(), file, why)) d.error(why);
    });
}

}  // namespace app
