#include "sdk/nativeextensions/sdk/helpers/log_redaction.h"

#include <cctype>
#include <regex>

namespace sdk::helpers {

namespace {

constexpr const char* kMask = "***";

}  // namespace

bool IsSecretKey(std::string_view key) {
    static constexpr std::string_view marks[] = {"token",  "password", "passwd",     "secret",
                                                 "apikey", "api_key",  "devkey",     "dev_key",
                                                 "appkey", "app_key",  "privatekey", "credential"};
    std::string lower;
    for (char c : key)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto mark : marks)
        if (lower.find(mark) != std::string::npos) return true;
    return false;
}

Json RedactSecrets(const Json& value) {
    if (value.is_object()) {
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] =
                IsSecretKey(it.key()) && !it->is_null() ? Json(kMask) : RedactSecrets(*it);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& element : value)
            out.push_back(RedactSecrets(element));
        return out;
    }
    return value;
}

std::string RedactSecretsInText(const std::string& text) {
    try {
        Json parsed = Json::parse(text);
        if (parsed.is_object() || parsed.is_array())
            return JSONHelper::Write(RedactSecrets(parsed));
        return text;
    } catch (const std::exception&) {
    }
    // Not JSON: mask the values of quoted secret keys as far as they can be told apart.
    static const std::regex pair(
        R"re("((?:[^"\\]|\\.)*)"(\s*:\s*)("(?:[^"\\]|\\.)*"?|[^,}\]\s]*))re");
    std::string out;
    auto begin = std::sregex_iterator(text.begin(), text.end(), pair);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (!IsSecretKey(match[1].str())) continue;
        auto valueStart = static_cast<std::size_t>(match.position(3));
        out += text.substr(last, valueStart - last);
        out += std::string("\"") + kMask + "\"";
        last = valueStart + static_cast<std::size_t>(match.length(3));
    }
    out += text.substr(last);
    return out;
}

}  // namespace sdk::helpers
