#pragma once

namespace sdk::constants {

// The names of two advert networks.
struct HexarindAdNetworks {
    static constexpr const char* ADMOB = "Admob";
    static constexpr const char* CHARTBOOST = "Chartboost";
};

}  // namespace sdk::constants
