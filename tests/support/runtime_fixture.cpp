/*
 * Builds a runtime whose trace goes into a string stream, and lets a test load assets, run slots
 * and take the printed lines.
 */
#include "support/runtime_fixture.h"

#include "app/media/pictures.h"

namespace testing_support {

rt::ContextOptions defaultOptions() {
    rt::ContextOptions options;
    options.system.language = "en";
    options.system.date = rt::Date{2027, 1, 1};
    options.system.decodePicture = app::decodePictureFile;
    return options;
}

RuntimeFixture::RuntimeFixture(rt::ContextOptions options) {
    options.traceOut = &trace_;
    // Fills only what the caller left empty. The date is not among it; that comes from
    // defaultOptions().
    if (options.system.language.empty()) options.system.language = "en";
    if (!options.system.decodePicture) options.system.decodePicture = app::decodePictureFile;
    context_ = std::make_unique<rt::Context>(std::move(options));
}

void RuntimeFixture::addAssets(const std::string& json) {
    context_->assets().addJson(nlohmann::json::parse(json), "test-assets.json");
    context_->assets().validate();
}

std::vector<std::string> RuntimeFixture::takeTrace() {
    std::vector<std::string> lines;
    std::istringstream in(trace_.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    trace_.str("");
    // str() replaces only the text; clear() resets the stream's error flags.
    trace_.clear();
    return lines;
}

void RuntimeFixture::slots(int n) {
    for (int i = 0; i < n; ++i)
        context_->runSlot();
}

}  // namespace testing_support
