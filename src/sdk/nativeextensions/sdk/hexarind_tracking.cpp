// Analytics: every event is one ffiTrackEvent with its name and its parameters as JSON text.
// The wrappers send their required keys always and each optional key only when its argument
// differs from its default.
#include "sdk/nativeextensions/sdk/constants/default_tracking_events.h"
#include "sdk/nativeextensions/sdk/helpers/log_redaction.h"
#include "sdk/nativeextensions/sdk/hexarind.h"

namespace sdk {

using constants::DefaultTrackingEvents;
using helpers::JSONHelper;

namespace {

// Builds the parameter object of one wrapper.
class Params {
  public:
    // A missing text still writes the key, as JSON null, so a receiver can count on finding every
    // required key. The overloads return the builder itself, which is what lets the wrappers chain
    // their calls.
    Params& required(const char* key, const Text& value) {
        object_[key] = value ? Json(*value) : Json(nullptr);
        return *this;
    }
    // Zero is written like any other number here, unlike in optional(): a distance of 0 arrives as
    // 0.
    Params& required(const char* key, std::int32_t value) {
        object_[key] = value;
        return *this;
    }
    // Takes real bools. A bare string literal passed as the value would also land here, because a
    // pointer converts to bool before it converts to a class type, and would be sent as true; wrap
    // such a value in Text first.
    Params& required(const char* key, bool value) {
        object_[key] = value;
        return *this;
    }
    // Absence is what counts, not emptiness: a present but empty text is still written, as "".
    Params& optional(const char* key, const Text& value) {
        if (value) object_[key] = *value;
        return *this;
    }
    // Zero stands for "not given", so a receiver cannot tell a real 0 from an argument left at its
    // default. Negative values are written. Use required() where 0 has a meaning of its own.
    Params& optional(const char* key, std::int32_t value) {
        if (value != 0) object_[key] = value;
        return *this;
    }
    // Both 0.0 and -0.0 compare equal to 0 and are left out; 0.5 or -3 is written.
    Params& optional(const char* key, double value) {
        // NaN differs from 0 and is written as null, like every NaN.
        if (value != 0) object_[key] = value;
        return *this;
    }
    // False leaves the key out, so an optional flag is either true or absent in the event.
    Params& optional(const char* key, bool value) {
        if (value) object_[key] = true;
        return *this;
    }
    // Returned by value, so the result outlives the temporary Params that the wrappers build
    // inside the call to track().
    JsonValue object() const { return object_; }

  private:
    // Starts as an empty object, so a builder to which no key was added still yields an object and
    // not a null.
    Json object_ = Json::object();
};

}  // namespace

// The common end of every event. The parameters reach the native function as one string holding
// JSON, not as a nested object, so the receiver has to parse that argument again. A missing event
// name is logged as "null" and passed on as JSON null.
void Hexarind::SendCustomEvent(const Text& eventName, const JsonValue& eventParams) {
    if (!isSupported()) return;
    std::string json = JSONHelper::Write(eventParams);
    // Redaction works on the logged copy alone; the native call below gets the unredacted text.
    // Without parameters there is nothing to redact and the text already written is logged.
    Log("Sending Custom Event: " + eventName.value_or("null") + ", " +
        (eventParams ? JSONHelper::Write(helpers::RedactSecrets(*eventParams)) : json));
    nativeFunction("ffiTrackEvent", {eventName ? Json(*eventName) : Json(nullptr), Json(json)});
}

// The path shared by the wrappers: it logs the wrapper's name, then SendCustomEvent logs the event
// with its parameters, giving two log lines per event. The support check is repeated here so that
// the first line is not logged on a platform where nothing is sent. The wrapper has built its
// parameters before this runs, so that work is done even then.
void Hexarind::track(std::string_view logName, const char* eventName, const JsonValue& params) {
    if (!isSupported()) return;
    Log(std::string(logName));
    SendCustomEvent(eventName, params);
}

// A missing name still sends the event, with {"name":null}.
void Hexarind::TrackMilestoneAchievedEvent(const Text& name) {
    track("TrackMilestoneAchievedEvent", DefaultTrackingEvents::MILESTONE_ACHIEVED,
          Params().required("name", name).object());
}

// With levelName "7" and the other arguments at their defaults the parameters are just
// {"level":"7"}. Passing customCreated true and creatorId "ann" adds "customCreated":true and
// "creatorId":"ann".
void Hexarind::TrackLevelStartEvent(const Text& levelName, const Text& difficulty,
                                    bool customCreated, const Text& creatorId) {
    track("TrackLevelStartEvent", DefaultTrackingEvents::LEVEL_START,
          Params()
              .required("level", levelName)
              .optional("difficulty", difficulty)
              .optional("customCreated", customCreated)
              .optional("creatorId", creatorId)
              .object());
}

// Score, stars, moves and turns vanish when they are 0. A level "7" finished with score 1200, 3
// stars and 0 moves sends level, score and stars, but no moves key.
void Hexarind::TrackLevelCompleteEvent(const Text& levelName, const Text& difficulty, double score,
                                       std::int32_t stars, const Text& speed, std::int32_t moves,
                                       std::int32_t turns, bool customCreated,
                                       const Text& creatorId) {
    track("TrackLevelCompleteEvent", DefaultTrackingEvents::LEVEL_COMPLETE,
          Params()
              .required("level", levelName)
              .optional("difficulty", difficulty)
              .optional("score", score)
              .optional("stars", stars)
              .optional("speed", speed)
              .optional("moves", moves)
              .optional("turns", turns)
              .optional("customCreated", customCreated)
              .optional("creatorId", creatorId)
              .object());
}

// The arguments are not in the order of TrackLevelCompleteEvent: here moves comes before stars,
// there stars before moves. Both are 32-bit integers, so a call copied from one to the other
// compiles with the two values swapped.
void Hexarind::TrackLevelFailedEvent(const Text& levelName, const Text& difficulty, double score,
                                     const Text& speed, std::int32_t moves, std::int32_t stars,
                                     std::int32_t turns, const Text& reason, bool customCreated,
                                     const Text& creatorId) {
    // The failed event's difficulty key ends in a blank.
    track("TrackLevelFailedEvent", DefaultTrackingEvents::LEVEL_FAILED,
          Params()
              .required("level", levelName)
              .optional("difficulty ", difficulty)
              .optional("score", score)
              .optional("stars", stars)
              .optional("speed", speed)
              .optional("moves", moves)
              .optional("turns", turns)
              .optional("reason", reason)
              .optional("customCreated", customCreated)
              .optional("creatorId", creatorId)
              .object());
}

// The level is a text here, not a number. Level and objectId are both present in every event, as
// null when missing.
void Hexarind::TrackLevelUpEvent(const Text& level, const Text& objectId, const Text& skillId) {
    track("TrackLevelUpEvent", DefaultTrackingEvents::LEVEL_UP,
          Params()
              .required("level", level)
              .required("objectId", objectId)
              .optional("skillId", skillId)
              .object());
}

// A first equip, with nothing taken off, passes no unequippedFrom and sends the other two keys.
void Hexarind::TrackEquipEvent(const Text& equippedItem, const Text& equippedTo,
                               const Text& unequippedFrom) {
    track("TrackEquipEvent", DefaultTrackingEvents::EQUIP,
          Params()
              .required("equippedItem", equippedItem)
              .required("equippedTo", equippedTo)
              .optional("unequippedFrom", unequippedFrom)
              .object());
}

// An iteration of 0 is left out, so callers that count from 0 send no iteration for the first one.
// The key is written with a blank at its end, and a reader of the events has to match it exactly.
void Hexarind::TrackUpgradeEvent(const Text& upgradeId, const Text& level, const Text& reason,
                                 std::int32_t iteration) {
    track("TrackUpgradeEvent", DefaultTrackingEvents::UPGRADE,
          Params()
              .required("upgradeId", upgradeId)
              .required("level", level)
              .optional("reason", reason)
              .optional("iteration ", iteration)
              .object());
}

// The name given to the log differs from the method's; the event itself is named by the constant,
// so a search of the log has to use "TrackLevelCreatedEvent".
void Hexarind::TrackLevelCreateEvent(const Text& levelId, const Text& creatorId) {
    track("TrackLevelCreatedEvent", DefaultTrackingEvents::LEVEL_CREATE,
          Params().required("levelId", levelId).required("creatorId", creatorId).object());
}

// A rating of 0 is sent as no rating at all; 4.5 is sent as 4.5.
void Hexarind::TrackLevelDownloadedEvent(const Text& levelId, const Text& creatorId,
                                         double rating) {
    track("TrackLevelDownloadedEvent", DefaultTrackingEvents::LEVEL_DOWNLOAD,
          Params()
              .required("levelId", levelId)
              .required("creatorId", creatorId)
              .optional("rating", rating)
              .object());
}

// Same keys as the download event, so the event name is what tells the two apart. The log shows
// "TrackLevelRatedEvent".
void Hexarind::TrackLevelRateEvent(const Text& levelId, const Text& creatorId, double rating) {
    track("TrackLevelRatedEvent", DefaultTrackingEvents::LEVEL_RATE,
          Params()
              .required("levelId", levelId)
              .required("creatorId", creatorId)
              .optional("rating", rating)
              .object());
}

// Passes no parameter object, which differs from passing an empty one: SendCustomEvent then logs
// and sends whatever the JSON helper writes for a missing value.
void Hexarind::TrackEndlessModeStartEvent(const Text& /*levelName*/) {
    track("TrackEndlessModeStartEvent", DefaultTrackingEvents::ENDLESS_MODE_START, std::nullopt);
}

// Distance is required, so a run that ends at 0 still reports its 0.
void Hexarind::TrackEndlessModeEndEvent(std::int32_t distance) {
    track("TrackEndlessModeEndEvent", DefaultTrackingEvents::ENDLESS_MODE_END,
          Params().required("distance ", distance).object());
}

void Hexarind::TrackPlayerDiesEvent(const Text& levelName) {
    track("TrackPlayerDiesEvent", DefaultTrackingEvents::PLAYER_DIES,
          Params().required("level ", levelName).object());
}

// Reports changes of currencies and items. Each list is written to JSON text first and stored as a
// string, and SendCustomEvent then writes the whole object to text again, so a receiver parses
// twice to reach a currency.
void Hexarind::TrackWalletInventoryEvent(
    const Text& reason, const Text& location,
    const std::optional<std::vector<data::TrackingCurrency>>& currencyList,
    const std::optional<std::vector<data::TrackingItem>>& itemsList, const Text& reasonDetails,
    const Text& transactionId) {
    Params params;
    // A missing list leaves the wallet key out, while an empty one sends a wallet with an empty
    // currencies array and offset 0.
    if (currencyList) {
        Json currencies = Json::array();
        for (const auto& currency : *currencyList)
            currencies.push_back(data::toJson(currency));
        // The written text is a present value, so optional() adds the key every time this branch
        // runs.
        params.optional("wallet",
                        JSONHelper::Write(Json{{"currencies", currencies}, {"offset", 0}}));
    }
    // Independent of the wallet: an event may carry both, either or neither.
    if (itemsList) {
        Json items = Json::array();
        for (const auto& item : *itemsList)
            items.push_back(data::toJson(item));
        params.optional("inventory", JSONHelper::Write(Json{{"items", items}, {"offset", 0}}));
    }
    // These three are in every event, with reason and location as null when missing; trackingOnly
    // is fixed to true and no caller can change it.
    params.required("reason", reason).required("location", location).required("trackingOnly", true);
    params.optional("reasonDetails", reasonDetails).optional("transactionId", transactionId);
    track("TrackWalletInventoryEvent", DefaultTrackingEvents::UPDATE_PLAYER_DATA, params.object());
}

void Hexarind::TrackTutorialCompleteEvent() {
    track("TrackTutorialCompleteEvent", DefaultTrackingEvents::TUTORIAL_COMPLETE, std::nullopt);
}

void Hexarind::TrackTutorialSkippedEvent() {
    track("TrackTutorialSkippedEvent", DefaultTrackingEvents::TUTORIAL_SKIPPED, std::nullopt);
}

void Hexarind::TrackRegisterEvent(const Text& platform) {
    track("TrackRegisterEvent", DefaultTrackingEvents::REGISTER,
          Params().required("platform", platform).object());
}

void Hexarind::TrackShareEvent(const Text& platform) {
    track("TrackShareEvent", DefaultTrackingEvents::SHARE,
          Params().required("platform", platform).object());
}

void Hexarind::TrackInviteEvent(const Text& platform) {
    track("TrackInviteEvent", DefaultTrackingEvents::INVITE,
          Params().required("platform", platform).object());
}

// Sends the same keys as TrackLevelDiscarded, so the two events can be matched by level and
// difficulty.
void Hexarind::TrackLevelAppeared(const Text& level, const Text& difficulty) {
    track("TrackLevelAppeared", DefaultTrackingEvents::LEVEL_APPEARTED,
          Params().required("level", level).optional("difficulty", difficulty).object());
}

void Hexarind::TrackLevelDiscarded(const Text& level, const Text& difficulty) {
    track("TrackLevelDiscarded", DefaultTrackingEvents::LEVEL_DISCARDED,
          Params().required("level", level).optional("difficulty", difficulty).object());
}

void Hexarind::TrackErrorShown(const Text& reason) {
    track("TrackErrorShown", DefaultTrackingEvents::ERROR_SHOWN,
          Params().required("reason", reason).object());
}

// A timeElap of 0 is sent, since the key is required. The startPoint is added when the caller
// gives one.
void Hexarind::TrackTimeElapLoad(std::int32_t timeElap, const Text& pointInGame,
                                 const Text& startPoint) {
    track("TrackTimeElapLoad", DefaultTrackingEvents::TIME_ELAP_LOAD,
          Params()
              .required("timeElap", timeElap)
              .required("pointInGame", pointInGame)
              .optional("startPoint", startPoint)
              .object());
}

// Uses the same two required keys as TrackTimeElapLoad, so both events can be read alike.
void Hexarind::TrackTimeoutDetected(std::int32_t timeElap, const Text& pointInGame) {
    track("TrackTimeoutDetected", DefaultTrackingEvents::TIMEOUT_DETECTED,
          Params().required("timeElap", timeElap).required("pointInGame", pointInGame).object());
}

// The changedProperties text is passed through as it is: if it holds JSON, it stays a string
// inside the parameters.
void Hexarind::TrackObjectStateChanged(const Text& changedObject, const Text& status,
                                       const Text& reason, const Text& changedProperties) {
    track("TrackObjectStateChanged", DefaultTrackingEvents::OBJECT_STATE_CHANGED,
          Params()
              .required("changedObject", changedObject)
              .required("status", status)
              .optional("reason", reason)
              .optional("changedProperties", changedProperties)
              .object());
}

}  // namespace sdk
