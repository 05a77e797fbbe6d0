#pragma once

// How the operations hand their arguments to the native half and read its answers.
#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::operation_args {

inline Json arg(const Text& text) {
    return text ? Json(*text) : Json(nullptr);
}

// Whole reals go out as JSON integers, so the native half sees 1, not 1.0.
inline Json arg(double number) {
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e15)
        return Json(static_cast<std::int64_t>(number));
    return Json(number);
}

inline Json arg(std::int32_t number) {
    return Json(number);
}

inline Json arg(bool flag) {
    return Json(flag);
}

inline Text asText(const Json& answer) {
    if (answer.is_string()) return answer.get<std::string>();
    return std::nullopt;
}

inline double asNumber(const Json& answer) {
    return answer.is_number() ? answer.get<double>() : 0;
}

// A text answer read as a number: the empty or absent text 0, other text NaN, no text 0.
inline double textAsNumber(const Json& answer) {
    if (!answer.is_string()) return 0;
    return helpers::JSONHelper::NumberFromText(answer.get_ref<const std::string&>());
}

}  // namespace sdk::operation_args
