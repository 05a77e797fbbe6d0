// The entry of the media module: what the program asks of it (see app/media_loader.h).
#include "app/media/pictures.h"
#include "app/media/renderer.h"
#include "app/media/window.h"
#include "app/media_loader.h"

namespace app {

namespace {

class FontPictures : public StagePictures {
  public:
    bool save(const rt::Stage& stage, const std::filesystem::path& file,
              std::string& error) override {
        return saveStagePicture(stage, fonts_, file, error);
    }

  private:
    FontBook fonts_;
};

std::unique_ptr<StagePictures> openPictures(std::string& error) {
    try {
        return std::make_unique<FontPictures>();
    } catch (const FontError& failure) {
        error = failure.what();
        return nullptr;
    }
}

const MediaModule functions{runWindowed, openPictures, decodePictureFile};

}  // namespace

}  // namespace app

extern "C" const app::MediaModule* pxm2_media_module() {
    return &app::functions;
}
