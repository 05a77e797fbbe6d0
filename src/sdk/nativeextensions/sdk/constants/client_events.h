#pragma once

namespace sdk::constants {

// The event types of the script-side image loader.
struct ClientEvents {
    static constexpr const char* CLIENT_IMAGE_LOAD_PROGRESS = "CLIENT_IMAGE_LOAD_PROGRESS";
    static constexpr const char* CLIENT_IMAGE_LOAD_FAILED = "CLIENT_IMAGE_LOAD_FAILED";
    static constexpr const char* CLIENT_IMAGE_LOAD_SUCCESS = "CLIENT_IMAGE_LOAD_SUCCESS";
};

}  // namespace sdk::constants
