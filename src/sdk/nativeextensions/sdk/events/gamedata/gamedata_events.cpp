#include "sdk/nativeextensions/sdk/events/gamedata/gamedata_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::gamedata {

using constants::SDKEvents;

GameDataAvailableEvent::GameDataAvailableEvent()
    : SDKEventNoParams(SDKEvents::GAME_DATA_AVAILABLE) {}

std::string_view GameDataAvailableEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.gamedata.GameDataAvailableEvent";
}

GameDataErrorEvent::GameDataErrorEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::GAME_DATA_ERROR, eventParams) {}

std::string_view GameDataErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.gamedata.GameDataErrorEvent";
}

}  // namespace sdk::events::gamedata
