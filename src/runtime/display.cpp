/*
 * Builds and searches the tree of things on screen. insertChild() and removeChild() keep parent_,
 * index_ and the child list in step, pass the stage down the subtree through StageLink and send
 * the stage events; clips join or leave the stage's playing list on that path. Coordinates come
 * from walking the parent links, and hit tests go from the last child, which lies on top, to the
 * first. Event handlers may change the tree in the middle of an operation, so links are checked
 * again after dispatching.
 */
#include "runtime/display.h"

#include <algorithm>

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
std::uint64_t generatedNames_ = 0;

void noteTreeChange() {
    ++display_changes::tree;
    ++display_changes::layout;
}

// Handlers may remove nodes, so the walk holds each node and goes over a copy of its children,
// skipping those that have left the parent.
void notifyStage(DisplayObject& node, const char* type) {
    auto keep = node.shared();
    Event event(type);
    node.dispatch(event);
    if (auto* container = node.asContainer()) {
        auto children = container->children();
        for (const auto& child : children)
            if (child->parent() == container) notifyStage(*child, type);
    }
}

int depthOf(const DisplayObject* node) {
    int depth = 0;
    for (; node->parent() != nullptr; node = node->parent())
        ++depth;
    return depth;
}

}  // namespace

// Compares places in display order: a holder before what it holds, siblings by index. For child 2
// of child 0 against child 1, the deeper one is lifted to child 0, and 0 < 1 puts it first. Nodes
// of separate trees, and a node with itself, give false both ways.
bool precedes(const DisplayObject& a, const DisplayObject& b) {
    const DisplayObject* x = &a;
    const DisplayObject* y = &b;
    const int da = depthOf(x), db = depthOf(y);
    for (int d = da; d > db; --d)
        x = x->parent();
    for (int d = db; d > da; --d)
        y = y->parent();
    if (x == y) return da < db;  // one holds the other: the holder comes first
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    const Container* parent = x->parent();
    return parent != nullptr && parent->childIndex(x) < parent->childIndex(y);
}

DisplayObject::DisplayObject(std::string name) : name_(std::move(name)) {
    // With the count at 0, the first unnamed node becomes instance1.
    if (name_.empty()) name_ = "instance" + std::to_string(++generatedNames_);
}

DisplayObject::~DisplayObject() = default;

void DisplayObject::restartGeneratedNames(std::uint64_t count) {
    generatedNames_ = count;
}

std::uint64_t DisplayObject::generatedNames() {
    return generatedNames_;
}

void DisplayObject::setName(std::string name) {
    name_ = std::move(name);
    noteTreeChange();
}

Container* DisplayObject::asContainer() {
    return container_ ? static_cast<Container*>(this) : nullptr;
}

const Container* DisplayObject::asContainer() const {
    return container_ ? static_cast<const Container*>(this) : nullptr;
}

bool DisplayObject::visibleOnStage() const {
    if (stage_ == nullptr) return false;
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_)
        if (!node->visible) return false;
    return true;
}

const std::string& DisplayObject::symbolName() const {
    return kNoSymbol;
}

Point DisplayObject::localToGlobal(Point local) const {
    Point p = local;
    // Scales, then offsets, one level at a time. Local 5 in a node at 10 with scale 2, under a
    // parent at 100 with scale 0.5, gives 10 + 10 = 20, then 100 + 10 = 110.
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_) {
        p.x = node->x + p.x * node->scaleX;
        p.y = node->y + p.y * node->scaleY;
    }
    return p;
}

Point DisplayObject::globalToLocal(Point global) const {
    // From the top down: the parent's coordinates first, then this node's own step.
    Point p = parent_ != nullptr ? parent_->globalToLocal(global) : global;
    // Undoes the offset, then the scale. A scale of 0 has no inverse and gives 0 instead of a
    // division by zero.
    p.x = scaleX != 0 ? (p.x - x) / scaleX : 0;
    p.y = scaleY != 0 ? (p.y - y) / scaleY : 0;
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
        // A negative scale swaps the corners, hence the minimum and the absolute difference below.
        // A width of 10 at x 50 with scale -1 has corners 50 and 40, so the rectangle starts at 40
        // and is 10 wide.
        Point a = localToGlobal({own->x, own->y});
        Point b = localToGlobal({own->x + own->width, own->y + own->height});
        bounds =
            Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    if (auto* container = asContainer()) {
        for (const auto& child : container->children()) {
            auto childBounds = child->stageBounds();
            if (!childBounds) continue;
            bounds = bounds ? unite(*bounds, *childBounds) : *childBounds;
        }
    }
    return bounds;
}

void DisplayObject::removeFromParent() {
    // The parent may hold the last owner, in which case this node is gone when the call returns.
    if (parent_ != nullptr) parent_->removeChild(this);
}

std::shared_ptr<DisplayObject> DisplayObject::shared() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

namespace {

// Gives a subtree that just joined a stage, or left one, its stage, and tells each node.
void setStage(DisplayObject& node, Stage* stage, void (*told)(DisplayObject&, Stage*)) {
    // The children are walked in place, not from a copy, so the callback must not change the tree.
    told(node, stage);
    if (auto* container = node.asContainer())
        for (const auto& child : container->children())
            setStage(*child, stage, told);
}

}  // namespace

// The subtree's stage is set before any of it hears of the change, and cleared only after the
// removal handlers ran, so that onStage() answers as the tree stands throughout.
struct StageLink {
    static void set(DisplayObject& node, Stage* stage) {
        setStage(node, stage, [](DisplayObject& n, Stage* s) { n.stage_ = s; });
        setStage(node, stage, [](DisplayObject& n, Stage*) { n.stageChanged(); });
    }
};

Container::Container(std::string name) : DisplayObject(std::move(name)) {
    container_ = true;
}

Container::~Container() {
    // A child owned elsewhere outlives its container and must not keep a pointer to it.
    for (auto& child : children_) {
        child->parent_ = nullptr;
        child->index_ = -1;
    }
}

// Keeps index_ equal to the place in children_, from the first changed entry on; childIndex() and
// through it precedes() rely on that.
void Container::renumber(std::size_t from) {
    for (std::size_t i = from; i < children_.size(); ++i)
        children_[i]->index_ = static_cast<int>(i);
}

DisplayObject* Container::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) return nullptr;
    DisplayObject* raw = child.get();
    if (raw == this || (raw->asContainer() != nullptr && raw->asContainer()->contains(this)))
        throw std::logic_error("a node cannot be added inside itself");
    // A move within the same parent sends no stage events. With three children, addChild() on the
    // first asks for index 3, which is clamped to 2 once it is taken out.
    if (raw->parent_ == this) {
        auto from = static_cast<std::size_t>(raw->index_);
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
        index = std::clamp(index, 0, numChildren());
        children_.insert(children_.begin() + index, std::move(child));
        renumber(std::min(from, static_cast<std::size_t>(index)));
        noteTreeChange();
        if (stage_ != nullptr && from != static_cast<std::size_t>(index)) stage_->reorder(*raw);
        return raw;
    }
    if (raw->parent_ != nullptr) raw->parent_->removeChild(raw);
    insertChild(std::move(child), index);
    return raw;
}

// Takes a node that is not null, has no parent and does not hold this container; none of that is
// checked here.
void Container::insertChild(std::shared_ptr<DisplayObject> child, int index) {
    DisplayObject* raw = child.get();
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(child));
    raw->parent_ = this;
    renumber(static_cast<std::size_t>(index));
    noteTreeChange();
    if (stage_ == nullptr) return;
    // The whole subtree knows its stage, and its playing clips are listed, before the first
    // handler runs.
    StageLink::set(*raw, stage_);
    notifyStage(*raw, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    if (child == nullptr || child->parent_ != this) return nullptr;
    std::shared_ptr<DisplayObject> held = children_[static_cast<std::size_t>(child->index_)];
    // Sent while the node is still linked and on stage, so handlers can reach both.
    if (stage_ != nullptr) notifyStage(*held, Event::REMOVED_FROM_STAGE);
    // A handler of the removal may have moved it already.
    if (held->parent_ == this) {
        // Read only now, since handlers may have shifted the siblings.
        auto at = static_cast<std::size_t>(held->index_);
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
        held->parent_ = nullptr;
        held->index_ = -1;
        renumber(at);
        noteTreeChange();
        // A handler may have taken this whole container off the stage; the node's stage_ is then
        // null as well, and the stage is left out of it.
        if (held->stage_ != nullptr) {
            StageLink::set(*held, nullptr);
            // The child list has closed up by now, so the old index is the place of the next
            // sibling, as nodeAfter() expects.
            if (stage_->inFrame_) stage_->leftDuringFrame(*this, at, *held);
        }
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
    return child != nullptr && child->parent_ == this ? child->index_ : -1;
}

bool Container::contains(const DisplayObject* node) const {
    // The climb starts at the node itself, so a container contains itself; null gives false.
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
        // A leaf will do as the last part but not before a dot: for "panel.row", a panel that is
        // no container leaves here null on the second round.
        if (here == nullptr) return nullptr;
        found = here->childByName(part);
        if (found == nullptr) return nullptr;
        if (dot == std::string_view::npos) return found;
        dottedPath.remove_prefix(dot + 1);
        here = found->asContainer();
    }
}

Stage::Stage(double width, double height) : Container("stage"), width_(width), height_(height) {
    stage_ = this;
}

// Runs while the playing list still exists, so clips take themselves off it and ~Clip() later
// finds no stage to call. No removal events are sent.
Stage::~Stage() {
    // Nodes that outlive the stage must not point at it.
    for (const auto& child : children())
        StageLink::set(*child, nullptr);
}

TextField::TextField(Rect rect, std::string name) : DisplayObject(std::move(name)), rect(rect) {
    mouseEnabled = false;
}

BitmapData BitmapData::encoded(int width, int height, std::string bytes, Decoder decoder,
                               std::string source) {
    BitmapData data;
    data.width = width;
    data.height = height;
    data.source = std::move(source);
    data.encoded_ = std::move(bytes);
    data.decoder_ = decoder;
    return data;
}

const std::vector<std::uint32_t>& BitmapData::pixels() const {
    // Decodes on first use and keeps the result. If the decoder throws, decoder_ stays set and the
    // next call tries again.
    if (decoder_ != nullptr) {
        pixels_ = decoder_(encoded_);
        std::string().swap(encoded_);
        decoder_ = nullptr;
    }
    return pixels_;
}

void BitmapData::setPixels(std::vector<std::uint32_t> pixels) {
    pixels_ = std::move(pixels);
    std::string().swap(encoded_);
    // Cancels a pending decode, which would otherwise overwrite these pixels.
    decoder_ = nullptr;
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
    // Mouse flags play no part here: only the content rectangles of visible nodes count.
    if (!node.visible) return false;
    if (auto* container = node.asContainer()) {
        for (const auto& child : container->children())
            if (drawsAt(*child, stagePoint)) return true;
    }
    return ownContentAt(node, stagePoint);
}

DisplayObject* hitTarget(const DisplayObject& root, Point stagePoint) {
    if (!root.visible) return nullptr;
    auto* self = const_cast<DisplayObject*>(&root);
    if (auto* container = root.asContainer()) {
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // With mouseChildren set, a child can be the target even if the container's own
            // mouseEnabled is off. Without it, the container answers for whatever its children
            // draw, or lets the press through when its mouseEnabled is off.
            if (container->mouseChildren) {
                if (DisplayObject* hit = hitTarget(**it, stagePoint)) return hit;
            } else if (root.mouseEnabled && drawsAt(**it, stagePoint)) {
                return self;
            }
        }
        // The container's own content lies below its children, so it is tried last.
        if (root.mouseEnabled && root.contentTakesPresses() && ownContentAt(root, stagePoint))
            return self;
        return nullptr;
    }
    if (root.mouseEnabled && root.contentTakesPresses() && ownContentAt(root, stagePoint))
        return self;
    return nullptr;
}

}  // namespace rt
