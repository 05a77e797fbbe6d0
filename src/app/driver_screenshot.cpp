#include <memory>

#include "app/driver.h"
#include "app/renderer.h"

namespace app {

void addScreenshotCommand(Driver& driver) {
    // The fonts open at the first picture, so runs that take none need no font files.
    auto fonts = std::make_shared<std::unique_ptr<FontBook>>();
    driver.addCommand("screenshot", [fonts](Driver& d, const Driver::Args& args) {
        if (args.empty()) return d.error("screenshot needs a FILE");
        std::string file = args[0];
        for (std::size_t i = 1; i < args.size(); ++i)
            file += " " + args[i];
        try {
            if (!*fonts) *fonts = std::make_unique<FontBook>();
        } catch (const FontError& error) {
            return d.error(error.what());
        }
        std::string why;
        if (!saveStagePicture(d.context().stage(), **fonts, file, why)) d.error(why);
    });
}

}  // namespace app
