#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/event.h"
#include "runtime/geometry.h"

namespace rt {

// Pointer press, release and move; they bubble from the node under the pointer.
class PointerEvent : public Event {
  public:
    static constexpr const char* DOWN = "pointerDown";
    static constexpr const char* UP = "pointerUp";
    static constexpr const char* MOVE = "pointerMove";

    PointerEvent(std::string type, double stageX, double stageY)
        : Event(std::move(type), true, false), stageX(stageX), stageY(stageY) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<PointerEvent>(*this); }
    std::string toString() const override;

    double stageX;
    double stageY;
};

// A zoom gesture: two scale factors, at a stage point. It bubbles like a press.
class ZoomEvent : public Event {
  public:
    static constexpr const char* ZOOM = "gestureZoom";

    ZoomEvent(double scaleX, double scaleY, double stageX, double stageY)
        : Event(ZOOM, true, false),
          scaleX(scaleX),
          scaleY(scaleY),
          stageX(stageX),
          stageY(stageY) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<ZoomEvent>(*this); }
    std::string toString() const override;

    double scaleX;
    double scaleY;
    double stageX;
    double stageY;
};

// A key press on the application; its default (the system's action) can be prevented.
class KeyEvent : public Event {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr unsigned BACK = 16777238;

    explicit KeyEvent(unsigned keyCode) : Event(KEY_DOWN, true, true), keyCode(keyCode) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyEvent>(*this); }
    std::string toString() const override;

    unsigned keyCode;
};

// The app was opened for a reason (a link, for one), with its arguments.
class InvokeEvent : public Event {
  public:
    static constexpr const char* INVOKE = "invoke";

    InvokeEvent(std::string reason, std::vector<std::string> arguments)
        : Event(INVOKE), reason(std::move(reason)), arguments(std::move(arguments)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<InvokeEvent>(*this); }
    std::string toString() const override;

    std::string reason;
    std::vector<std::string> arguments;
};

class Context;
class DisplayObject;
class Stage;

// Where a press at this point goes: the topmost node that takes it, else the stage itself.
DisplayObject& pressTarget(Stage& stage, Point stagePoint);

// The screen that takes keys before the app: the topmost visible node of the stage's own that
// listens for key-down, as a native screen over the app (a stand-in's) does; else null. The
// game listens for keys on the application, never on its nodes.
DisplayObject* keyScreen(Stage& stage);

// The front end's way in (the window, the driver): the player's pointer and zoom gestures and
// the app's own events. Each is queued and reaches the game at the start of the next slot,
// also while the frame rate is 0.
//
// Pointer and zoom events go to the node under their point at delivery time and bubble.
// Key-down goes first to the key screen (keyScreen): one that prevents its default has taken
// the key, which then reaches neither the application nor the system. Otherwise key-down, and
// invoke, go to the application dispatcher; activate and deactivate go to it and then to the
// stage, where display code listens for them. A key-down whose default nobody prevents is the
// system's: on Android the back key leaves the app ("system back", then the leave handler);
// elsewhere nothing happens.
class InputFeed {
  public:
    explicit InputFeed(Context& context) : context_(context) {}

    void press(Point at);
    void release(Point at);
    void move(Point at);
    void zoom(double scaleX, double scaleY, Point at);
    void keyDown(unsigned keyCode);
    void activate();
    void deactivate();
    void invoke(std::string reason, std::vector<std::string> arguments);

    // What leaving the app means to the front end (the window closes); the driver has none.
    void setLeaveHandler(std::function<void()> leave) { leave_ = std::move(leave); }

  private:
    void pointer(const char* type, Point at);

    Context& context_;
    std::function<void()> leave_;
};

}  // namespace rt
