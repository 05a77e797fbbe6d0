/*
 * Connects script-side contexts to the native halves installed in the current Context.
 * ExtensionContext::create finds a factory by identifier and lets it build the half; from then on
 * call() traces and forwards requests inward, while raiseStatus() queues answers outward.
 * Factories must be installed before a context that needs them is created.
 */
#include "runtime/native.h"

#include <stdexcept>

#include "runtime/context.h"

namespace rt {

std::string StatusEvent::toString() const {
    return formatToString(
        "StatusEvent",
        {{"code", rt::quoted(code)}, {"level", level ? rt::quoted(*level) : std::string("null")}});
}

void NativeHost::install(std::string idSuffix, Factory factory) {
    installed_.emplace_back(std::move(idSuffix), std::move(factory));
}

// The first match in install order wins, so a longer suffix must be installed before a shorter one
// that it ends with. The size test keeps the subtraction from wrapping: for "com.x.ads" and
// ".ads", 9 - 4 compares from position 5. The pointer refers into the list, so a later install or
// clear may invalidate it.
const NativeHost::Factory* NativeHost::find(const std::string& id) const {
    for (const auto& [suffix, factory] : installed_)
        if (id.size() >= suffix.size() &&
            id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0)
            return &factory;
    return nullptr;
}

std::shared_ptr<ExtensionContext> ExtensionContext::create(const std::string& id,
                                                           const std::string& type) {
    const NativeHost::Factory* factory = Context::current().native().find(id);
    if (factory == nullptr) return nullptr;
    auto context = std::make_shared<ExtensionContext>(id, type);
    // The context is already owned by a shared pointer here, so the factory may raise statuses on
    // it, but call() would throw until the factory has returned.
    context->extension_ = (*factory)(*context);
    if (!context->extension_) return nullptr;
    return context;
}

ExtensionContext::ExtensionContext(std::string id, std::string type)
    : id_(std::move(id)), type_(std::move(type)) {}

ExtensionContext::~ExtensionContext() = default;

nlohmann::json ExtensionContext::call(const std::string& function,
                                      std::vector<nlohmann::json> args) {
    // A context made by hand rather than by create() has no native half to answer.
    if (!extension_) throw std::runtime_error("no native half for " + id_ + " to call " + function);
    Trace& trace = Context::current().trace();
    if (auto text = extension_->logText(function, args)) {
        trace.line("nativelog " + *text);
    } else {
        // Masking works on a copy; the native half still gets the real arguments. The bounds test
        // matters because indexing a JSON array past its end would grow it.
        nlohmann::json shown(args);
        for (std::size_t i : extension_->secretArguments(function))
            if (i < args.size() && args[i].is_string()) shown[i] = "***";
        // Invalid UTF-8 is replaced, since a strict dump would throw and the call would never be
        // made.
        trace.line("native " + function + " " +
                   shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    return extension_->call(function, args);
}

void ExtensionContext::raiseStatus(std::string code, std::optional<std::string> level) {
    // A queued status doesn't keep its context alive: if the context has gone by then, the status
    // is neither traced nor dispatched.
    std::weak_ptr<EventDispatcher> self = weak_from_this();
    Context::current().post([self, code = std::move(code), level = std::move(level)] {
        auto context = self.lock();
        if (!context) return;
        Context::current().trace().line("status " + code);
        StatusEvent event(code, level);
        context->dispatch(event);
    });
}

}  // namespace rt
