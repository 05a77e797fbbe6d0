#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/display.h"

namespace app {

// Decodes a picture file (PNG, JPEG and the other kinds SDL_image reads) into ARGB pixels.
// Null, with the reason, when the file is missing or is no picture.
std::shared_ptr<rt::BitmapData> decodePictureFile(const std::filesystem::path& file,
                                                  std::string& error);

}  // namespace app
