#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/context.h"

namespace testing_support {

// A fresh runtime per test with its trace captured.
class RuntimeFixture : public ::testing::Test {
  protected:
    explicit RuntimeFixture(rt::ContextOptions options = {});

    rt::Context& context() { return *context_; }
    rt::Stage& stage() { return context_->stage(); }
    // Adds symbols and sounds to the library from a JSON text, then validates it.
    void addAssets(const std::string& json);
    // The trace lines printed since the last call.
    std::vector<std::string> takeTrace();
    void slots(int n);

    std::ostringstream trace_;
    std::unique_ptr<rt::Context> context_;
};

// The options a test uses unless it says otherwise.
rt::ContextOptions defaultOptions();

}  // namespace testing_support
