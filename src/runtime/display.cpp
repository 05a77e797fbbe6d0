#include "runtime/display.h"

#include <algorithm>

#include "runtime/context.h"

namespace rt {

const char* kindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::Container:
            return "container";
        case NodeKind::Clip:
            return "clip";
        case NodeKind::Text:
            return "text";
        case NodeKind::Shape:
            return "shape";
        case NodeKind::Zone:
            return "zone";
        case NodeKind::Picture:
            return "picture";
        case NodeKind::Bitmap:
            return "bitmap";
        case NodeKind::Stage:
            return "stage";
    }
    return "node";
}

namespace {

const std::string kNoSymbol;

void notifyStage(DisplayObject& node, const char* type) {
    auto keep = node.shared();
    Event event(type);
    node.dispatch(event);
    if (auto* container = dynamic_cast<Container*>(&node)) {
        auto children = container->children();
        for (const auto& child : children)
            if (child->parent() == container) notifyStage(*child, type);
    }
}

}  // namespace

DisplayObject::DisplayObject(std::string name) : name_(std::move(name)) {
    if (name_.empty()) name_ = Context::current().nextInstanceName();
}

DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    const DisplayObject* node = this;
    while (node->parent_ != nullptr)
        node = node->parent_;
    if (node->kind() == NodeKind::Stage) return const_cast<Stage*>(static_cast<const Stage*>(node));
    return nullptr;
}

bool DisplayObject::visibleOnStage() const {
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_) {
        if (!node->visible) return false;
        if (node->kind() == NodeKind::Stage) return true;
    }
    return false;
}

const std::string& DisplayObject::symbolName() const {
    return kNoSymbol;
}

Point DisplayObject::localToGlobal(Point local) const {
    Point p = local;
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_) {
        p.x = node->x + p.x * node->scaleX;
        p.y = node->y + p.y * node->scaleY;
    }
    return p;
}

Point DisplayObject::globalToLocal(Point global) const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_)
        chain.push_back(node);
    Point p = global;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const DisplayObject* node = *it;
        p.x = node->scaleX != 0 ? (p.x - node->x) / node->scaleX : 0;
        p.y = node->scaleY != 0 ? (p.y - node->y) / node->scaleY : 0;
    }
    return p;
}

double DisplayObject::globalScaleX() const {
    double scale = 1;
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_)
        scale *= node->scaleX;
    return scale;
}

double DisplayObject::globalScaleY() const {
    double scale = 1;
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_)
        scale *= node->scaleY;
    return scale;
}

std::optional<Rect> DisplayObject::stageBounds() const {
    if (!visible) return std::nullopt;
    std::optional<Rect> bounds;
    if (auto own = contentRect()) {
        Point a = localToGlobal({own->x, own->y});
        Point b = localToGlobal({own->x + own->width, own->y + own->height});
        bounds =
            Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    if (auto* container = dynamic_cast<const Container*>(this)) {
        for (const auto& child : container->children()) {
            auto childBounds = child->stageBounds();
            if (!childBounds) continue;
            bounds = bounds ? unite(*bounds, *childBounds) : *childBounds;
        }
    }
    return bounds;
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(this);
}

std::shared_ptr<DisplayObject> DisplayObject::shared() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

Container::~Container() {
    for (auto& child : children_)
        child->parent_ = nullptr;
}

DisplayObject* Container::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) return nullptr;
    DisplayObject* raw = child.get();
    if (raw == this ||
        (dynamic_cast<Container*>(raw) != nullptr && static_cast<Container*>(raw)->contains(this)))
        throw std::logic_error("a node cannot be added inside itself");
    if (raw->parent_ == this) {
        auto it = std::find(children_.begin(), children_.end(), child);
        children_.erase(it);
        index = std::clamp(index, 0, numChildren());
        children_.insert(children_.begin() + index, std::move(child));
        return raw;
    }
    if (raw->parent_ != nullptr) raw->parent_->removeChild(raw);
    insertChild(std::move(child), index);
    return raw;
}

void Container::insertChild(std::shared_ptr<DisplayObject> child, int index) {
    DisplayObject* raw = child.get();
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    raw->parent_ = this;
    if (onStage()) notifyStage(*raw, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& held) { return held.get() == child; });
    if (it == children_.end()) return nullptr;
    std::shared_ptr<DisplayObject> held = *it;
    bool wasOnStage = onStage();
    if (wasOnStage) notifyStage(*held, Event::REMOVED_FROM_STAGE);
    // A handler of the removal may have moved it already.
    it = std::find(children_.begin(), children_.end(), held);
    if (it != children_.end()) {
        children_.erase(it);
        held->parent_ = nullptr;
    }
    return held;
}

void Container::removeChildren() {
    while (!children_.empty())
        removeChild(children_.back().get());
}

DisplayObject* Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int Container::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool Container::contains(const DisplayObject* node) const {
    for (const DisplayObject* up = node; up != nullptr; up = up->parent())
        if (up == this) return true;
    return false;
}

DisplayObject* Container::childByName(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child.get();
    return nullptr;
}

DisplayObject* Container::lookup(std::string_view dottedPath) const {
    const Container* here = this;
    DisplayObject* found = nullptr;
    while (true) {
        std::size_t dot = dottedPath.find('.');
        std::string_view part = dottedPath.substr(0, dot);
        if (here == nullptr) return nullptr;
        found = here->childByName(part);
        if (found == nullptr) return nullptr;
        if (dot == std::string_view::npos) return found;
        dottedPath.remove_prefix(dot + 1);
        here = dynamic_cast<const Container*>(found);
    }
}

Stage::Stage(double width, double height) : Container("stage"), width_(width), height_(height) {}

TextField::TextField(Rect rect, std::string name) : DisplayObject(std::move(name)), rect(rect) {
    mouseEnabled = false;
}

std::optional<Rect> Bitmap::contentRect() const {
    if (!data) return std::nullopt;
    return Rect{0, 0, static_cast<double>(data->width), static_cast<double>(data->height)};
}

namespace {

bool ownContentAt(const DisplayObject& node, Point stagePoint) {
    auto rect = node.contentRect();
    return rect && rect->contains(node.globalToLocal(stagePoint));
}

}  // namespace

bool drawsAt(const DisplayObject& node, Point stagePoint) {
    if (!node.visible) return false;
    if (auto* container = dynamic_cast<const Container*>(&node)) {
        for (const auto& child : container->children())
            if (drawsAt(*child, stagePoint)) return true;
    }
    return ownContentAt(node, stagePoint);
}

DisplayObject* hitTarget(const DisplayObject& root, Point stagePoint) {
    if (!root.visible) return nullptr;
    auto* self = const_cast<DisplayObject*>(&root);
    if (auto* container = dynamic_cast<const Container*>(&root)) {
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (container->mouseChildren) {
                if (DisplayObject* hit = hitTarget(**it, stagePoint)) return hit;
            } else if (root.mouseEnabled && drawsAt(**it, stagePoint)) {
                return self;
            }
        }
        if (root.mouseEnabled && root.contentTakesPresses() && ownContentAt(root, stagePoint))
            return self;
        return nullptr;
    }
    if (root.mouseEnabled && root.contentTakesPresses() && ownContentAt(root, stagePoint))
        return self;
    return nullptr;
}

}  // namespace rt
