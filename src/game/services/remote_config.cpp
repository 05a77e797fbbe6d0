/*
 * Reads raw configuration texts into an ad-network choice and a pair of social links, turning
 * input it cannot use into an empty result for the caller to handle.
 */
#include "game/services/remote_config.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "runtime/json_read.h"

namespace game {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // Plain char may be negative for bytes outside ASCII, and std::tolower is undefined for such
    // values, hence the cast to unsigned char first.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

ConfigText nonEmptyText(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    std::string text = it->get<std::string>();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<AdNetwork> networkNamed(const ConfigText& adsMode) {
    static const std::array<std::pair<std::string_view, AdNetwork>, 3> names{{
        {"", AdNetwork::AdMob},
        {"admob", AdNetwork::AdMob},
        {"ironsource", AdNetwork::IronSource},
    }};
    // "IronSource" becomes "ironsource" and matches. Blanks are not trimmed, so "admob " with a
    // trailing space names no network.
    const std::string wanted = lowerCase(adsMode.value_or(""));
    for (const auto& [name, network] : names)
        if (wanted == name) return network;
    return std::nullopt;
}

SocialLinks readSocialLinks(const ConfigText& links) {
    if (!links || links->empty()) return {};
    const auto value = rt::readJson(*links, rt::JsonSource::NativeText).value;
    // The object test must come before the lookups, since a list or a bare number is readable JSON
    // too.
    if (!value || !value->is_object()) return {};
    return {nonEmptyText(*value, "FacebookLink"), nonEmptyText(*value, "TwitterLink")};
}

}  // namespace game
