#include "standins/sdk/consent_prompt.h"

#include "runtime/context.h"
#include "runtime/input.h"

namespace standins::sdk {

ConsentPrompt::ConsentPrompt(const std::string& question, std::vector<Choice> choices)
    : root_(std::make_shared<rt::Container>(NODE_NAME)) {
    rt::Stage& stage = rt::Context::current().stage();
    double width = stage.width(), height = stage.height();
    // The backdrop takes every press, so the game beneath waits for the answer.
    root_->addChild(
        std::make_shared<rt::Shape>(rt::Rect{0, 0, width, height}, 0x000000, 0.6, "backdrop"));
    double panelWidth = std::min(640.0, width - 40), panelHeight = 120.0 + 90.0 * choices.size();
    double left = (width - panelWidth) / 2, top = (height - panelHeight) / 2;
    root_->addChild(std::make_shared<rt::Shape>(rt::Rect{left, top, panelWidth, panelHeight},
                                                0xffffff, 1, "panel"));
    auto title = std::make_shared<rt::TextField>(rt::Rect{left + 20, top + 30, panelWidth - 40, 50},
                                                 "question");
    title->text = question;
    title->size = 28;
    title->align = rt::TextAlign::Centre;
    title->mouseEnabled = false;
    root_->addChild(title);

    double y = top + 110;
    for (Choice& choice : choices) {
        auto button = std::make_shared<rt::Container>(choice.name);
        button->x = left + 60;
        button->y = y;
        button->buttonMode = true;
        button->addChild(
            std::make_shared<rt::Shape>(rt::Rect{0, 0, panelWidth - 120, 70}, 0x3a7bd5, 1, "face"));
        auto label =
            std::make_shared<rt::TextField>(rt::Rect{0, 18, panelWidth - 120, 40}, "label");
        label->text = choice.label;
        label->color = 0xffffff;
        label->align = rt::TextAlign::Centre;
        label->mouseEnabled = false;
        button->addChild(label);
        // The prompt may be gone by the time the press ends; the handler keeps what it needs.
        button->listen(
            rt::PointerEvent::UP, this,
            [chosen = choice.chosen, root = std::weak_ptr<rt::Container>(root_)](rt::Event&) {
                if (auto shown = root.lock()) {
                    if (shown->parent() == nullptr) return;
                    shown->removeFromParent();
                }
                chosen();
            });
        root_->addChild(button);
        y += 90;
    }
    stage.addChild(root_);
}

ConsentPrompt::~ConsentPrompt() {
    root_->removeFromParent();
}

}  // namespace standins::sdk
