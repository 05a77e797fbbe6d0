#include "runtime/input.h"

namespace rt {

std::string PointerEvent::toString() const {
    return formatToString("PointerEvent", {{"stageX", formatNumber(stageX)}, {"stageY", formatNumber(stageY)}});
}

std::string ZoomEvent::toString() const {
    return formatToString("ZoomEvent", {{"scaleX", formatNumber(scaleX)},
                                        {"scaleY", formatNumber(scaleY)},
                                        {"stageX", formatNumber(stageX)},
                                        {"stageY", formatNumber(stageY)}});
}

std::string KeyEvent::toString() const {
    return formatToString("KeyEvent", {{"keyCode", std::to_string(keyCode)}});
}

std::string InvokeEvent::toString() const {
    std::string args = "[";
    for (std::size_t i = 0; i < arguments.size(); ++i) args += (i ? "," : "") + rt::quoted(arguments[i]);
    args += "]";
    return formatToString("InvokeEvent", {{"reason", rt::quoted(reason)}, {"arguments", args}});
}

}  // namespace rt
