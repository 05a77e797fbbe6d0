#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events {

// One status code the pump knows, and how to make its event from the decoded parameters.
struct EventEntry {
    const char* code;
    std::unique_ptr<rt::Event> (*make)(const JsonValue& params);
    bool withPayload;
};

// Null for a code that has no event (an unknown one).
const EventEntry* findEvent(std::string_view code);
const std::vector<EventEntry>& eventTable();

}  // namespace sdk::events
