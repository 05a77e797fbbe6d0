/*
 * Joins rectangles and turns numbers into short text, in two functions that keep no state.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rt {

Rect unite(const Rect& a, const Rect& b) {
    // When both are empty the result is b unchanged, position included.
    if (a.empty()) return b;
    if (b.empty()) return a;
    double left = std::min(a.x, b.x);
    double top = std::min(a.y, b.y);
    double right = std::max(a.x + a.width, b.x + b.width);
    double bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

std::string formatNumber(double value) {
    if (std::isnan(value)) return "nan";
    // Rounding comes before the whole-number test, so 2.0004 becomes 2 and prints as "2".
    double rounded = std::round(value * 1000) / 1000;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[64];
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.3f", rounded);
    std::string text = buffer;
    // 1.25 arrives as "1.250" and leaves as "1.25"; infinity has no zeros to lose.
    while (text.back() == '0')
        text.pop_back();
    // Whole numbers too large for the first form end at the point.
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace rt
