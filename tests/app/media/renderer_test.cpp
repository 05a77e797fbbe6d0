/*
 * Draws stages into surfaces in memory and checks the result pixel by pixel, with no window. The
 * fixture's render wraps a surface in SDL's software renderer, draws the stage letterboxed and
 * keeps the surface until the test ends. Tests of preparing and of direct fills set up the
 * renderer themselves, because they need it across several pictures or with other arguments.
 * Colours are mostly compared with a tolerance; where coverage matters, whole surfaces must match
 * byte for byte.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "app/media/renderer.h"
#include "app/media/text_layout.h"
#include "runtime/clip.h"
#include "support/runtime_fixture.h"

namespace {

using testing_support::RuntimeFixture;

// Reads one pixel of an ARGB8888 surface as 0xRRGGBB.
std::uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
    // The read below takes four bytes as one ARGB value, which gives wrong colours in another
    // format.
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    // Rows are pitch bytes apart, which may be more than width times 4, so the step is made in
    // bytes before the cast.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<std::uint32_t*>(row)[x] & 0xffffff;
}

// Compares red, green and blue one by one. 0x3568cb is near 0x3366cc, with differences of 2, 2 and
// 1; 0x3366d0 is not, as its blue is 4 away.
bool near(std::uint32_t a, std::uint32_t b, int tolerance = 3) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                     static_cast<int>((b >> shift) & 0xff)) > tolerance)
            return false;
    return true;
}

class RendererTest : public RuntimeFixture {
  protected:
    // Draws the stage into a picture of the given size, letterboxed as the window would.
    SDL_Surface* render(int width, int height) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
        {
            // The inner scope ends this renderer before the SDL renderer it was built on is
            // destroyed.
            app::Renderer renderer(software, fonts_);
            renderer.draw(stage(), app::fitStage(stage().width(), stage().height(), width, height));
        }
        SDL_DestroyRenderer(software);
        // Kept here and freed by the destructor, so callers read the surface freely but must not
        // free it.
        surfaces_.push_back(surface);
        return surface;
    }
    ~RendererTest() override {
        for (auto* s : surfaces_)
            SDL_FreeSurface(s);
    }
    template <class T, class... A>
    T* add(rt::Container& parent, A&&... args) {
        // The pointer returned does not own the node and is good only while the parent holds it,
        // so a test must not use it after removing the node.
        auto node = std::make_shared<T>(std::forward<A>(args)...);
        parent.addChild(node);
        return node.get();
    }

    app::FontBook fonts_;
    std::vector<SDL_Surface*> surfaces_;
};

TEST_F(RendererTest, DrawsEachVisibleNodeWhereItBelongs) {
    add<rt::Picture>(stage(), rt::Rect{100, 100, 200, 100}, 0x3366cc, "a cat");
    auto* hidden = add<rt::Shape>(stage(), rt::Rect{500, 100, 100, 100}, 0xff0000);
    hidden->visible = false;
    add<rt::Zone>(stage(), rt::Rect{90, 90, 400, 400});  // over the picture, draws nothing
    auto* group = add<rt::Container>(stage());
    group->x = 700;
    group->y = 300;
    group->scaleX = group->scaleY = 2;
    add<rt::Shape>(*group, rt::Rect{10, 10, 50, 50}, 0x00aa00);  // lands at 720..820, 320..420
    // Black at half alpha over white gives about 127 in each channel, which the check for 0x808080
    // accepts with a tolerance of 4.
    auto* faded = add<rt::Shape>(stage(), rt::Rect{1000, 500, 100, 100}, 0x000000);
    faded->alpha = 0.5;
    auto* hiddenGroup = add<rt::Container>(stage());
    hiddenGroup->visible = false;
    // The shape itself is visible; only its parent is hidden.
    add<rt::Shape>(*hiddenGroup, rt::Rect{100, 500, 100, 100}, 0xff00ff);

    SDL_Surface* picture = render(1280, 720);
    EXPECT_TRUE(near(pixelAt(picture, 110, 110), 0x3366cc));
    // Near the far corner of the picture, 100..300 by 100..200, so the rectangle's size is checked
    // as well as its place. The zone lies over this point too.
    EXPECT_TRUE(near(pixelAt(picture, 290, 190), 0x3366cc));
    EXPECT_TRUE(near(pixelAt(picture, 550, 150), 0xffffff)) << "an invisible shape is not drawn";
    EXPECT_TRUE(near(pixelAt(picture, 150, 550), 0xffffff))
        << "nor the children of an invisible container";
    EXPECT_TRUE(near(pixelAt(picture, 780, 400), 0x00aa00))
        << "a child is placed and scaled with its parent";
    // Just inside the group's origin at 700, 300, but short of the child, which starts at 700 + 2
    // * 10 = 720.
    EXPECT_TRUE(near(pixelAt(picture, 705, 305), 0xffffff));
    EXPECT_TRUE(near(pixelAt(picture, 1050, 550), 0x808080, 4)) << "half of black over white";
    EXPECT_TRUE(near(pixelAt(picture, 50, 50), 0xffffff)) << "the stage is white";
}

TEST_F(RendererTest, LabelsAPictureWithItsWords) {
    // The fill is white, so a dark pixel can come only from the words. The second picture has none
    // and shows that the count is otherwise 0.
    add<rt::Picture>(stage(), rt::Rect{100, 100, 300, 100}, 0xffffff, "HINT WORDS");
    add<rt::Picture>(stage(), rt::Rect{500, 100, 300, 100}, 0xffffff, "");
    SDL_Surface* picture = render(1280, 720);
    // Counts over 290 by 90 pixels, leaving out 5 at each edge so that a border would not be taken
    // for words.
    auto darkPixels = [&](int x0, int y0) {
        int dark = 0;
        for (int y = y0 + 5; y < y0 + 95; ++y)
            for (int x = x0 + 5; x < x0 + 295; ++x)
                if ((pixelAt(picture, x, y) & 0xff) < 100) ++dark;
        return dark;
    };
    EXPECT_GT(darkPixels(100, 100), 100) << "the words are drawn";
    EXPECT_EQ(darkPixels(500, 100), 0);
}

// A picture with a drawing shows the drawing over its rectangle, keeping the drawing's shape;
// one that cannot be read shows the plain rectangle.
TEST_F(RendererTest, DrawsAPictureFromItsSvgDrawing) {
    auto file = std::filesystem::temp_directory_path() /
                ("pxm2-drawing-" + std::to_string(::getpid()) + ".svg");
    {
        // The block closes the stream, so the drawing is complete on disk before the renderer
        // opens it.
        std::ofstream out(file);
        out << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
            << R"(<rect x="0" y="0" width="100" height="100" fill="#cc2222"/></svg>)";
    }
    auto* drawn = add<rt::Picture>(stage(), rt::Rect{100, 100, 200, 100}, 0x3366cc, "");
    drawn->drawing = file.string();
    auto* broken = add<rt::Picture>(stage(), rt::Rect{600, 100, 200, 100}, 0x3366cc, "");
    broken->drawing = (file.parent_path() / "pxm2-no-such-drawing.svg").string();

    SDL_Surface* picture = render(1280, 720);
    std::filesystem::remove(file);
    EXPECT_TRUE(near(pixelAt(picture, 200, 150), 0xcc2222));  // square drawing, centred
    // The 100 by 100 drawing fits the 200 by 100 rectangle at its own size, centred over 150..250.
    // At 110 the stage shows and not the picture's colour: a drawing replaces the plain fill.
    EXPECT_TRUE(near(pixelAt(picture, 110, 150), app::Renderer::STAGE_COLOR));
    // Its drawing does not exist, so the plain colour fills the rectangle, beyond the middle
    // square as well.
    EXPECT_TRUE(near(pixelAt(picture, 700, 150), 0x3366cc));
}

TEST_F(RendererTest, TextFieldsAndClipWordsAreDrawn) {
    auto* field = add<rt::TextField>(stage(), rt::Rect{100, 300, 400, 60});
    field->text = "Play";
    field->size = 40;
    field->color = 0xcc0000;
    // The symbol has to be known before a clip of that name is created below.
    addAssets(R"({"symbols": {"btn": {"size": [200, 80], "box": [0, 0, 200, 80], "color": "#222222",
                                      "textColor": "#ffffff", "labels": ["Go"]}}})");
    auto clip = rt::Clip::create(context().clips(), "btn");
    clip->x = 800;
    clip->y = 300;
    stage().addChild(clip);
    SDL_Surface* picture = render(1280, 720);
    // Where the glyphs fall depends on the font, so the test looks for a fitting pixel anywhere in
    // an area instead of at one point.
    bool red = false, light = false;
    for (int y = 300; y < 360; ++y)
        for (int x = 100; x < 300; ++x)
            red = red || near(pixelAt(picture, x, y), 0xcc0000, 40);
    // This area lies wholly within the box, 800..1000 by 300..380. The box's blue is 0x22, so a
    // value over 200 must come from the white words.
    for (int y = 310; y < 370; ++y)
        for (int x = 820; x < 980; ++x)
            light = light || (pixelAt(picture, x, y) & 0xff) > 200;
    EXPECT_TRUE(red) << "the text field's words in its colour";
    EXPECT_TRUE(light) << "the clip's words on its box";
    // Close to the box's lower left corner, clear of the centre where the words are.
    EXPECT_TRUE(near(pixelAt(picture, 803, 375), 0x222222)) << "the clip's box";
}

TEST_F(RendererTest, LetterboxesTheStageIntoAWiderPicture) {
    add<rt::Shape>(stage(), rt::Rect{0, 0, 100, 100}, 0x0000ff);
    // 1280x720 into 1600x720: bars of 160 on either side.
    SDL_Surface* picture = render(1600, 720);
    EXPECT_EQ(pixelAt(picture, 80, 360), 0x000000u) << "the bar";
    // Column 170 is stage column 10, inside the square; 270 is stage column 110, just past its
    // edge at 100.
    EXPECT_TRUE(near(pixelAt(picture, 170, 10), 0x0000ff));
    EXPECT_TRUE(near(pixelAt(picture, 270, 10), 0xffffff));
    // Half size: the square is 50 wide.
    SDL_Surface* half = render(640, 360);
    // At half size 45 is stage column 90 and 55 is 110, again on either side of the edge.
    EXPECT_TRUE(near(pixelAt(half, 45, 45), 0x0000ff));
    EXPECT_TRUE(near(pixelAt(half, 55, 55), 0xffffff));
}

TEST_F(RendererTest, DrawsBitmapsFlippedByNegativeScale) {
    // One row of two pixels; at a scale of 50 they become two squares side by side.
    auto data = std::make_shared<rt::BitmapData>(
        2, 1, std::vector<std::uint32_t>{0xffff0000, 0xff0000ff});  // red, blue
    auto* plain = add<rt::Bitmap>(stage(), data);
    plain->scaleX = plain->scaleY = 50;
    auto* flipped = add<rt::Bitmap>(stage(), data);
    flipped->x = 400;
    flipped->y = 100;
    flipped->scaleX = -50;
    flipped->scaleY = 50;
    SDL_Surface* picture = render(1280, 720);
    EXPECT_TRUE(near(pixelAt(picture, 25, 25), 0xff0000));
    EXPECT_TRUE(near(pixelAt(picture, 75, 25), 0x0000ff));
    // With a scale of -50 the first pixel runs from 400 back to 350 and the second from 350 to
    // 300, so blue now lies on the left.
    EXPECT_TRUE(near(pixelAt(picture, 325, 125), 0x0000ff)) << "mirrored to the left of its origin";
    EXPECT_TRUE(near(pixelAt(picture, 375, 125), 0xff0000));
}

// A picture kept encoded is decoded when it is first drawn, and not while it lies off the target.
TEST_F(RendererTest, DecodesAKeptPictureWhenItIsFirstDrawn) {
    // The decoder ignores its bytes and returns one green pixel, so a green square proves that it
    // ran.
    auto data = std::make_shared<rt::BitmapData>(rt::BitmapData::encoded(
        1, 1, "bytes", [](const std::string&) { return std::vector<std::uint32_t>{0xff00ff00}; },
        "kept.png"));
    auto* bitmap = add<rt::Bitmap>(stage(), data);
    bitmap->scaleX = bitmap->scaleY = 50;
    // Past the 1280 columns of the target, so drawing has no need of the pixels yet.
    bitmap->x = 2000;
    render(1280, 720);
    EXPECT_FALSE(data->decoded()) << "off the target";
    bitmap->x = 100;
    SDL_Surface* picture = render(1280, 720);
    EXPECT_TRUE(data->decoded());
    EXPECT_TRUE(near(pixelAt(picture, 125, 25), 0x00ff00));
}

TEST_F(RendererTest, SavesTheStageAsAPng) {
    add<rt::Picture>(stage(), rt::Rect{40, 60, 100, 100}, 0xcc8800, "x");
    auto file =
        std::filesystem::temp_directory_path() / ("pxm2-shot-" + std::to_string(getpid()) + ".png");
    std::string why;
    // The checks below load the file, so a failed save stops the test and gives its reason.
    ASSERT_TRUE(app::saveStagePicture(stage(), fonts_, file, why)) << why;
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    // A loaded PNG need not be ARGB8888, which pixelAt requires.
    SDL_Surface* loaded = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    surfaces_.push_back(loaded);
    // The picture has the stage's own size, with no bars.
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    EXPECT_TRUE(near(pixelAt(loaded, 45, 65), 0xcc8800));
    EXPECT_TRUE(near(pixelAt(loaded, 200, 200), 0xffffff));
    std::filesystem::remove(file);

    // The directory does not exist, so saving returns false and the reason names the path.
    EXPECT_FALSE(app::saveStagePicture(stage(), fonts_, "/nonexistent-dir/shot.png", why));
    EXPECT_NE(why.find("/nonexistent-dir/shot.png"), std::string::npos) << why;
}

// Two pictures with every pixel equal.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    // Checked first, as the rows of a smaller surface would be read past their end.
    if (a->w != b->w || a->h != b->h) return false;
    // Goes row by row because the bytes between a row's end and the pitch are padding, not
    // picture. Four bytes are compared for each pixel, alpha included.
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<std::uint8_t*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// A stage with a backdrop, boxes below and above it, words, a faded box and nodes at uneven
// places and scales, partly outside the stage.
void addMixedStage(rt::Stage& stage) {
    // Lies wholly under the backdrop added below, so none of it may show on the stage.
    stage.addChild(std::make_shared<rt::Shape>(rt::Rect{50, 50, 200, 100}, 0xff0000));
    // Under the backdrop, but partly outside the stage: that part shows in the bars.
    stage.addChild(std::make_shared<rt::Shape>(rt::Rect{-100, 600, 300, 50}, 0xff0000));
    // Opaque and exactly as large as the stage. Nodes added later lie above it.
    stage.addChild(std::make_shared<rt::Shape>(rt::Rect{0, 0, 1280, 720}, 0x336699));
    // Its edges fall between pixels: the right one is at 100.7 + 130.6 = 231.3. Both ways of
    // filling have to round such edges alike.
    auto moved = std::make_shared<rt::Picture>(rt::Rect{0, 0, 130.6, 70.3}, 0xcc8800, "moved");
    moved->x = 100.7;
    moved->y = 200.2;
    stage.addChild(moved);
    // Across, the child starts at 900.5 - 13.7 = 886.8 and ends near 1343, past the stage's 1280;
    // its top is above the stage at -20.25.
    auto scaled = std::make_shared<rt::Container>();
    scaled->x = 900.5;
    scaled->y = -20.25;
    scaled->scaleX = 1.37;
    scaled->scaleY = 0.73;
    scaled->addChild(std::make_shared<rt::Shape>(rt::Rect{-10, 0, 333.3, 120.9}, 0x00aa44));
    stage.addChild(scaled);
    // A see-through box mixes with what lies below it, so anything wrong there shows through here
    // too.
    auto faded = std::make_shared<rt::Shape>(rt::Rect{400, 300, 300, 200}, 0x000000);
    faded->alpha = 0.4;
    stage.addChild(faded);
    auto words = std::make_shared<rt::TextField>(rt::Rect{420.4, 320.6, 260, 80});
    words->text = "Uneven words";
    words->color = 0xffffff;
    stage.addChild(words);
    // Runs over the right and bottom edges, to 1400.5 and 850.5.
    stage.addChild(std::make_shared<rt::Shape>(rt::Rect{1200.5, 650.5, 200, 200}, 0xeeee00));
}

TEST_F(RendererTest, EveryPixelOfAPictureIsDrawnAnew) {
    // What the target held before never shows through, in the bars or on the stage, and fills
    // written straight into the pixels cover exactly what SDL's own fills would.
    addMixedStage(stage());
    // Bars at the sides at 1600x720, above and below at 1000x700, and less than a pixel wide at
    // 1283x721, where the stage comes out about 1281.8 wide.
    const std::pair<int, int> sizes[] = {
        {1280, 720}, {1600, 720}, {1000, 700}, {1283, 721}, {640, 360}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        SDL_Surface* pictures[3];
        // Each way is the colour the target holds before and whether the renderer gets the surface
        // itself. The first two differ only in that colour, so a pixel left undrawn would be black
        // in one and magenta in the other.
        const std::pair<std::uint32_t, bool> ways[] = {
            {0xff000000, false}, {0xffff00ff, false}, {0xff00ff00, true}};
        for (int i = 0; i < 3; ++i) {
            auto [before, direct] = ways[i];
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(surface, nullptr, before);
            SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
            {
                // With a surface the renderer writes fills straight into its pixels; with null
                // they go through SDL.
                app::Renderer renderer(software, fonts_, direct ? surface : nullptr);
                renderer.draw(stage(),
                              app::fitStage(stage().width(), stage().height(), width, height));
                // SDL may queue its drawing, so this carries out what is waiting before the pixels
                // are compared.
                SDL_RenderPresent(software);
            }
            SDL_DestroyRenderer(software);
            surfaces_.push_back(surface);
            pictures[i] = surface;
        }
        EXPECT_TRUE(samePixels(pictures[0], pictures[1])) << "SDL's own fills";
        EXPECT_TRUE(samePixels(pictures[0], pictures[2])) << "fills written into the pixels";
        if (width == 1600) {
            // The stage starts at column 160 here, so the box from -100 to 200 covers 60..360.
            // Column 100 is in the bar and shows it, while column 200 is stage column 40, under
            // the backdrop.
            EXPECT_EQ(pixelAt(pictures[0], 100, 620), 0xff0000u) << "beside the stage";
            EXPECT_EQ(pixelAt(pictures[0], 200, 620), 0x336699u) << "under the backdrop";
            EXPECT_EQ(pixelAt(pictures[0], 100, 300), 0x000000u) << "the bar";
        }
    }
}

// prepare tells whether the picture would differ from the one prepared before, and drawPrepared
// then draws it. The cases run in order on one stage and build on each other, so moving one
// changes what the later ones start from.
TEST_F(RendererTest, APictureIsPreparedAnewOnlyWhenWhatItShowsChanges) {
    addAssets(R"({"symbols": {"sign": {"size": [200, 80], "box": [0, 0, 200, 80], "frames": 2,
                                       "stop": "all", "labels": ["one", "two"]}}})");
    auto* moving = add<rt::Shape>(stage(), rt::Rect{0, 0, 50, 50}, 0x0000ff);
    auto* words = add<rt::TextField>(stage(), rt::Rect{100, 100, 300, 60});
    words->text = "first";
    auto* group = add<rt::Container>(stage());
    auto clip = rt::Clip::create(context().clips(), "sign");
    stage().addChild(clip);
    auto data = std::make_shared<rt::BitmapData>(1, 1, std::vector<std::uint32_t>{0xffff0000});
    auto* bitmap = add<rt::Bitmap>(stage(), data);
    auto* zone = add<rt::Zone>(stage(), rt::Rect{0, 0, 10, 10});

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    surfaces_.push_back(surface);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    {
        app::Renderer renderer(software, fonts_);
        app::Letterbox box = app::fitStage(1280, 720, 1280, 720);
        EXPECT_TRUE(renderer.prepare(stage(), box)) << "nothing is drawn yet";
        renderer.drawPrepared();
        struct Case {
            const char* change;
            std::function<void()> apply;
            // Whether prepare must report a change.
            bool shows;
        };
        const Case cases[] = {
            {"nothing", [] {}, false},
            {"a move", [&] { moving->x = 10; }, true},
            {"a move back", [&] { moving->x = 0; }, true},
            {"a zone that draws nothing moves", [&] { zone->x = 500; }, false},
            {"new words", [&] { words->text = "second"; }, true},
            {"a fade", [&] { moving->alpha = 0.5; }, true},
            {"hidden", [&] { moving->visible = false; }, true},
            {"a node added",
             [&] {
                 group->addChild(std::make_shared<rt::Shape>(rt::Rect{300, 300, 10, 10}, 0x00ff00));
             },
             true},
            {"an empty container added",
             [&] { group->addChild(std::make_shared<rt::Container>()); }, false},
            {"a node removed", [&] { group->removeChild(group->childAt(0)); }, true},
            {"a clip's frame", [&] { clip->gotoAndStop(2); }, true},
            {"another picture in the bitmap",
             [&] {
                 // A copy with new pixels, handed over as another object; the data first given to
                 // the bitmap is not touched.
                 auto other = std::make_shared<rt::BitmapData>(*data);
                 other->setPixels({0xff00ff00});
                 bitmap->data = other;
             },
             true},
        };
        for (const Case& c : cases) {
            c.apply();
            EXPECT_EQ(renderer.prepare(stage(), box), c.shows) << c.change;
            renderer.drawPrepared();
        }
        // Nothing on the stage has changed since the last case. The narrower target alone makes
        // the picture new.
        EXPECT_TRUE(renderer.prepare(stage(), app::fitStage(1280, 720, 1000, 720)))
            << "another place in the target";
        // Counts calls of drawPrepared, also those where nothing had changed: one before the cases
        // and one for each of the 12. The prepare just above was not followed by a draw.
        EXPECT_EQ(renderer.picturesDrawn(), 1u + std::size(cases));
    }
    // Comes after the inner block, so app::Renderer is gone by now; the surface stays until the
    // fixture frees it.
    SDL_DestroyRenderer(software);
}

// Where dark ink lies in a part of a picture: its leftmost and rightmost columns, and the bands
// of rows that hold it (the lines of words).
struct Ink {
    // -1 means that no ink was found.
    int left = -1;
    int right = -1;
    int bands = 0;
};

Ink darkInk(SDL_Surface* picture, int x0, int y0, int x1, int y1) {
    Ink ink;
    bool inBand = false;
    // The caller widens the area beyond the box, so it is cut to the picture to keep reads inside
    // the surface.
    for (int y = std::max(y0, 0); y < std::min(y1, picture->h); ++y) {
        bool any = false;
        for (int x = std::max(x0, 0); x < std::min(x1, picture->w); ++x) {
            // Judges by the blue channel alone, which serves for dark words on a white stage.
            if ((pixelAt(picture, x, y) & 0xff) >= 128) continue;
            any = true;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
        // A band starts where a row with ink follows one without. Ink in rows 3 to 9 and 14 to 20
        // makes two bands.
        if (any && !inBand) ++ink.bands;
        inBand = any;
    }
    return ink;
}

// Words wrap into the same lines at every window size, inside their box less its margins,
// whether they wrap between words, shrink or wrap between Japanese characters.
TEST_F(RendererTest, WordsWrapTheSameAtEveryWindowSizeAndKeepClearOfTheirBoxEdges) {
    struct Field {
        rt::Rect rect;
        const char* text;
        rt::TextAlign align;
    };
    // In turn: words that wrap at spaces, one long word in a narrow box, Japanese text without
    // spaces, two long words, and text with an empty line. All three alignments occur.
    const Field fields[] = {
        {{60, 100, 230, 300}, "Social page 1 and a few more words to wrap", rt::TextAlign::Left},
        {{340, 100, 160, 300}, "Nutzungsbedingungen", rt::TextAlign::Centre},
        {{560, 100, 200, 300},
         "進行状況をすべて消しますか？カギは残ります。",
         rt::TextAlign::Right},
        {{820, 100, 180, 300}, "Bahasa Indonesia", rt::TextAlign::Centre},
        {{1040, 100, 200, 300}, "one\n\ntwo three", rt::TextAlign::Left},
    };
    std::vector<app::TextLayout> layouts;
    for (const Field& f : fields) {
        auto* field = add<rt::TextField>(stage(), f.rect);
        field->text = f.text;
        field->size = 24;
        field->align = f.align;
        // The layout is worked out once in stage units, and the pictures of every size are held
        // against it.
        layouts.push_back(app::layoutText(fonts_, f.text, 24, false, f.rect.width, f.rect.height));
    }
    // The sizes share the stage's 16:9 shape, so there are no bars and k alone turns stage units
    // into pixels: 0.5 at 640, 0.7 at 896 and 1.5 at 1920.
    for (auto [width, height] : {std::pair{1280, 720}, {640, 360}, {896, 504}, {1920, 1080}}) {
        SDL_Surface* picture = render(width, height);
        double k = width / 1280.0;
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            const rt::Rect& r = fields[i].rect;
            SCOPED_TRACE(std::string(fields[i].text) + " at " + std::to_string(width));
            // Looks 20 pixels beyond the box on both sides; otherwise words running out of it
            // would go unseen.
            Ink ink = darkInk(picture, static_cast<int>(r.x * k) - 20, static_cast<int>(r.y * k),
                              static_cast<int>((r.x + r.width) * k) + 20,
                              static_cast<int>((r.y + r.height) * k));
            // An empty line leaves no ink, so "one\n\ntwo three" has one band fewer than it has
            // lines.
            int blank = std::count(layouts[i].lines.begin(), layouts[i].lines.end(), "");
            EXPECT_EQ(ink.bands, static_cast<int>(layouts[i].lines.size()) - blank);
            double margin = layouts[i].margin * k;
            // The 2 pixels allow for rounding and soft glyph edges. If nothing was drawn, left is
            // -1 and this fails.
            EXPECT_GE(ink.left, (r.x * k) + margin - 2);
            EXPECT_LE(ink.right, (r.x + r.width) * k - margin + 2);
        }
    }
}

TEST_F(RendererTest, WordsOfSizesOrBoxesPastReasonAreDrawnOrLeftOutWithoutHarm) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double size;
        rt::Rect rect;
    };
    // A size too large, not a number, negative or infinite, and boxes too large, not a number or
    // infinitely wide. They reach the renderer unchecked, since the fields simply hold what they
    // are given.
    const Case cases[] = {{1e300, {0, 0, 300, 100}}, {nan, {0, 0, 300, 100}},
                          {-5, {0, 0, 300, 100}},    {24, {0, 0, 1e300, 1e300}},
                          {24, {0, 0, nan, nan}},    {inf, {0, 0, inf, 100}}};
    for (const Case& c : cases) {
        // The fields share one stage, so a bad one must not stop those after it from being drawn.
        auto* field = add<rt::TextField>(stage(), c.rect);
        field->text = "Some words to lay out";
        field->size = c.size;
    }
    SDL_Surface* picture = render(1280, 720);
    // Getting this far is the real test: the drawing came to an end without a crash or an
    // exception.
    EXPECT_EQ(picture->w, 1280);
}

TEST(FontBookTest, AMissingFontIsNamed) {
    // Caught by hand because the message has to be looked at. An exception of another type would
    // pass this catch and fail the test.
    try {
        app::FontBook::locate("NoSuchFace.ttf");
        FAIL() << "found a font that does not exist";
    } catch (const app::FontError& error) {
        EXPECT_NE(std::string(error.what()).find("NoSuchFace.ttf"), std::string::npos);
    }
    // Paths given directly are tried as well, and a file that cannot be opened throws from the
    // constructor.
    EXPECT_THROW(app::FontBook("/nonexistent/DejaVuSans.ttf", "/nonexistent/DejaVuSans-Bold.ttf"),
                 app::FontError);
}

}  // namespace
