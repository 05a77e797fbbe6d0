#pragma once

#include <optional>
#include <string>

namespace game {

// A value of the remote configuration as the SDK gives it: a text, or nothing.
using ConfigText = std::optional<std::string>;

// The ad network a configuration can name.
enum class AdNetwork { None, AdMob, IronSource };

// The network that an "AdsMode" value names, compared without case: nothing or "" means AdMob.
// A value that names no network gives nothing, so the adapter there is stays.
std::optional<AdNetwork> networkNamed(const ConfigText& adsMode);

// The two social links of a "Links" value; a link is present only when the value gave a
// non-empty text for it.
struct SocialLinks {
    ConfigText facebook;
    ConfigText twitter;
};
// An absent, empty or unreadable value, or one that is not an object, gives no links.
SocialLinks readSocialLinks(const ConfigText& links);

}  // namespace game
