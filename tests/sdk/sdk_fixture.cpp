/*
 * Gives the SDK tests a runtime of a chosen phone and a scripted native half in place of the real
 * one. The factory passed to the context hands out a RecordingNative that shares one
 * NativeRecorder with the test, so calls, prepared answers and failures pass through that single
 * object. Statuses go the other way, through the extension context which the factory stores in the
 * recorder. The bridge's statics are reset before and after each test, so no instance carries
 * over.
 */
#include "sdk_fixture.h"

namespace sdk_tests {

std::vector<std::string> NativeRecorder::callLines() const {
    std::vector<std::string> lines;
    for (const auto& [function, args] : calls)
        if (function != "ffiLogNative") lines.push_back(function + " " + json(args).dump());
    return lines;
}

json RecordingNative::call(const std::string& function, const std::vector<json>& args) {
    // Recorded before the failure check, so a call told to throw still shows up in the list.
    recorder_->calls.emplace_back(function, args);
    if (recorder_->failing.count(function) != 0) throw std::runtime_error(function + " failed");
    auto it = recorder_->answers.find(function);
    return it == recorder_->answers.end() ? json() : it->second;
}

std::optional<std::string> RecordingNative::logText(const std::string& function,
                                                    const std::vector<json>& args) const {
    if (function == "ffiLogNative" && !args.empty() && args[0].is_string())
        return args[0].get<std::string>();
    return std::nullopt;
}

rt::ContextOptions optionsFor(rt::Persona persona) {
    rt::ContextOptions options = testing_support::defaultOptions();
    options.system.persona = persona;
    return options;
}

SdkFixture::SdkFixture(rt::Persona persona) : RuntimeFixture(optionsFor(persona)) {
    sdk::Hexarind::ResetStatics();
}

SdkFixture::~SdkFixture() {
    sdk::Hexarind::ResetStatics();
}

std::shared_ptr<NativeRecorder> SdkFixture::installRecorder() {
    recorder_ = std::make_shared<NativeRecorder>();
    auto recorder = recorder_;
    context().native().install(".extensions.sdk.Hexarind",
                               [recorder](rt::ExtensionContext& context) {
                                   recorder->context = &context;
                                   return std::make_unique<RecordingNative>(recorder);
                               });
    return recorder_;
}

void SdkFixture::raise(const std::string& code, std::optional<std::string> level) {
    // The pointer is set only once the bridge has created its extension, so bridge() must have run
    // before a status is raised.
    ASSERT_NE(recorder_, nullptr);
    ASSERT_NE(recorder_->context, nullptr);
    recorder_->context->raiseStatus(code, std::move(level));
}

std::vector<std::string> SdkFixture::traceOf(std::initializer_list<std::string> prefixes) {
    std::vector<std::string> lines;
    for (const std::string& line : takeTrace())
        for (const std::string& prefix : prefixes)
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(line);
                // Stops at the first match, so a line that fits two prefixes is listed once.
                break;
            }
    return lines;
}

}  // namespace sdk_tests
