// The script-side image loader: progress, failure and success as the SDK's own events.
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "runtime/context.h"
#include "sdk/nativeextensions/sdk/constants/client_events.h"
#include "sdk/nativeextensions/sdk/events/client/image_load_event.h"
#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

namespace fs = std::filesystem;
using sdk::constants::ClientEvents;
using sdk::events::client::ImageLoadEvent;

class ImageLoadingTest : public SdkFixture, public ::testing::WithParamInterface<rt::Persona> {
  protected:
    ImageLoadingTest() : SdkFixture(GetParam()) {
        installRecorder();
        for (const char* type :
             {ClientEvents::CLIENT_IMAGE_LOAD_PROGRESS, ClientEvents::CLIENT_IMAGE_LOAD_FAILED,
              ClientEvents::CLIENT_IMAGE_LOAD_SUCCESS})
            bridge().listen(type, this, [this](rt::Event& event) {
                auto& loaded = dynamic_cast<ImageLoadEvent&>(event);
                heard.push_back(loaded.type() + " " + loaded.localPath.value_or("absent"));
                last = std::make_shared<ImageLoadEvent>(loaded);
            });
        takeTrace();
    }

    fs::path writePng(const std::string& name) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xffff8800);
        fs::path file = context().storage().dataDir() / name;
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return file;
    }

    bool ios() const { return GetParam() == rt::Persona::Ios; }

    std::vector<std::string> heard;
    std::shared_ptr<ImageLoadEvent> last;
};

TEST_P(ImageLoadingTest, ALocalPictureEndsInOneSuccessWithItsBitmapAfterProgress) {
    fs::path file = writePng("icon.png");
    bridge().LoadImage(file.string());
    EXPECT_TRUE(heard.empty());
    slots(1);
    std::string address = ios() ? "file://" + file.string().substr(1) : file.string();
    EXPECT_EQ(heard, (std::vector<std::string>{"CLIENT_IMAGE_LOAD_PROGRESS " + address,
                                               "CLIENT_IMAGE_LOAD_SUCCESS " + address}));
    ASSERT_TRUE(last && last->bitMap);
    ASSERT_TRUE(last->bitMap->data);
    EXPECT_EQ(last->progressEvent, nullptr);
    EXPECT_EQ(traceOf({"trace "}),
              (std::vector<std::string>{"trace [HexarindClientSDK] LoadImage",
                                        "trace [HexarindClientSDK] imageLoadProgress",
                                        "trace [HexarindClientSDK] imageLoadSuccess"}));
    slots(2);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_P(ImageLoadingTest, AFileThatIsNoPictureFailsOnceAfterItsProgress) {
    fs::path file = context().storage().dataDir() / "broken.png";
    std::ofstream(file) << "not a picture";
    bridge().LoadImage(file.string());
    slots(3);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].rfind("CLIENT_IMAGE_LOAD_PROGRESS ", 0), 0u);
    EXPECT_EQ(heard[1].rfind("CLIENT_IMAGE_LOAD_FAILED ", 0), 0u);
    ASSERT_TRUE(last->errorEvent);
    EXPECT_EQ(last->bitMap, nullptr);
}

TEST_P(ImageLoadingTest, OverlappingLoadsAreToldApartByTheirPath) {
    fs::path a = writePng("a.png");
    bridge().LoadImage(a.string());
    bridge().LoadImage("/nowhere/missing.png");
    slots(2);
    std::string addressA = ios() ? "file://" + a.string().substr(1) : a.string();
    std::string missing = ios() ? "file://nowhere/missing.png" : "/nowhere/missing.png";
    EXPECT_EQ(heard, (std::vector<std::string>{"CLIENT_IMAGE_LOAD_PROGRESS " + addressA,
                                               "CLIENT_IMAGE_LOAD_SUCCESS " + addressA,
                                               "CLIENT_IMAGE_LOAD_FAILED " + missing}));
}

TEST(ImageAddressTest, IosPathsBecomeFileAddressesAndOthersStayAsGiven) {
    const std::pair<const char*, const char*> ios[] = {
        {"/var/x.png", "file://var/x.png"},         {"var/x.png", "file://var/x.png"},
        {"file:///var/x.png", "file:///var/x.png"}, {"http://h/x.png", "http://h/x.png"},
        {"https://h/x.png", "https://h/x.png"},
    };
    for (rt::Persona persona : {rt::Persona::Ios, rt::Persona::Android}) {
        rt::Context context(optionsFor(persona));
        sdk::Hexarind::ResetStatics();
        context.native().install(".extensions.sdk.Hexarind", [](rt::ExtensionContext&) {
            return std::make_unique<RecordingNative>(std::make_shared<NativeRecorder>());
        });
        std::vector<std::string> paths;
        auto& sdk = sdk::Hexarind::GetInstance();
        sdk.listen(ClientEvents::CLIENT_IMAGE_LOAD_FAILED, &paths, [&paths](rt::Event& event) {
            paths.push_back(dynamic_cast<ImageLoadEvent&>(event).localPath.value_or(""));
        });
        for (const auto& [given, address] : ios) {
            paths.clear();
            sdk.LoadImage(given);
            context.runSlot();
            ASSERT_EQ(paths.size(), 1u) << given;
            EXPECT_EQ(paths[0], persona == rt::Persona::Ios ? address : given);
        }
        sdk::Hexarind::ResetStatics();
    }
}

TEST(ImageLoadEventTest, ACopyKeepsTheTypeAndTheFourValues) {
    auto progress = std::make_shared<rt::ProgressEvent>(5, 10);
    ImageLoadEvent event(ClientEvents::CLIENT_IMAGE_LOAD_PROGRESS, progress, nullptr, nullptr,
                         "/p.png");
    auto copy = event.clone();
    auto* typed = dynamic_cast<ImageLoadEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "CLIENT_IMAGE_LOAD_PROGRESS");
    EXPECT_EQ(typed->progressEvent, progress);
    EXPECT_EQ(typed->localPath, "/p.png");
    EXPECT_FALSE(typed->bubbles());
    EXPECT_NE(event.toString().find("localPath=\"/p.png\""), std::string::npos);
    EXPECT_NE(event.toString().find("bitMap=null"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Phones, ImageLoadingTest,
                         ::testing::Values(rt::Persona::Android, rt::Persona::Ios),
                         [](const auto& info) { return std::string(rt::personaName(info.param)); });

}  // namespace
}  // namespace sdk_tests
