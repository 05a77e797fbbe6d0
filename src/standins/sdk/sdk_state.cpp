#include "standins/sdk/sdk_state.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

namespace standins::sdk {

using nlohmann::json;

SdkState::SdkState(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

void SdkState::load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    try {
        json parsed = json::parse(text.str());
        if (!parsed.is_object()) throw std::runtime_error("not an object");
        values_ = std::move(parsed);
        return;
    } catch (const std::exception&) {
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &local);
    auto aside = file_;
    aside += std::string(".bad-") + stamp;
    std::filesystem::rename(file_, aside, ec);
    std::cerr << "pxm2: " << file_.string() << " is damaged; moved to " << aside.string()
              << " and started afresh\n";
}

void SdkState::save() const {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    auto temporary = file_;
    temporary += ".tmp";
    std::string text = values_.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::cerr << "pxm2: cannot write " << temporary.string() << '\n';
        return;
    }
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    if (!written) {
        std::cerr << "pxm2: cannot write " << temporary.string() << '\n';
        std::filesystem::remove(temporary, ec);
        return;
    }
    std::filesystem::rename(temporary, file_, ec);
    if (ec) std::cerr << "pxm2: cannot replace " << file_.string() << ": " << ec.message() << '\n';
}

std::optional<int> SdkState::age() const {
    auto it = values_.find("age");
    if (it == values_.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

std::optional<std::string> SdkState::privacy() const {
    auto answer = text("privacy");
    if (answer && (*answer == "accept" || *answer == "accept-basic" || *answer == "refuse"))
        return answer;
    return std::nullopt;
}

std::optional<double> SdkState::privValue() const {
    auto it = values_.find("privValue");
    if (it == values_.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

std::optional<std::string> SdkState::text(const char* key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<json> SdkState::value(const char* key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

void SdkState::setValue(const char* key, const json& value) {
    // A value it already holds is not written again: each write waits for the disk.
    if (auto it = values_.find(key); it != values_.end() && *it == value) return;
    values_[key] = value;
    save();
}

void SdkState::setAge(int age) {
    setValue("age", age);
}

void SdkState::setPrivacy(const std::string& answer) {
    setValue("privacy", answer);
}

void SdkState::setPrivValue(double value) {
    setValue("privValue", value);
}

void SdkState::setText(const char* key, const std::string& value) {
    setValue(key, value);
}

}  // namespace standins::sdk
