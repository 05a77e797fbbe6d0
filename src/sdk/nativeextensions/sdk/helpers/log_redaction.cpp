#include "sdk/nativeextensions/sdk/helpers/log_redaction.h"

#include <algorithm>
#include <cctype>

#include "runtime/json_read.h"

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

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Just past the closing quote of the quoted text that opens at `from`, or npos.
std::size_t quotedEnd(std::string_view text, std::size_t from) {
    for (std::size_t i = from + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

// Just past the list or object that opens at `from` (quoted texts inside skipped), or the end.
std::size_t bracketedEnd(std::string_view text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = quotedEnd(text, i);
            if (i == std::string_view::npos) break;
            --i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// For a text that is not JSON: masks the values of quoted secret keys as far as they can be told
// apart, in one pass, so a text of any length and any damage costs one look at each byte.
std::string maskQuotedSecrets(std::string_view text) {
    const std::size_t n = text.size();
    std::string out;
    std::size_t copied = 0;
    std::size_t i = text.find('"');
    while (i < n) {
        const std::size_t keyEnd = quotedEnd(text, i);
        if (keyEnd == std::string_view::npos) break;
        std::size_t at = keyEnd;
        while (at < n && isBlank(text[at]))
            ++at;
        if (at >= n || text[at] != ':') {
            i = text.find('"', keyEnd);
            continue;
        }
        ++at;
        while (at < n && isBlank(text[at]))
            ++at;
        // The value: a quoted text (perhaps cut off); a list or object, masked whole under a
        // secret key and otherwise looked into; else everything up to , } ] or a blank.
        const bool secret = IsSecretKey(text.substr(i + 1, keyEnd - i - 2));
        const std::size_t valueStart = at;
        std::size_t valueEnd = at;
        if (at < n && text[at] == '"') {
            valueEnd = std::min(quotedEnd(text, at), n);
        } else if (at < n && (text[at] == '{' || text[at] == '[')) {
            if (secret) valueEnd = bracketedEnd(text, at);
        } else {
            while (valueEnd < n && text[valueEnd] != ',' && text[valueEnd] != '}' &&
                   text[valueEnd] != ']' && !isBlank(text[valueEnd]))
                ++valueEnd;
        }
        if (secret && valueEnd > valueStart) {
            out.append(text.substr(copied, valueStart - copied));
            out += std::string("\"") + kMask + "\"";
            copied = valueEnd;
        }
        i = text.find('"', valueEnd);
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace

std::string RedactSecretsInText(const std::string& text) {
    rt::JsonReading reading = rt::readJson(text, rt::JsonSource::NativeText);
    if (!reading.value) return maskQuotedSecrets(text);
    if (reading.value->is_object() || reading.value->is_array())
        return JSONHelper::Write(RedactSecrets(*reading.value));
    return text;
}

}  // namespace sdk::helpers
