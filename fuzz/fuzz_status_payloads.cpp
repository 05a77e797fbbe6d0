// Statuses from the native side: the first byte chooses the code (every code the bridge knows,
// and one it does not), the second whether a payload comes, the rest is the payload. Each is
// logged, read and dispatched; none stops the bridge.
#include <sstream>

#include "fuzz_support.h"
#include "runtime/context.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_table.h"
#include "sdk/nativeextensions/sdk/hexarind.h"
#include "standins/sdk/sdk_standin.h"

namespace {

// The bridge on the stand-in, built once; statuses are raised through the stand-in's context.
struct Bridge {
    Bridge() : dir(fuzz::scratchDir("payloads")) {
        rt::ContextOptions c;
        c.dataDir = dir;
        c.system.language = "en";
        c.system.date = rt::Date{2027, 1, 1};
        c.traceOut = &trace;
        context = std::make_unique<rt::Context>(c);
        standins::sdk::SdkStandInOptions options;
        options.dataFiles = fuzz::fs::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
        options.seed = 1;
        context->native().install(
            standins::sdk::SdkStandIn::ID_SUFFIX, [this, options](rt::ExtensionContext& ext) {
                native = &ext;
                return std::make_unique<standins::sdk::SdkStandIn>(ext, options);
            });
        sdk::Hexarind::ResetStatics();
        sdk::Hexarind::GetInstance();
        context->runSlot();
    }

    fuzz::fs::path dir;
    std::ostringstream trace;
    std::unique_ptr<rt::Context> context;
    rt::ExtensionContext* native = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Bridge* bridge = new Bridge();
    if (size < 2 || bridge->native == nullptr) return 0;
    const auto& table = sdk::events::eventTable();
    const std::size_t pick = data[0] % (table.size() + 1);
    const std::string code = pick < table.size() ? table[pick].code : "NOT_A_CODE";
    std::optional<std::string> payload;
    if (data[1] % 4 != 0) payload = fuzz::bytesOf(data + 2, size - 2);
    bridge->native->raiseStatus(code, payload);
    bridge->context->runSlot();
    bridge->trace.str("");
    return 0;
}
