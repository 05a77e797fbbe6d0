#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_dispatcher.h"
#include "runtime/geometry.h"

namespace rt {

class Clip;
class Container;
class Stage;

enum class NodeKind { Container, Clip, Text, Shape, Zone, Picture, Bitmap, Stage };
const char* kindName(NodeKind kind);

// Counts that grow with changes of the display, so that whoever worked something out from it
// can tell whether it still holds without looking again (the driver's waits do). They only
// grow, in every tree at once: a reader keeps the value it saw and compares, nothing resets.
namespace display_changes {
inline std::uint64_t tree = 0;    // a node added, removed, moved or renamed
inline std::uint64_t layout = 0;  // that, or a node's place, scale, visibility or mouse flags
}  // namespace display_changes
inline std::uint64_t treeVersion() {
    return display_changes::tree;
}
// Where presses land can only have changed when this has.
inline std::uint64_t layoutVersion() {
    return display_changes::layout;
}

// A node property that decides where presses land: reads as its value, and a write that
// changes it counts as a layout change.
template <class T>
class LayoutValue {
  public:
    // Made explicitly, so that a mix with a plain T (a ? b : c) is a plain T; the conversion
    // below is implicit, so that it reads as one.
    explicit LayoutValue(T value = T{}) : value_(value) {}
    LayoutValue(const LayoutValue&) = default;
    LayoutValue& operator=(const LayoutValue& other) { return *this = other.value_; }
    LayoutValue& operator=(T value) {
        if (!(value_ == value)) {
            value_ = value;
            ++display_changes::layout;
        }
        return *this;
    }
    LayoutValue& operator+=(T by) { return *this = value_ + by; }
    LayoutValue& operator-=(T by) { return *this = value_ - by; }
    LayoutValue& operator*=(T by) { return *this = value_ * by; }
    LayoutValue& operator/=(T by) { return *this = value_ / by; }
    operator T() const { return value_; }
    T get() const { return value_; }

  private:
    T value_;
};

// A node of the display tree. Nodes are always held by shared_ptr (make them with
// std::make_shared), so one removed inside its own handler lives until the handler returns.
class DisplayObject : public EventDispatcher {
  public:
    // An empty name gets a generated one ("instance12").
    explicit DisplayObject(std::string name = {});
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    Container* parent() const { return parent_; }
    // The stage this node is on, or null.
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }
    // Visible itself and through all its ancestors, and on stage.
    bool visibleOnStage() const;

    virtual NodeKind kind() const = 0;
    // The node as a container (containers, clips and the stage), or null.
    Container* asContainer();
    const Container* asContainer() const;
    // What the node draws itself, in its own coordinates; none for pure containers.
    virtual std::optional<Rect> contentRect() const { return std::nullopt; }
    // Whether a press on that drawing hits this node (a clip's own drawing may not).
    virtual bool contentTakesPresses() const { return true; }
    // The asset symbol it was made from, or empty.
    virtual const std::string& symbolName() const;

    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    double globalScaleX() const;
    double globalScaleY() const;
    // Everything it draws, itself and its visible descendants, in stage coordinates.
    std::optional<Rect> stageBounds() const;

    void removeFromParent();
    std::shared_ptr<DisplayObject> shared();

    EventDispatcher* bubbleParent() const override;

    // Generated names count up: instance1, instance2 and on. A context starts the count
    // afresh (and gives the one before back when it ends); tests may start it too.
    static void restartGeneratedNames(std::uint64_t count = 0);
    static std::uint64_t generatedNames();

    LayoutValue<double> x{0};
    LayoutValue<double> y{0};
    LayoutValue<double> scaleX{1};
    LayoutValue<double> scaleY{1};
    double alpha = 1;
    LayoutValue<bool> visible{true};
    LayoutValue<bool> mouseEnabled{true};
    bool buttonMode = false;  // shows the hand cursor over it

  protected:
    // Told after the node went onto a stage or left one (stage() says which).
    virtual void stageChanged() {}

  private:
    friend class Container;
    friend class Stage;
    friend struct StageLink;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;  // kept for the whole subtree as it joins and leaves
    int index_ = -1;          // its place among its parent's children
    bool container_ = false;
    std::string name_;
};

// Whether a comes before b in display order: a parent before its children, children from the
// bottom up, each with its descendants. Both must be in one tree.
bool precedes(const DisplayObject& a, const DisplayObject& b);

class Container : public DisplayObject {
  public:
    explicit Container(std::string name = {});
    ~Container() override;

    NodeKind kind() const override { return NodeKind::Container; }

    // Adding a node that has a parent moves it; adding one already here moves it on top.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Returns the removed node (empty when it was not a child), so a caller may keep it.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int index) const;
    // Its place among the children, or -1 when it is not one.
    int childIndex(const DisplayObject* child) const;
    // This node or one of its descendants.
    bool contains(const DisplayObject* node) const;
    DisplayObject* childByName(std::string_view name) const;
    // Walks named children along a dotted path ("btn_setngs.lang"); null when a name is missing.
    DisplayObject* lookup(std::string_view dottedPath) const;
    template <class T>
    T* find(std::string_view dottedPath) const {
        return dynamic_cast<T*>(lookup(dottedPath));
    }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    LayoutValue<bool> mouseChildren{true};

  protected:
    // Where the node goes when the clip timeline inserts it.
    void insertChild(std::shared_ptr<DisplayObject> child, int index);

  private:
    void renumber(std::size_t from);

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

// The root of the tree: holds the game's root and any nodes placed above it. It keeps the clips
// on it that play, in display order, so that a frame costs what plays, not what is on it.
class Stage : public Container {
  public:
    Stage(double width, double height);
    ~Stage() override;
    NodeKind kind() const override { return NodeKind::Stage; }

    double width() const { return width_; }
    double height() const { return height_; }

    // One frame of its clips: every clip that plays advances one frame, in display order. Those
    // that were on the stage when the frame began take part, in the order they had then: each
    // when its turn comes, if it is still on the stage and playing. One that starts during the
    // frame has its turn if its place comes after the clip advancing then (unless it left its
    // place and came back meanwhile: then it waits for the next frame). Kept with the clips,
    // in clip.cpp.
    void advanceClips();
    int playingClips() const { return static_cast<int>(playing_.size()); }

    double frameRate = 50;
    std::string quality = "high";
    bool showDefaultContextMenu = true;
    bool tabFocus = true;  // keyboard focus moves between objects
    int fullScreenWidth = 1280;
    int fullScreenHeight = 720;

  private:
    friend class Clip;
    friend class Container;
    // The clips tell the stage when they start and stop playing on it, and when their place
    // among the others changed.
    void startPlaying(Clip& clip);
    void stopPlaying(Clip& clip);
    void reorder(DisplayObject& moved);
    void joinFrame(Clip& clip);
    void leftDuringFrame(const Container& from, std::size_t at, const DisplayObject& removed);

    double width_;
    double height_;
    std::vector<Clip*> playing_;                    // in display order
    std::vector<std::shared_ptr<Clip>> advancing_;  // this frame's, held until it ends
    std::size_t turn_ = 0;
    // When the clip whose turn it is leaves the stage, where it was: the node that came next
    // (null when nothing did).
    bool turnLeft_ = false;
    const DisplayObject* afterTurn_ = nullptr;
    bool inFrame_ = false;
    std::uint64_t framesBegun_ = 0;
};

// A filled rectangle that catches presses (curtains, backdrops).
// Rectangles are fixed at construction: they decide where presses land.
class Shape : public DisplayObject {
  public:
    Shape(Rect rect, std::uint32_t color, double fillAlpha = 1, std::string name = {})
        : DisplayObject(std::move(name)), rect(rect), color(color), fillAlpha(fillAlpha) {}
    NodeKind kind() const override { return NodeKind::Shape; }
    std::optional<Rect> contentRect() const override { return rect; }
    const Rect rect;
    std::uint32_t color;
    double fillAlpha;
};

// An area that takes presses and draws nothing.
class Zone : public DisplayObject {
  public:
    explicit Zone(Rect rect, std::string name = {}) : DisplayObject(std::move(name)), rect(rect) {}
    NodeKind kind() const override { return NodeKind::Zone; }
    std::optional<Rect> contentRect() const override { return rect; }
    const Rect rect;
};

// A picture: its drawing (an SVG file) stretched over its rectangle, else a coloured rectangle;
// the label, when not empty, is written over it.
class Picture : public DisplayObject {
  public:
    Picture(Rect rect, std::uint32_t color, std::string label, std::string name = {})
        : DisplayObject(std::move(name)), rect(rect), color(color), label(std::move(label)) {}
    NodeKind kind() const override { return NodeKind::Picture; }
    std::optional<Rect> contentRect() const override { return rect; }
    const Rect rect;
    std::uint32_t color;
    std::string label;
    std::string drawing;
};

class TextField : public DisplayObject {
  public:
    explicit TextField(Rect rect, std::string name = {});
    NodeKind kind() const override { return NodeKind::Text; }
    std::optional<Rect> contentRect() const override { return rect; }
    const Rect rect;
    std::string text;
    double size = 24;
    std::uint32_t color = 0x000000;
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

// Pixels of a loaded picture, shared by the bitmaps that show it. A picture read from a file may
// keep its encoded bytes instead, decoded when its pixels are first asked for: a run that never
// draws (headless, no screenshot) never holds them.
class BitmapData {
  public:
    // Turns a picture's encoded bytes into its pixels; empty when it cannot.
    using Decoder = std::vector<std::uint32_t> (*)(const std::string& bytes);

    BitmapData() = default;
    BitmapData(int width, int height, std::vector<std::uint32_t> pixels, std::string source = {})
        : width(width), height(height), source(std::move(source)), pixels_(std::move(pixels)) {}
    static BitmapData encoded(int width, int height, std::string bytes, Decoder decoder,
                              std::string source);

    // 0xAARRGGBB, row by row; fewer than width x height when the picture cannot be decoded.
    const std::vector<std::uint32_t>& pixels() const;
    void setPixels(std::vector<std::uint32_t> pixels);
    // Whether the pixels are held (given, or decoded since).
    bool decoded() const { return decoder_ == nullptr; }

    int width = 0;
    int height = 0;
    std::string source;  // where it was loaded from

  private:
    mutable std::vector<std::uint32_t> pixels_;
    mutable std::string encoded_;
    mutable Decoder decoder_ = nullptr;
};

class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data, std::string name = {})
        : DisplayObject(std::move(name)), data(std::move(data)) {}
    NodeKind kind() const override { return NodeKind::Bitmap; }
    std::optional<Rect> contentRect() const override;
    // Its size decides where presses land, yet a new picture does not count as a layout change
    // (see layoutVersion): one of another size belongs in a new bitmap.
    std::shared_ptr<const BitmapData> data;
    bool smoothing = false;
};

// The topmost visible node that takes a press at this stage point: children are tested from
// the top down, a container's overall bounds are not; nodes that are not mouse-enabled let the
// press through, and a container whose children do not take presses takes it itself.
DisplayObject* hitTarget(const DisplayObject& root, Point stagePoint);
// Whether anything visible that this node draws lies under the point, whatever its mouse flags.
bool drawsAt(const DisplayObject& node, Point stagePoint);

}  // namespace rt
