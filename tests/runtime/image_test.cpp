/*
 * Exercises picture loading from end to end: the tests write real files into the fixture's data
 * directory, load them through an ImageLoader and compare the events and pixels that come back. A
 * load reports nothing inside the call, so a test has to run a slot before it looks at events or
 * content. The listeners append to one shared list, which makes the order across several loaders
 * visible. A second fixture puts a recording decoder into the context options to see which files
 * are handed to the system.
 */
#include "runtime/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

class ImageTest : public testing_support::RuntimeFixture {
  protected:
    fs::path dir() const { return context_->storage().dataDir(); }

    // A 3x2 picture: red, green, blue over three half-transparent whites.
    // first: the top left pixel's colour.
    fs::path writePng(const std::string& name, std::uint32_t first = 0xffff0000) {
        // The format stores a pixel as one 32-bit value with alpha in the top byte, so the colours
        // below can be written as plain 0xAARRGGBB numbers.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
        const std::uint32_t colours[] = {first,      0xff00ff00, 0xff0000ff,
                                         0x80ffffff, 0x80ffffff, 0x80ffffff};
        // The pitch is in bytes and the pointer steps by four, hence the division. With a pitch of
        // 12, i = 4 is row 1, column 1, and lands on index 1 * 3 + 1 = 4.
        for (int i = 0; i < 6; ++i)
            pixels[(i / 3) * (surface->pitch / 4) + i % 3] = colours[i];
        fs::path file = dir() / name;
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return file;
    }

    // Loads one address and writes down every event the loader sends.
    std::shared_ptr<rt::ImageLoader> start(const std::string& address) {
        auto loader = rt::ImageLoader::create();
        // The address is captured by value because the listeners run after this function has
        // returned. The loader itself must not be captured: a listener holding its own loader
        // would keep it alive, and the test that expects a loader to vanish after its load would
        // fail. The address logged is the one given here, even if the loader is later told to load
        // another.
        for (const char* type :
             {rt::ProgressEvent::PROGRESS, rt::IOErrorEvent::IO_ERROR, rt::Event::COMPLETE})
            loader->listen(type, this, [this, address](rt::Event& event) {
                events_.push_back(address + " " + event.type());
            });
        // The listeners are in place before the load starts, so no event can be missed.
        loader->load(address);
        return loader;
    }

    std::vector<std::string> events_;
};

TEST_F(ImageTest, ALocalPictureLoadsIntoABitmapInTheNextSlot) {
    fs::path file = writePng("icon.png");
    auto loader = start(file.string());
    EXPECT_TRUE(events_.empty()) << "nothing may arrive inside the call";
    slots(1);
    EXPECT_EQ(events_,
              (std::vector<std::string>{file.string() + " progress", file.string() + " complete"}));
    auto bitmap = loader->content();
    ASSERT_TRUE(bitmap);
    ASSERT_TRUE(bitmap->data);
    EXPECT_EQ(bitmap->data->width, 3);
    EXPECT_EQ(bitmap->data->height, 2);
    // This has to come before the first call of pixels(), which is what triggers the decoding.
    EXPECT_FALSE(bitmap->data->decoded()) << "pixels are decoded when first asked for";
    EXPECT_EQ(bitmap->data->pixels(),
              (std::vector<std::uint32_t>{0xffff0000, 0xff00ff00, 0xff0000ff, 0x80ffffff,
                                          0x80ffffff, 0x80ffffff}));
    EXPECT_EQ(loader->url(), file.string());
    // Extra slots give a repeated or late event the chance to show up; the count has to stay at
    // two.
    slots(3);
    EXPECT_EQ(events_.size(), 2u) << "a load ends once";
}

TEST_F(ImageTest, AFailedLoadEndsWithOneIoErrorInTheNextSlot) {
    fs::path text = dir() / "notes.png";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is loaded.
    std::ofstream(text) << "this is no picture";
    // A whole header but its pixel data cut short.
    fs::path cut = writePng("cut.png");
    // The closing chunk of a PNG takes 12 bytes, so cutting 24 also removes the last 12 bytes of
    // the chunk before it.
    fs::resize_file(cut, fs::file_size(cut) - 24);
    struct Case {
        std::string address;
        std::vector<std::string> events;
    };
    // A file that can be read sends progress first and fails afterwards, when its contents turn
    // out not to be a picture. A missing file, a directory or an address that is not local fails
    // with no progress at all.
    const std::vector<Case> cases = {
        {(dir() / "missing.png").string(), {"ioError"}},
        {"https://example.com/icon.png", {"ioError"}},  // no network here
        {"http://example.com/icon.png", {"ioError"}},
        {"ftp://example.com/icon.png", {"ioError"}},
        {text.string(), {"progress", "ioError"}},
        {cut.string(), {"progress", "ioError"}},
        {dir().string(), {"ioError"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        events_.clear();
        auto loader = start(c.address);
        EXPECT_TRUE(events_.empty());
        // One slot is enough for the failure; the second would reveal a further event after it.
        slots(2);
        std::vector<std::string> expected;
        for (const auto& type : c.events)
            expected.push_back(c.address + " " + type);
        EXPECT_EQ(events_, expected);
        // A failed load leaves no bitmap behind, so content() can be used to tell the two outcomes
        // apart.
        EXPECT_FALSE(loader->content());
    }
}

TEST_F(ImageTest, TheIoErrorSaysWhatFailed) {
    auto loader = rt::ImageLoader::create();
    std::string text;
    // The cast is sound because this listener is registered for IO_ERROR alone.
    loader->listen(rt::IOErrorEvent::IO_ERROR, this,
                   [&](rt::Event& event) { text = static_cast<rt::IOErrorEvent&>(event).text; });
    loader->load("/nowhere/icon.png");
    slots(1);
    EXPECT_NE(text.find("/nowhere/icon.png"), std::string::npos) << text;
}

TEST_F(ImageTest, FileAddressesNameAbsolutePaths) {
    // One, two or three slashes after the prefix lead to the same absolute path, and the prefix
    // may be in capitals. A colon behind a slash, as in "cache/a:b.png", belongs to the file name
    // and starts no scheme. Other schemes, an empty address and a prefix with nothing after it
    // yield no path.
    const std::pair<const char*, std::optional<fs::path>> cases[] = {
        {"/var/x.png", fs::path("/var/x.png")},
        {"var/x.png", fs::path("var/x.png")},  // a plain path is used as given
        {"file://var/x.png", fs::path("/var/x.png")},
        {"file:///var/x.png", fs::path("/var/x.png")},
        {"file:/var/x.png", fs::path("/var/x.png")},
        {"FILE://var/x.png", fs::path("/var/x.png")},
        {"cache/a:b.png", fs::path("cache/a:b.png")},
        {"http://example.com/x.png", std::nullopt},
        {"javascript:x", std::nullopt},
        {"file://", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [address, path] : cases)
        EXPECT_EQ(rt::localFileOf(address), path) << address;
}

TEST_F(ImageTest, APathGivenTheFilePrefixLoadsTheSameFile) {
    fs::path file = writePng("cached.png");
    // The address below relies on the leading slash: with a relative path the joined text would
    // name a different, absolute file.
    ASSERT_TRUE(file.is_absolute());
    // "/a/b" becomes "file://a/b": the path without its leading slash after the prefix.
    const std::string address = "file:/" + file.string();
    auto loader = start(address);
    slots(1);
    EXPECT_EQ(events_, (std::vector<std::string>{address + " progress", address + " complete"}));
    EXPECT_TRUE(loader->content());
}

TEST_F(ImageTest, OverlappingLoadsEachEndWithTheirOwnEvent) {
    fs::path a = writePng("a.png");
    auto first = start(a.string());
    auto second = start((dir() / "missing.png").string());
    auto third = start(a.string());
    // All three loads are pending at once and end in this single slot, in the order in which they
    // were started. The failure in the middle neither delays nor disturbs the third.
    slots(1);
    EXPECT_EQ(events_,
              (std::vector<std::string>{a.string() + " progress", a.string() + " complete",
                                        (dir() / "missing.png").string() + " ioError",
                                        a.string() + " progress", a.string() + " complete"}));
    EXPECT_TRUE(first->content());
    EXPECT_FALSE(second->content());
    EXPECT_TRUE(third->content());
}

TEST_F(ImageTest, ALoaderLetGoWhileLoadingStillFinishes) {
    fs::path a = writePng("a.png");
    // The returned shared pointer is dropped at the end of this statement. The loader is still
    // alive on the next line, so the pending load itself must hold it until the end event has been
    // sent.
    std::weak_ptr<rt::ImageLoader> watch = start(a.string());
    EXPECT_FALSE(watch.expired());
    slots(1);
    EXPECT_EQ(events_.back(), a.string() + " complete");
    EXPECT_TRUE(watch.expired()) << "once the load has ended nothing holds it";
}

TEST_F(ImageTest, ALaterLoadOnTheSameLoaderReplacesTheEarlierOne) {
    fs::path a = writePng("a.png");
    auto loader = start((dir() / "missing.png").string());
    // The first load is still pending here. Its ioError must never arrive, which leaves the
    // progress and complete of the second load: two events, not three.
    loader->load(a.string());
    slots(1);
    // The listeners name the first address; the one event pair is the second load's.
    EXPECT_EQ(events_.size(), 2u);
    EXPECT_EQ(loader->url(), a.string());
    EXPECT_TRUE(loader->content());
}

TEST_F(ImageTest, AnUnchangedFileLoadedAgainSharesItsPixelsAndAChangedOneIsReadAfresh) {
    fs::path a = writePng("a.png");
    auto first = start(a.string());
    slots(1);
    auto again = start(a.string());
    slots(1);
    ASSERT_TRUE(first->content() && again->content());
    // This compares the pointers, not the pixels: both bitmaps refer to the same pixel data,
    // though the bitmaps themselves are separate objects.
    EXPECT_EQ(first->content()->data, again->content()->data);
    EXPECT_NE(first->content(), again->content()) << "each load has a bitmap of its own";

    // Another picture in the same place, a second later on the clock.
    writePng("a.png", 0xff123456);
    // Both writes may fall within one tick of the file clock, so the time is moved on to make sure
    // that the file counts as changed.
    fs::last_write_time(a, fs::last_write_time(a) + std::chrono::seconds(1));
    auto changed = start(a.string());
    slots(1);
    ASSERT_TRUE(changed->content());
    EXPECT_EQ(changed->content()->data->pixels().front(), 0xff123456u);
    // These pixels are asked for here for the first time, after the file was replaced. The old
    // colour shows that decoding works from what the load had read and does not go back to the
    // disk.
    EXPECT_EQ(first->content()->data->pixels().front(), 0xffff0000u);
}

// PNG pictures come out as the picture library reads them, whatever their colour type.
TEST_F(ImageTest, PngPicturesOfEveryKindDecodeAsThePictureLibraryReadsThem) {
    const std::pair<const char*, Uint32> kinds[] = {{"argb", SDL_PIXELFORMAT_ARGB8888},
                                                    {"rgb", SDL_PIXELFORMAT_RGB24},
                                                    {"palette", SDL_PIXELFORMAT_INDEX8}};
    // Each kind is saved, read back once by SDL_image to obtain the expected pixels, and then
    // loaded through the loader.
    for (const auto& [name, format] : kinds) {
        SCOPED_TRACE(name);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, format);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        if (surface->format->palette != nullptr) {
            SDL_Color colours[4] = {
                {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 99, 199, 255}};
            SDL_SetPaletteColors(surface->format->palette, colours, 0, 4);
        }
        auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
        // Palette pixels are indexes and must stay below the four colours set above. For the
        // others the product wraps at 256, so i = 7 gives 259 and is stored as 3, which spreads
        // varied values over the channels.
        for (int i = 0; i < surface->pitch * surface->h; ++i)
            bytes[i] = static_cast<std::uint8_t>(surface->format->palette ? i % 4 : i * 37);
        fs::path file = dir() / (std::string(name) + ".png");
        ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);

        SDL_Surface* read = IMG_Load(file.c_str());
        ASSERT_NE(read, nullptr) << IMG_GetError();
        // The library may return any pixel format for a file, so the surface is brought to the one
        // layout in which pixels() reports its values.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(read);
        std::vector<std::uint32_t> expected;
        // Rows are found through the pitch in bytes, as a row may be padded beyond its visible
        // pixels.
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                expected.push_back(reinterpret_cast<std::uint32_t*>(
                    static_cast<std::uint8_t*>(argb->pixels) + y * argb->pitch)[x]);
        SDL_FreeSurface(argb);

        auto loader = start(file.string());
        slots(1);
        ASSERT_TRUE(loader->content());
        EXPECT_EQ(loader->content()->data->width, 5);
        EXPECT_EQ(loader->content()->data->pixels(), expected);
    }
}

// Pictures of other kinds go to the system's decoder; PNG pictures never need it.
class ImageDecoderTest : public testing_support::RuntimeFixture {
  protected:
    static rt::ContextOptions withDecoder(std::vector<fs::path>* asked) {
        rt::ContextOptions options = testing_support::defaultOptions();
        // Notes the file it was asked for, then refuses it with a message and a null result, so a
        // picture that gets here ends in ioError.
        options.system.decodePicture = [asked](const fs::path& file, std::string& error) {
            asked->push_back(file);
            error = "not this kind";
            return std::shared_ptr<rt::BitmapData>();
        };
        return options;
    }
    // The base class is built before asked_, so only its address may be used here; the decoder
    // must not run until this constructor is done.
    ImageDecoderTest() : RuntimeFixture(withDecoder(&asked_)) {}

    std::vector<fs::path> asked_;
};

TEST_F(ImageDecoderTest, OnlyPicturesThatAreNoPngGoToTheSystemsDecoder) {
    fs::path dir = context().storage().dataDir();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(surface, (dir / "a.png").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(surface, (dir / "b.jpg").c_str(), 90), 0);
    SDL_FreeSurface(surface);
    // The file begins with the PNG signature, and that is enough to keep it away from the system's
    // decoder although nothing usable follows.
    std::ofstream(dir / "broken.png") << "\x89PNG\r\n\x1a\n and then nothing";
    std::vector<std::string> ended;
    std::vector<std::shared_ptr<rt::ImageLoader>> loaders;
    for (const char* name : {"a.png", "b.jpg", "broken.png"}) {
        auto loader = rt::ImageLoader::create();
        for (const char* type : {rt::IOErrorEvent::IO_ERROR, rt::Event::COMPLETE})
            loader->listen(type, this, [&ended, name](rt::Event& event) {
                ended.push_back(std::string(name) + " " + event.type());
            });
        loader->load((dir / name).string());
        loaders.push_back(loader);
    }
    slots(1);
    // The JPEG fails because the stub refuses it, the broken PNG because its own decoding fails.
    EXPECT_EQ(ended,
              (std::vector<std::string>{"a.png complete", "b.jpg ioError", "broken.png ioError"}));
    EXPECT_EQ(asked_, std::vector<fs::path>{dir / "b.jpg"}) << "a damaged PNG stays a PNG";
}

}  // namespace
