/*
 * Copies events and builds their text form; subclasses can reuse the shared text builder by
 * passing their own class name and extra pairs.
 */
#include "runtime/event.h"

namespace rt {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

// Builds from type and flags alone, so target, phase and the stopped and prevented marks start
// afresh. A subclass with a payload has to override this.
std::unique_ptr<Event> Event::clone() const {
    return std::make_unique<Event>(type_, bubbles_, cancelable_);
}

std::string Event::toString() const {
    return formatToString("Event");
}

std::string Event::formatToString(
    std::string_view className,
    std::initializer_list<std::pair<std::string_view, std::string>> extra) const {
    std::string out = "[";
    out += className;
    out += " type=" + quoted(type_);
    out += bubbles_ ? " bubbles=true" : " bubbles=false";
    out += cancelable_ ? " cancelable=true" : " cancelable=false";
    // Printed as a number: 2 inside a handler on the target, 0 outside a dispatch.
    out += " eventPhase=" + std::to_string(static_cast<int>(phase_));
    for (const auto& [key, value] : extra) {
        out += ' ';
        out += key;
        out += '=';
        out += value;
    }
    out += ']';
    return out;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

}  // namespace rt
