// The stand-ins' files as a player's disk may hold them: the first byte chooses sdk.json,
// gameservice.json or a --remote-config file, the rest is its content. The stand-ins answer
// every call; a damaged file of theirs is kept aside whole, and the player's configuration file
// is only read.
#include <sstream>

#include "fuzz_support.h"
#include "runtime/context.h"
#include "runtime/json_read.h"
#include "standins/gameservice/gameservice_standin.h"
#include "standins/sdk/sdk_standin.h"

namespace {

using nlohmann::json;

// Calls that read and write what the native half keeps.
const std::pair<const char*, std::vector<json>> CALLS[] = {
    {"ffiCheckAgeGate", {true, 1}},
    {"ffiCheckPrivacyPolicy", {false}},
    {"ffiGetPrivValue", {}},
    {"ffiGetUserId", {}},
    {"ffiGetDeviceId", {}},
    {"ffiGetUserProvider", {}},
    {"ffiGetConfigAll", {true}},
    {"ffiGetConfigValue", {"Links"}},
    {"ffiGetConfigValue", {"UniverseData"}},
    {"ffiGetWallet", {}},
    {"ffiGetInventory", {}},
    {"ffiAddCurrencyToWallet", {1, 5, "fuzz"}},
    {"ffiSubtractCurrencyFromWallet", {1, 2, "fuzz"}},
    {"ffiAddItemToInventory", {1, 1, "fuzz"}},
    {"ffiSubtractItemFromInventory", {1, 1, "fuzz"}},
    {"ffiSetCurrencyLimit", {1, 10}},
    {"ffiSetItemLimit", {1, 10}},
    {"ffiOpenGacha", {1, "fuzz"}},
    {"ffiBuyBundle", {1, "fuzz"}},
    {"ffiUpdateUniqueItemFromInventory", {R"({"uniqueId":"u-1"})", "fuzz"}},
    {"ffiGetDailyBonusConfig", {}},
    {"ffiRequestDailyBonus", {}},
    {"ffiCollectDailyBonus", {}},
    {"ffiGetPrivateGameState", {}},
    {"ffiGetPublicGameState", {}},
    {"ffiRequestUserData", {}},
    {"ffiSetPrivateGameState", {"saved"}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::fs::path dir = fuzz::scratchDir("standins");
    if (size == 0) return 0;
    fuzz::clear(dir);
    const std::string bytes = fuzz::bytesOf(data + 1, size - 1);
    const int which = data[0] % 3;
    const fuzz::fs::path file = dir / (which == 0   ? "sdk.json"
                                       : which == 1 ? "gameservice.json"
                                                    : "remote-config.json");
    fuzz::writeFile(file, bytes);
    {
        rt::ContextOptions c;
        c.dataDir = dir;
        c.system.language = "en";
        c.system.date = rt::Date{2027, 1, 1};
        std::ostringstream trace;
        c.traceOut = &trace;
        rt::Context context(c);
        standins::sdk::SdkStandInOptions options;
        options.dataFiles = fuzz::fs::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
        options.seed = 1;
        if (which == 2) options.remoteConfig = file;
        standins::sdk::installSdkStandIn(context.native(), options);
        auto native = rt::ExtensionContext::create("fuzz.extensions.sdk.Hexarind", "");
        auto games = standins::gameservice::installGameServiceStandIn();
        // Inside a slot, as in the game: each file is written once at its end.
        context.post([&] {
            for (const auto& [function, args] : CALLS)
                native->call(function, args);
            games->signIn();
            games->submitScore("board", 10);
            games->showLeaderboard("board");
            games->showAchievements();
            games->setAchievementSteps("ach", 30);
            games->unlockAchievement("done");
            games->showAchievements();
        });
        context.runSlot();
        context.runSlot();
    }
    if (which == 2) {
        if (fuzz::readFile(file) != bytes) fuzz::broken("the configuration file was changed");
        return 0;
    }
    fuzz::checkKeptWhole(file, bytes);
    rt::JsonFileReading written = rt::readJsonFile(file, rt::JsonSource::StandInState);
    if (!written.value || !written.value->is_object())
        fuzz::broken(file.filename().string() + " as written does not read back: " + written.error);
    return 0;
}
