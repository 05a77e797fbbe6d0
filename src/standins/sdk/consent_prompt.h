#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"

namespace standins::sdk {

// The native half's own question to the player: a panel over the whole stage, above the
// game, with one button per answer. It goes away when an answer is pressed.
class ConsentPrompt {
  public:
    struct Choice {
        std::string name;   // the button's node name
        std::string label;  // what it says
        std::function<void()> chosen;
    };

    ConsentPrompt(const std::string& question, std::vector<Choice> choices);
    ~ConsentPrompt();
    ConsentPrompt(const ConsentPrompt&) = delete;
    ConsentPrompt& operator=(const ConsentPrompt&) = delete;

    static constexpr const char* NODE_NAME = "sdk_consent_prompt";

  private:
    std::shared_ptr<rt::Container> root_;
};

}  // namespace standins::sdk
