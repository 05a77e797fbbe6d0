#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/data/image_context_data.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::imageloading {

class ImageLoadSuccessEvent : public rt::Event {
  public:
    explicit ImageLoadSuccessEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text localPath;
    data::ImageContextData imageContext;
};

class ImageLoadFailedEvent : public SDKEventError {
  public:
    explicit ImageLoadFailedEvent(const JsonValue& eventParams);

    data::ImageContextData imageContext;

  protected:
    std::string_view qualifiedName() const override;
    std::string fieldsText() const override;
};

class ImagePreLoadingCompletedEvent : public SDKEventNoParams {
  public:
    ImagePreLoadingCompletedEvent();

  protected:
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::imageloading
