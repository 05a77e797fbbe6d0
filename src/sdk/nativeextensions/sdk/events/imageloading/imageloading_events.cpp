#include "sdk/nativeextensions/sdk/events/imageloading/imageloading_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::imageloading {

using constants::SDKEvents;

ImageLoadSuccessEvent::ImageLoadSuccessEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::IMAGE_LOAD_SUCCESS, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("localPath", localPath);
    fields.readRecord("imageContext", imageContext);
}

std::string ImageLoadSuccessEvent::toString() const {
    return describeEvent(
        "nativeextensions.sdk.events.imageloading.ImageLoadSuccessEvent", type(),
        {{"localPath", showValue(localPath)}, {"imageContext", showRecord(imageContext.toJson())}});
}

ImageLoadFailedEvent::ImageLoadFailedEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::IMAGE_LOAD_FAILED, nestedError(eventParams)) {
    data::JsonFields fields(eventParams);
    fields.readRecord("imageContext", imageContext);
}

std::string_view ImageLoadFailedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.imageloading.ImageLoadFailedEvent";
}

std::string ImageLoadFailedEvent::fieldsText() const {
    return " imageContext=" + showRecord(imageContext.toJson());
}

ImagePreLoadingCompletedEvent::ImagePreLoadingCompletedEvent()
    : SDKEventNoParams(SDKEvents::IMAGE_PRELOADING_COMPLETED) {}

std::string_view ImagePreLoadingCompletedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.imageloading.ImagePreLoadingCompletedEvent";
}

}  // namespace sdk::events::imageloading
