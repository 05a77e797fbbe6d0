#include "runtime/clip.h"

#include <algorithm>

#include "runtime/context.h"

namespace rt {

void FrameActions::set(std::string name, Action action) {
    actions_[std::move(name)] = std::move(action);
}

void FrameActions::clear() {
    actions_.clear();
    reported_.clear();
}

bool FrameActions::has(std::string_view name) const {
    return actions_.find(name) != actions_.end();
}

void FrameActions::run(const std::string& name, Clip& clip) {
    if (name == "stop") return clip.stop();
    if (name == "play") return clip.play();
    auto it = actions_.find(name);
    if (it != actions_.end()) return it->second(clip);
    if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
    reported_.push_back(name);
    Context::current().trace().error("unknown frame action \"" + name + "\" in symbol " +
                                     clip.symbolName());
}

std::shared_ptr<Clip> Clip::create(std::string_view symbolName, std::string name) {
    const Symbol* symbol = Context::current().assets().symbol(symbolName);
    if (symbol == nullptr)
        throw AssetError("assets", "unknown symbol \"" + std::string(symbolName) + "\"");
    return create(*symbol, std::move(name));
}

std::shared_ptr<Clip> Clip::create(const Symbol& symbol, std::string name) {
    auto clip = std::make_shared<Clip>(symbol, name.empty() ? symbol.name : std::move(name));
    clip->enter(1);
    clip->stopAtEnd();
    return clip;
}

Clip::Clip(const Symbol& symbol, std::string name) : Container(std::move(name)), symbol_(&symbol) {
    timeline_.reserve(symbol.children.size());
    for (const auto& decl : symbol.children)
        timeline_.push_back({&decl, {}});
    if (!symbol.mouse) mouseEnabled = mouseChildren = false;
}

void Clip::play() {
    playing_ = true;
}

void Clip::stop() {
    playing_ = false;
}

void Clip::gotoAndPlay(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    playing_ = true;
    if (frame != frame_) enter(frame);
    stopAtEnd();
}

void Clip::gotoAndStop(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    playing_ = false;
    if (frame != frame_) enter(frame);
}

void Clip::advance() {
    if (!playing_) return;
    if (frame_ >= totalFrames()) {
        if (!symbol_->loop || totalFrames() == 1) {
            playing_ = false;
            return;
        }
        enter(1);
    } else {
        enter(frame_ + 1);
    }
    stopAtEnd();
}

void Clip::stopAtEnd() {
    if (playing_ && frame_ == totalFrames() && !symbol_->loop) playing_ = false;
}

void Clip::enter(int frame) {
    auto keep = weak_from_this().lock();
    int from = frame_;
    frame_ = frame;
    syncChildren(from, frame);
    if (symbol_->stops.count(frame) != 0) playing_ = false;
    auto actions = symbol_->actions.find(frame);
    if (actions == symbol_->actions.end()) return;
    FrameActions& registry = Context::current().frameActions();
    for (const auto& name : actions->second) {
        if (frame_ != frame) break;  // an action went elsewhere; the rest belong to this frame
        registry.run(name, *this);
    }
}

void Clip::syncChildren(int from, int to) {
    for (std::size_t i = 0; i < timeline_.size(); ++i) {
        TimelineChild& entry = timeline_[i];
        const ChildDecl& decl = *entry.decl;
        auto node = entry.node.lock();
        bool present = node && node->parent() == this;
        bool wanted = decl.onFrame(to);
        if (present && !wanted) {
            removeChild(node.get());
            entry.node.reset();
        } else if (present && wanted) {
            if (!decl.at.empty() && from > 0 && decl.positionAt(from) != decl.positionAt(to)) {
                Point p = decl.positionAt(to);
                node->x = p.x;
                node->y = p.y;
            }
        } else if (wanted) {
            // Below every later declared child and above every earlier one.
            int index = 0;
            for (std::size_t j = 0; j < i; ++j) {
                auto earlier = timeline_[j].node.lock();
                if (earlier && earlier->parent() == this)
                    index = std::max(index, childIndex(earlier.get()) + 1);
            }
            auto child = makeChild(decl, to);
            entry.node = child;
            insertChild(std::move(child), index);
        }
    }
}

std::shared_ptr<DisplayObject> Clip::makeChild(const ChildDecl& decl, int frame) {
    std::shared_ptr<DisplayObject> node;
    switch (decl.kind) {
        case ChildKind::Clip: {
            const Symbol* symbol = Context::current().assets().symbol(decl.symbol);
            if (symbol == nullptr)
                throw AssetError(symbol_->file, "symbol " + symbol_->name + ": unknown symbol \"" +
                                                    decl.symbol + "\"");
            node = std::make_shared<Clip>(*symbol, decl.name);
            break;
        }
        case ChildKind::Zone:
            node = std::make_shared<Zone>(decl.rect, decl.name);
            break;
        case ChildKind::Picture: {
            auto picture = std::make_shared<Picture>(decl.rect, decl.color, decl.label, decl.name);
            picture->drawing = decl.drawing;
            node = picture;
            break;
        }
        case ChildKind::Shape:
            node = std::make_shared<Shape>(decl.rect, decl.color, 1, decl.name);
            break;
        case ChildKind::Text: {
            auto text = std::make_shared<TextField>(decl.rect, decl.name);
            text->text = decl.text;
            text->size = decl.textSize;
            text->color = decl.color;
            text->align = decl.align == "centre"  ? TextAlign::Centre
                          : decl.align == "right" ? TextAlign::Right
                                                  : TextAlign::Left;
            node = text;
            break;
        }
    }
    Point p = decl.positionAt(frame);
    node->x = p.x;
    node->y = p.y;
    node->scaleX = decl.scaleX;
    node->scaleY = decl.scaleY;
    node->alpha = decl.alpha;
    node->visible = decl.visible;
    if (decl.mouse) {
        node->mouseEnabled = *decl.mouse;
        if (auto* container = dynamic_cast<Container*>(node.get()))
            container->mouseChildren = *decl.mouse;
    }
    if (auto* clip = dynamic_cast<Clip*>(node.get())) {
        clip->enter(1);
        clip->stopAtEnd();
    }
    return node;
}

}  // namespace rt
