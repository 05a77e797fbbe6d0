#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace rt {

// The trace lines of the headless driver: one per happening, in order. Without an output the
// lines go nowhere, but errors are still counted (and written to standard error).
class Trace {
  public:
    void setOutput(std::ostream* out) { out_ = out; }
    bool enabled() const { return out_ != nullptr; }
    void line(const std::string& text);
    // Prints "error TEXT"; the driver's exit status becomes 1.
    void error(const std::string& text);
    int errors() const { return errors_; }
    void resetErrors() { errors_ = 0; }
    // Sees every line as it is printed (the driver's "wait").
    void setWatcher(std::function<void(const std::string&)> watcher) {
        watcher_ = std::move(watcher);
    }

  private:
    std::ostream* out_ = nullptr;
    int errors_ = 0;
    std::function<void(const std::string&)> watcher_;
};

}  // namespace rt
