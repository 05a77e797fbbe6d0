#pragma once

namespace sdk::constants {

// The kinds of advert, as the ad events accept them.
struct HexarindAdTypes {
    static constexpr const char* REWARD_VIDEO = "rewardVideo";
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* MORE_APPS = "moreApps";
    static constexpr const char* BANNER = "banner";
};

}  // namespace sdk::constants
