// The picture library's decoder: the kinds of pictures that are not PNG.
#include "app/media/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;

TEST(PictureFileTest, AJpegDecodesAndWhatIsNoPictureIsNamed) {
    testing_support::TempDir dir("pictures");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xff2080c0);
    // The rest of the test reads this file, so a failed save ends it here.
    ASSERT_EQ(IMG_SaveJPG(surface, (dir / "photo.jpg").c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    // The name says JPEG but the contents do not, so the decoder cannot go by the extension. The
    // temporary stream closes at the end of this statement, which writes the text out.
    std::ofstream(dir / "notes.jpg") << "no picture";

    std::string error;
    auto photo = app::decodePictureFile(dir / "photo.jpg", error);
    ASSERT_TRUE(photo) << error;
    EXPECT_EQ(photo->width, 8);
    EXPECT_EQ(photo->height, 4);
    // 8 by 4 gives 32 pixels, one value each. JPEG stores no alpha, so the top byte has to be
    // filled in as 0xff.
    EXPECT_EQ(photo->pixels().size(), 32u);
    EXPECT_EQ(photo->pixels()[0] >> 24, 0xffu) << "a photograph is opaque";
    for (const char* name : {"notes.jpg", "missing.jpg"}) {
        // Cleared so that the name found below comes from this call and not the one before.
        error.clear();
        EXPECT_FALSE(app::decodePictureFile(dir / name, error));
        EXPECT_NE(error.find((dir / name).string()), std::string::npos) << error;
    }
}

}  // namespace
