#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"

namespace standins::sdk {

// The native half's own question to the player: a panel over the whole stage, above the
// game, with the link to the policy it is about and one button per answer. It goes away when
// an answer is pressed. It takes every key while it shows, so nothing reaches the game; the
// back key closes it only where it may go unanswered.
class ConsentPrompt {
  public:
    struct Choice {
        std::string name;   // the button's node name
        std::string label;  // what it says
        std::function<void()> chosen;
    };
    struct Question {
        std::string text;
        std::vector<Choice> choices;
        std::string policyLink;  // opened in the browser from the prompt, and the prompt stays
        // Called when the back key closes the prompt; none for a question that needs an
        // answer, which then keeps the key.
        std::function<void()> dismissed;
    };

    explicit ConsentPrompt(Question question);
    ~ConsentPrompt();
    ConsentPrompt(const ConsentPrompt&) = delete;
    ConsentPrompt& operator=(const ConsentPrompt&) = delete;

    static constexpr const char* NODE_NAME = "sdk_consent_prompt";
    static constexpr const char* POLICY_NODE = "btn_policy";

  private:
    std::shared_ptr<rt::Container> root_;
};

}  // namespace standins::sdk
