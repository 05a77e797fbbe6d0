#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "runtime/display.h"

namespace app {

// Writes pictures of the stage, with its fonts open.
class StagePictures {
  public:
    virtual ~StagePictures() = default;
    // The stage at its own size as a PNG file; false with the reason.
    virtual bool save(const rt::Stage& stage, const std::filesystem::path& file,
                      std::string& error) = 0;
};

// What the media module does for the program. The window, its sound, fonts and pictures go
// through SDL and its many libraries; they live in a module of their own that the program loads
// when it first needs one of them, so a headless run that draws no picture loads none of them.
struct MediaModule {
    // The program with a window, until the window closes; the exit status.
    int (*runWindowed)(const Options& options);
    // Opens the fonts; null, with the reason, when they cannot be opened.
    std::unique_ptr<StagePictures> (*openPictures)(std::string& error);
    // Decodes a picture file (PNG, JPEG and the other kinds the picture library reads); null,
    // with the reason, when it is no picture.
    std::shared_ptr<rt::BitmapData> (*decodePicture)(const std::filesystem::path& file,
                                                     std::string& error);
};

// The file of the module, and the function it answers by.
inline constexpr const char* MEDIA_MODULE_FILE = "libpxm2_media.so";
inline constexpr const char* MEDIA_MODULE_ENTRY = "pxm2_media_module";

// The module: the one already in the process (a program linked with it), else the one next to
// the executable, loaded now. Null, with the reason, when there is none or it does not load.
const MediaModule* loadMediaModule(std::string& why);

}  // namespace app
