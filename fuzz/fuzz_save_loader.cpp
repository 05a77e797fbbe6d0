// The game's save file as the game finds it at start. Whatever it holds, the game starts and
// saves; a file it cannot take is kept aside byte for byte, and what it writes reads back.
#include <sstream>

#include "app/game_host.h"
#include "fuzz_support.h"
#include "game/shell/game67.h"
#include "runtime/context.h"
#include "runtime/json_read.h"
#include "sdk/nativeextensions/sdk/hexarind.h"
#include "standins/ads/ads_standin.h"
#include "standins/gameservice/gameservice_standin.h"

namespace {

// The asset library is read once: reading it for every input would be most of the run.
const rt::AssetLibrary& library() {
    static const rt::AssetLibrary* loaded = [] {
        auto* assets = new rt::AssetLibrary();
        assets->loadDirectory(PXM2_BINARY_DIR "/assets");
        return assets;
    }();
    return *loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::fs::path dir = fuzz::scratchDir("save");
    fuzz::clear(dir);
    const std::string bytes = fuzz::bytesOf(data, size);
    const fuzz::fs::path file = dir / (std::string(game::game67::SAVE_NAME) + ".json");
    fuzz::writeFile(file, bytes);
    {
        // The program's own wiring, off the phones: the SDK stays silent, the game and its save
        // are at work.
        rt::ContextOptions c;
        c.dataDir = dir;
        c.system.persona = rt::Persona::Other;
        c.system.language = "en";
        c.system.date = rt::Date{2027, 1, 1};
        std::ostringstream trace;
        c.traceOut = &trace;
        app::resetGameStatics();
        sdk::Hexarind::ResetStatics();
        rt::Context context(c);
        context.assets() = library();
        standins::gameservice::installGameServiceStandIn();
        standins::ads::installAdStandIns();
        std::shared_ptr<rt::DisplayObject> root = app::createGameRoot();
        context.stage().addChildAt(root, 0);
        for (int i = 0; i < 3; ++i)
            context.runSlot();
        context.storage().open(game::game67::SAVE_NAME)->flush();
        root.reset();
        app::resetGameStatics();
        sdk::Hexarind::ResetStatics();
    }
    fuzz::checkKeptWhole(file, bytes);
    rt::JsonFileReading written = rt::readJsonFile(file, rt::JsonSource::SaveFile);
    if (!written.value || !written.value->is_object())
        fuzz::broken("the save the game wrote does not read back: " + written.error);
    return 0;
}
