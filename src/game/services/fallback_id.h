#pragma once

#include <functional>
#include <string>

namespace game {

// An identifier for when the SDK gives none: four groups of two digits 1 to 9 and two
// lower-case letters, joined by "-" (19 characters). random() gives uniform reals in [0, 1).
std::string makeFallbackId(const std::function<double()>& random);

}  // namespace game
