#pragma once

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/event.h"
#include "runtime/image.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::client {

// What the script-side image loader reports: progress, failure or the loaded bitmap, each
// with the address that was loaded.
class ImageLoadEvent : public rt::Event {
  public:
    ImageLoadEvent(std::string type, std::shared_ptr<const rt::ProgressEvent> progressEvent,
                   std::shared_ptr<const rt::IOErrorEvent> errorEvent,
                   std::shared_ptr<rt::Bitmap> bitMap, Text localPath);
    std::unique_ptr<rt::Event> clone() const override;
    std::string toString() const override;

    std::shared_ptr<const rt::ProgressEvent> progressEvent;
    std::shared_ptr<const rt::IOErrorEvent> errorEvent;
    std::shared_ptr<rt::Bitmap> bitMap;
    Text localPath;
};

}  // namespace sdk::events::client
