/*
 * Writes trace lines and counts errors; error hands its text to line, which calls the watcher even
 * without an output.
 */
#include "runtime/trace.h"

#include <iostream>

namespace rt {

void Trace::line(const std::string& text) {
    if (out_ != nullptr) *out_ << text << '\n' << std::flush;
    if (watcher_) watcher_(text);
}

void Trace::error(const std::string& text) {
    ++errors_;
    if (out_ == nullptr) std::cerr << "error " << text << '\n';
    line("error " + text);
}

}  // namespace rt
