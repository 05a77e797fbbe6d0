#include "sdk/nativeextensions/sdk/events/client/image_load_event.h"

#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::client {

ImageLoadEvent::ImageLoadEvent(std::string type,
                               std::shared_ptr<const rt::ProgressEvent> progressEvent,
                               std::shared_ptr<const rt::IOErrorEvent> errorEvent,
                               std::shared_ptr<rt::Bitmap> bitMap, Text localPath)
    : rt::Event(std::move(type), false, false),
      progressEvent(std::move(progressEvent)),
      errorEvent(std::move(errorEvent)),
      bitMap(std::move(bitMap)),
      localPath(std::move(localPath)) {}

std::unique_ptr<rt::Event> ImageLoadEvent::clone() const {
    return std::make_unique<ImageLoadEvent>(type(), progressEvent, errorEvent, bitMap, localPath);
}

std::string ImageLoadEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.client.ImageLoadEvent", type(),
                         {{"progressEvent", progressEvent ? progressEvent->toString() : "null"},
                          {"errorEvent", errorEvent ? errorEvent->toString() : "null"},
                          {"bitMap", bitMap ? "[Bitmap " + bitMap->name() + "]" : "null"},
                          {"localPath", showValue(localPath)}});
}

}  // namespace sdk::events::client
