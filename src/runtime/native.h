#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/event_dispatcher.h"

namespace rt {

// A status message from a native half: a code and an optional payload text.
class StatusEvent : public Event {
  public:
    static constexpr const char* STATUS = "status";
    StatusEvent(std::string code, std::optional<std::string> level)
        : Event(STATUS), code(std::move(code)), level(std::move(level)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<StatusEvent>(*this); }
    std::string toString() const override;

    std::string code;
    std::optional<std::string> level;
};

class ExtensionContext;

// The native half of an extension: answers named calls and raises statuses through its context.
class NativeExtension {
  public:
    virtual ~NativeExtension() = default;
    // Arguments in order; a null stands for an absent value. A thrown error reaches the caller.
    virtual nlohmann::json call(const std::string& function,
                                const std::vector<nlohmann::json>& args) = 0;
    // The text to trace as "nativelog TEXT" when this call only writes to the native log.
    virtual std::optional<std::string> logText(const std::string& /*function*/,
                                               const std::vector<nlohmann::json>& /*args*/) const {
        return std::nullopt;
    }
    // Positions of arguments that carry secrets (tokens); the trace shows them masked.
    virtual std::vector<std::size_t> secretArguments(const std::string& /*function*/) const {
        return {};
    }
};

// The script side's handle on a native half. Statuses it raises are queued and delivered as
// StatusEvent in a later slot, never inside the call that caused them.
class ExtensionContext : public EventDispatcher {
  public:
    // Null when no native half is installed for this identifier.
    static std::shared_ptr<ExtensionContext> create(const std::string& id, const std::string& type);

    ExtensionContext(std::string id, std::string type);
    ~ExtensionContext() override;

    const std::string& id() const { return id_; }
    const std::string& contextType() const { return type_; }
    // Traces "native FUNCTION ARGS-JSON" (or "nativelog TEXT") and returns the answer.
    nlohmann::json call(const std::string& function, std::vector<nlohmann::json> args = {});
    // For the native half.
    void raiseStatus(std::string code, std::optional<std::string> level);
    NativeExtension* extension() const { return extension_.get(); }

  private:
    friend class NativeHost;
    std::string id_;
    std::string type_;
    std::unique_ptr<NativeExtension> extension_;
};

// The native halves installed in this runtime, each found by the end of its identifier.
class NativeHost {
  public:
    using Factory = std::function<std::unique_ptr<NativeExtension>(ExtensionContext&)>;
    void install(std::string idSuffix, Factory factory);
    void clear() { installed_.clear(); }
    const Factory* find(const std::string& id) const;

  private:
    std::vector<std::pair<std::string, Factory>> installed_;
};

}  // namespace rt
