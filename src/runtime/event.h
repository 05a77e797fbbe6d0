#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// The base of every event: a type text, bubbling and cancel flags, and the dispatch state.
class Event {
  public:
    // Event types the runtime itself sends.
    static constexpr const char* FRAME =
        "enterFrame";  // once per frame to every per-frame listener
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* COMPLETE = "complete";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    // Has an effect only on cancelable events.
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool isPropagationStopped() const { return stopped_; }
    bool isImmediatePropagationStopped() const { return stoppedNow_; }

    // A fresh copy with the same type, flags and payload, not yet dispatched.
    virtual std::unique_ptr<Event> clone() const;
    // [Event type="x" bubbles=false cancelable=false eventPhase=2]
    virtual std::string toString() const;
    // Game events ask to be traced so the headless driver can print each dispatch.
    virtual bool traced() const { return false; }

  protected:
    // The standard text form: [Class type="t" bubbles=b cancelable=c eventPhase=p extra...].
    // Extra values are written as given (quote texts yourself).
    std::string formatToString(
        std::string_view className,
        std::initializer_list<std::pair<std::string_view, std::string>> extra = {}) const;

  private:
    friend class EventDispatcher;
    friend class FrameRegistry;
    std::string type_;
    bool bubbles_ = false;
    bool cancelable_ = false;
    bool prevented_ = false;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    EventPhase phase_ = EventPhase::None;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

// Quotes a text for an event's text form.
std::string quoted(std::string_view text);

}  // namespace rt
