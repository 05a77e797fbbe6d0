#pragma once

#include <string>
#include <string_view>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::helpers {

// Log lines never carry secrets: values under keys that name a token, key, password or
// secret are masked before a payload is written to the log.
bool IsSecretKey(std::string_view key);
Json RedactSecrets(const Json& value);
// The same for a text that may or may not be JSON.
std::string RedactSecretsInText(const std::string& text);

}  // namespace sdk::helpers
