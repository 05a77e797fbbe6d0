/*
 * Builds the whole panel in the constructor, from backdrop to buttons, and puts it on the stage of
 * the current context as the last step. From then on its listeners do the work: a press on a
 * choice or the back key takes the panel down and then calls the question's callback. The
 * listeners hold copies of the callbacks and a weak pointer to the root, so they use no member of
 * the prompt. Destroying the object removes the panel without calling a callback.
 */
#include "standins/sdk/consent_prompt.h"

#include "runtime/context.h"
#include "runtime/input.h"

namespace standins::sdk {

namespace {

constexpr std::uint32_t BUTTON = 0x3a7bd5;
constexpr std::uint32_t LINK = 0x1f5fbf;
constexpr double QUESTION_TOP = 30;
constexpr double LINK_TOP = 84;
constexpr double CHOICES_TOP = 130;
constexpr double CHOICE_STEP = 90;
constexpr double CHOICE_HEIGHT = 70;

// Takes the prompt off the stage unless it is gone already; true when it was still there.
bool takeDown(const std::weak_ptr<rt::Container>& root) {
    // The locked pointer keeps the node alive while it is detached. A node without a parent has
    // been taken down before, so a second press or key finds false here.
    auto shown = root.lock();
    if (!shown || shown->parent() == nullptr) return false;
    shown->removeFromParent();
    return true;
}

}  // namespace

ConsentPrompt::ConsentPrompt(Question question)
    : root_(std::make_shared<rt::Container>(NODE_NAME)) {
    rt::Stage& stage = rt::Context::current().stage();
    double width = stage.width(), height = stage.height();
    // The backdrop takes every press, so the game beneath waits for the answer.
    root_->addChild(
        std::make_shared<rt::Shape>(rt::Rect{0, 0, width, height}, 0x000000, 0.6, "backdrop"));
    // At least 20 units stay free on either side: a stage 600 wide gives a panel of 560, one 1000
    // wide stops at 640.
    double panelWidth = std::min(640.0, width - 40);
    // The panel grows with the answers: two choices make 130 + 10 + 2 * 90 = 320.
    double panelHeight = CHOICES_TOP + 10 + CHOICE_STEP * question.choices.size();
    double left = (width - panelWidth) / 2, top = (height - panelHeight) / 2;
    root_->addChild(std::make_shared<rt::Shape>(rt::Rect{left, top, panelWidth, panelHeight},
                                                0xffffff, 1, "panel"));
    auto title = std::make_shared<rt::TextField>(
        rt::Rect{left + 20, top + QUESTION_TOP, panelWidth - 40, 50}, "question");
    title->text = question.text;
    title->size = 28;
    title->align = rt::TextAlign::Centre;
    title->mouseEnabled = false;
    root_->addChild(title);
    // The handlers belong to nodes under the root, so a strong pointer in them would form a cycle
    // that keeps the panel alive.
    std::weak_ptr<rt::Container> self = root_;

    if (!question.policyLink.empty()) {
        auto link = std::make_shared<rt::Container>(POLICY_NODE);
        link->x = left + 60;
        link->y = top + LINK_TOP;
        link->buttonMode = true;
        link->addChild(std::make_shared<rt::Zone>(rt::Rect{0, 0, panelWidth - 120, 32}, "area"));
        auto label = std::make_shared<rt::TextField>(rt::Rect{0, 2, panelWidth - 120, 28}, "label");
        label->text = "Read the privacy policy";
        label->size = 20;
        label->color = LINK;
        label->align = rt::TextAlign::Centre;
        label->mouseEnabled = false;
        link->addChild(label);
        // The address is copied into the handler, since the question ends with the constructor.
        link->listen(rt::PointerEvent::UP, this, [url = question.policyLink](rt::Event&) {
            rt::Context::current().system().openLink(url);
        });
        root_->addChild(link);
    }

    double y = top + CHOICES_TOP;
    for (Choice& choice : question.choices) {
        auto button = std::make_shared<rt::Container>(choice.name);
        button->x = left + 60;
        button->y = y;
        button->buttonMode = true;
        button->addChild(std::make_shared<rt::Shape>(
            rt::Rect{0, 0, panelWidth - 120, CHOICE_HEIGHT}, BUTTON, 1, "face"));
        auto label =
            std::make_shared<rt::TextField>(rt::Rect{0, 18, panelWidth - 120, 40}, "label");
        label->text = choice.label;
        label->color = 0xffffff;
        label->align = rt::TextAlign::Centre;
        label->mouseEnabled = false;
        button->addChild(label);
        // The prompt may be gone by the time the press ends; the handler keeps what it needs.
        button->listen(rt::PointerEvent::UP, this, [chosen = choice.chosen, self](rt::Event&) {
            // A destroyed root still lets the answer through. A root that lives but is off the
            // stage does not, so one prompt cannot answer twice. The panel goes first, so the
            // callback starts with it already off the stage.
            if (self.expired() || takeDown(self)) chosen();
        });
        root_->addChild(button);
        y += CHOICE_STEP;
    }

    // The panel is the phone's own window over the app: it has every key first.
    root_->listen(rt::KeyEvent::KEY_DOWN, this,
                  [dismissed = std::move(question.dismissed), self](rt::Event& event) {
                      // This comes before the tests below so that it covers every key, the back
                      // key of a question that must be answered included.
                      event.preventDefault();
                      auto* key = dynamic_cast<rt::KeyEvent*>(&event);
                      if (key == nullptr || key->keyCode != rt::KeyEvent::BACK || !dismissed)
                          return;
                      if (takeDown(self)) dismissed();
                  });
    stage.addChild(root_);
}

ConsentPrompt::~ConsentPrompt() {
    root_->removeFromParent();
}

}  // namespace standins::sdk
