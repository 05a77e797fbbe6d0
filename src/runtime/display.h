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

class Container;
class Stage;

enum class NodeKind { Container, Clip, Text, Shape, Zone, Picture, Bitmap, Stage };
const char* kindName(NodeKind kind);

// A node of the display tree. Nodes are always held by shared_ptr (make them with
// std::make_shared), so one removed inside its own handler lives until the handler returns.
class DisplayObject : public EventDispatcher {
  public:
    // An empty name gets a generated one ("instance12").
    explicit DisplayObject(std::string name = {});
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Container* parent() const { return parent_; }
    // The stage this node is on, or null.
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    // Visible itself and through all its ancestors, and on stage.
    bool visibleOnStage() const;

    virtual NodeKind kind() const = 0;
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

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    bool buttonMode = false;  // shows the hand cursor over it

  private:
    friend class Container;
    Container* parent_ = nullptr;
    std::string name_;
};

class Container : public DisplayObject {
  public:
    explicit Container(std::string name = {}) : DisplayObject(std::move(name)) {}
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

    bool mouseChildren = true;

  protected:
    // Where the node goes when the clip timeline inserts it.
    void insertChild(std::shared_ptr<DisplayObject> child, int index);

  private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

// The root of the tree: holds the game's root and any nodes placed above it.
class Stage : public Container {
  public:
    Stage(double width, double height);
    NodeKind kind() const override { return NodeKind::Stage; }

    double width() const { return width_; }
    double height() const { return height_; }

    double frameRate = 50;
    std::string quality = "high";
    bool showDefaultContextMenu = true;
    bool tabFocus = true;  // keyboard focus moves between objects
    int fullScreenWidth = 1280;
    int fullScreenHeight = 720;

  private:
    double width_;
    double height_;
};

// A filled rectangle that catches presses (curtains, backdrops).
class Shape : public DisplayObject {
  public:
    Shape(Rect rect, std::uint32_t color, double fillAlpha = 1, std::string name = {})
        : DisplayObject(std::move(name)), rect(rect), color(color), fillAlpha(fillAlpha) {}
    NodeKind kind() const override { return NodeKind::Shape; }
    std::optional<Rect> contentRect() const override { return rect; }
    Rect rect;
    std::uint32_t color;
    double fillAlpha;
};

// An area that takes presses and draws nothing.
class Zone : public DisplayObject {
  public:
    explicit Zone(Rect rect, std::string name = {}) : DisplayObject(std::move(name)), rect(rect) {}
    NodeKind kind() const override { return NodeKind::Zone; }
    std::optional<Rect> contentRect() const override { return rect; }
    Rect rect;
};

// A picture: its drawing (an SVG file) stretched over its rectangle, else a coloured rectangle;
// the label, when not empty, is written over it.
class Picture : public DisplayObject {
  public:
    Picture(Rect rect, std::uint32_t color, std::string label, std::string name = {})
        : DisplayObject(std::move(name)), rect(rect), color(color), label(std::move(label)) {}
    NodeKind kind() const override { return NodeKind::Picture; }
    std::optional<Rect> contentRect() const override { return rect; }
    Rect rect;
    std::uint32_t color;
    std::string label;
    std::string drawing;
};

enum class TextAlign { Left, Centre, Right };

class TextField : public DisplayObject {
  public:
    explicit TextField(Rect rect, std::string name = {});
    NodeKind kind() const override { return NodeKind::Text; }
    std::optional<Rect> contentRect() const override { return rect; }
    Rect rect;
    std::string text;
    double size = 24;
    std::uint32_t color = 0x000000;
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

// Pixels of a loaded picture, shared by the bitmaps that show it.
struct BitmapData {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
    std::string source;                 // where it was loaded from
};

class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data, std::string name = {})
        : DisplayObject(std::move(name)), data(std::move(data)) {}
    NodeKind kind() const override { return NodeKind::Bitmap; }
    std::optional<Rect> contentRect() const override;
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
