/*
 * Plays clips made from symbols and runs a stage's frames over them. In a frame,
 * Stage::advanceClips() gives the listed clips their turns, and a turn goes from advance() to
 * enter(), which brings the children in line with the frame, applies its stops and runs its named
 * actions. Those actions may start, stop or remove clips, so setPlaying() keeps the stage's list
 * current, while joinFrame() and leftDuringFrame() adjust the frame under way. The list must stay
 * in display order, because insertion is by binary search.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <iostream>

#include "runtime/trace.h"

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
    // One report per name, whichever symbol asks, until clear() empties the list.
    if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
    reported_.push_back(name);
    std::string message = "unknown frame action \"" + name + "\" in symbol " + clip.symbolName();
    if (trace_ != nullptr)
        trace_->error(message);
    else
        std::cerr << "error " << message << '\n';
}

std::shared_ptr<Clip> Clip::create(const ClipLibrary& library, std::string_view symbolName,
                                   std::string name) {
    const Symbol* symbol = library.assets().symbol(symbolName);
    if (symbol == nullptr)
        throw AssetError("assets", "unknown symbol \"" + std::string(symbolName) + "\"");
    return create(library, *symbol, std::move(name));
}

std::shared_ptr<Clip> Clip::create(const ClipLibrary& library, const Symbol& symbol,
                                   std::string name) {
    auto clip =
        std::make_shared<Clip>(library, symbol, name.empty() ? symbol.name : std::move(name));
    // Entered only now because enter() locks weak_from_this(), which is still empty inside the
    // constructor.
    clip->enter(1);
    clip->stopAtEnd();
    return clip;
}

// The timeline points into symbol.children, so the symbol must stay put while the clip lives.
Clip::Clip(const ClipLibrary& library, const Symbol& symbol, std::string name)
    : Container(std::move(name)), library_(library), symbol_(&symbol) {
    timeline_.reserve(symbol.children.size());
    for (const auto& decl : symbol.children)
        timeline_.push_back({&decl, {}});
    if (!symbol.mouse) mouseEnabled = mouseChildren = false;
}

Clip::~Clip() {
    if (listedOn_ != nullptr) listedOn_->stopPlaying(*this);
}

std::shared_ptr<Clip> Clip::sharedClip() {
    return std::static_pointer_cast<Clip>(shared_from_this());
}

// Keeps one rule: a clip is listed on a stage exactly while it plays and is on that stage.
void Clip::setPlaying(bool playing) {
    playing_ = playing;
    Stage* wanted = playing_ ? stage() : nullptr;
    if (wanted == listedOn_) return;
    if (listedOn_ != nullptr) listedOn_->stopPlaying(*this);
    listedOn_ = wanted;
    if (wanted != nullptr) wanted->startPlaying(*this);
}

void Clip::stageChanged() {
    // Taken before setPlaying(), since startPlaying() compares it. A clip leaving the stage keeps
    // playing_, so coming back lists it again.
    if (Stage* now = stage()) joinedAtFrame_ = now->framesBegun_;
    setPlaying(playing_);
}

void Clip::play() {
    setPlaying(true);
}

void Clip::stop() {
    setPlaying(false);
}

void Clip::gotoAndPlay(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // Set before entering, so that a stop on the target frame wins. With 10 frames, a call with 99
    // goes to 10, where stopAtEnd() halts the clip unless the symbol loops.
    setPlaying(true);
    if (frame != frame_) enter(frame);
    stopAtEnd();
}

void Clip::gotoAndStop(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    setPlaying(false);
    if (frame != frame_) enter(frame);
}

void Clip::advance() {
    if (!playing_) return;
    if (frame_ >= totalFrames()) {
        // A looping symbol with a single frame stops too; otherwise it would enter frame 1, and
        // run its actions, on every turn.
        if (!symbol_->loop || totalFrames() == 1) {
            setPlaying(false);
            return;
        }
        enter(1);
    } else {
        enter(frame_ + 1);
    }
    stopAtEnd();
}

void Clip::stopAtEnd() {
    if (playing_ && frame_ == totalFrames() && !symbol_->loop) setPlaying(false);
}

void Clip::enter(int frame) {
    // An action may drop the last owner of this clip, and the loop below still uses it.
    auto keep = weak_from_this().lock();
    int from = frame_;
    frame_ = frame;
    // The children are in place and the stop is applied before the actions run, so actions find
    // this frame's children and a play action can undo the stop.
    syncChildren(from, frame);
    if (symbol_->stops.count(frame) != 0) setPlaying(false);
    auto actions = symbol_->actions.find(frame);
    if (actions == symbol_->actions.end()) return;
    FrameActions& registry = library_.actions();
    // An action that goes to another frame enters it within run(). If the first action of frame 3
    // goes to 8, frame 8's actions run inside that call, and then 8 != 3 ends this loop.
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
        // A node that was destroyed or moved to another parent counts as absent, so the next
        // entered frame that wants it makes a new one.
        bool present = node && node->parent() == this;
        bool wanted = decl.onFrame(to);
        if (present && !wanted) {
            removeChild(node.get());
            entry.node.reset();
        } else if (present && wanted) {
            // Written only where the declared position changes, so a node that code has moved
            // stays put otherwise. Declared at 10 up to frame 5 and at 20 from 6, it is left alone
            // from 4 to 5 and goes to 20 from 5 to 6.
            if (!decl.at.empty() && from > 0 && decl.positionAt(from) != decl.positionAt(to)) {
                Point p = decl.positionAt(to);
                node->x = p.x;
                node->y = p.y;
            }
        } else if (wanted) {
            // Below every later declared child and above every earlier one.
            int index = 0;
            // With the first and third declared children at 0 and 1, the second gets index 1 and
            // the third moves up to 2.
            for (std::size_t j = 0; j < i; ++j) {
                auto earlier = timeline_[j].node.lock();
                if (earlier && earlier->parent() == this)
                    index = std::max(index, childIndex(earlier.get()) + 1);
            }
            auto child = makeChild(decl, to);
            // Recorded before insertion, whose added-to-stage handlers may send this clip to
            // another frame and so back into this method.
            entry.node = child;
            insertChild(std::move(child), index);
        }
    }
}

std::shared_ptr<DisplayObject> Clip::makeChild(const ChildDecl& decl, int frame) {
    std::shared_ptr<DisplayObject> node;
    switch (decl.kind) {
        case ChildKind::Clip: {
            const Symbol* symbol = library_.assets().symbol(decl.symbol);
            if (symbol == nullptr)
                throw AssetError(symbol_->file, "symbol " + symbol_->name + ": unknown symbol \"" +
                                                    decl.symbol + "\"");
            // Built directly rather than by create(): an unnamed child gets a generated name, not
            // the symbol's, and frame 1 waits until the settings below are in place.
            node = std::make_shared<Clip>(library_, *symbol, decl.name);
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
            text->align = decl.align;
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
        if (auto* container = node->asContainer()) container->mouseChildren = *decl.mouse;
    }
    if (node->kind() == NodeKind::Clip) {
        auto* clip = static_cast<Clip*>(node.get());
        clip->enter(1);
        clip->stopAtEnd();
    }
    return node;
}

// The stage's playing clips.

void Stage::startPlaying(Clip& clip) {
    auto at = std::upper_bound(playing_.begin(), playing_.end(), &clip,
                               [](const Clip* a, const Clip* b) { return precedes(*a, *b); });
    playing_.insert(at, &clip);
    // A clip that was on stage before this frame may still get a turn in it. One that came on
    // after frame 4 holds 4, and 4 < 5 lets it join frame 5; one added during frame 5 holds 5 and
    // waits.
    if (inFrame_ && clip.joinedAtFrame_ < framesBegun_) joinFrame(clip);
}

void Stage::stopPlaying(Clip& clip) {
    auto it = std::find(playing_.begin(), playing_.end(), &clip);
    if (it != playing_.end()) playing_.erase(it);
}

void Stage::reorder(DisplayObject& moved) {
    // The moved clips take their new places among the others.
    std::vector<Clip*> clips;
    std::erase_if(playing_, [&](Clip* clip) {
        if (&moved != clip &&
            (moved.asContainer() == nullptr || !moved.asContainer()->contains(clip)))
            return false;
        clips.push_back(clip);
        return true;
    });
    for (Clip* clip : clips) {
        auto at = std::upper_bound(playing_.begin(), playing_.end(), clip,
                                   [](const Clip* a, const Clip* b) { return precedes(*a, *b); });
        playing_.insert(at, clip);
    }
}

namespace {

bool holds(const DisplayObject& root, const DisplayObject* node) {
    if (node == &root) return true;
    const Container* container = root.asContainer();
    return node != nullptr && container != nullptr && container->contains(node);
}

// The first node after a place in a container, in display order, or null.
const DisplayObject* nodeAfter(const Container& container, std::size_t at) {
    // The removed node is already gone from the container, so its old index is now that of its
    // next sibling. If it was the last, the search climbs: after a container at index 2 comes its
    // parent's child 3.
    const Container* here = &container;
    while (here != nullptr) {
        if (at < static_cast<std::size_t>(here->numChildren()))
            return here->childAt(static_cast<int>(at));
        const Container* up = here->parent();
        if (up != nullptr) at = static_cast<std::size_t>(up->childIndex(here)) + 1;
        here = up;
    }
    return nullptr;
}

}  // namespace

void Stage::leftDuringFrame(const Container& from, std::size_t at, const DisplayObject& removed) {
    // The walk still needs the place of the clip whose turn it is, once that has gone: the
    // node after it stands in, and when that one goes too, the one after that.
    bool current =
        !turnLeft_ && turn_ < advancing_.size() && holds(removed, advancing_[turn_].get());
    if (!current && !(turnLeft_ && holds(removed, afterTurn_))) return;
    turnLeft_ = true;
    afterTurn_ = nodeAfter(from, at);
}

void Stage::joinFrame(Clip& clip) {
    // It was on the stage when the frame began and starts during it: like a walk over the
    // whole stage would, the frame advances it when its place comes after the clip whose turn
    // it is, unless it had a turn already.
    for (const auto& entry : advancing_)
        if (entry.get() == &clip) return;
    if (turnLeft_) {
        if (afterTurn_ == nullptr || (afterTurn_ != &clip && !precedes(*afterTurn_, clip))) return;
    } else if (!precedes(*advancing_[turn_], clip)) {
        return;
    }
    std::size_t at = turn_ + 1;
    // Entries off the stage are passed over, as precedes() gives no order between separate trees.
    while (at < advancing_.size() &&
           !(advancing_[at]->onStage() && precedes(clip, *advancing_[at])))
        ++at;
    advancing_.insert(advancing_.begin() + static_cast<std::ptrdiff_t>(at), clip.sharedClip());
}

// Walks a copy of the list that shares ownership, since actions change playing_ and may drop
// clips. The size is read again on every round because joinFrame() can insert entries.
void Stage::advanceClips() {
    ++framesBegun_;
    advancing_.clear();
    for (Clip* clip : playing_)
        advancing_.push_back(clip->sharedClip());
    // Ends the frame however the function is left, also by an exception the handler below does not
    // catch.
    struct FrameEnd {
        Stage& stage;
        ~FrameEnd() {
            stage.inFrame_ = false;
            stage.advancing_.clear();
        }
    } end{*this};
    inFrame_ = true;
    for (turn_ = 0; turn_ < advancing_.size(); ++turn_) {
        turnLeft_ = false;
        afterTurn_ = nullptr;
        Clip* clip = advancing_[turn_].get();
        // One that an earlier one's frame took off the stage or stopped has no turn.
        if (!clip->isPlaying() || !clip->onStage()) continue;
        try {
            clip->advance();
        } catch (const std::exception& error) {
            reportUncaught(error.what());
        }
    }
}

}  // namespace rt
