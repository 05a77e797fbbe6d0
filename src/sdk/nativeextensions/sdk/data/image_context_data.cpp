/*
 * Reads and writes the three keys of an image context; id goes out as a number, the others through
 * data::toJson.
 */
#include "sdk/nativeextensions/sdk/data/image_context_data.h"

namespace sdk::data {

void ImageContextData::readFields(const JsonFields& fields) {
    fields.read("imageType", imageType);
    fields.read("id", id);
    fields.read("imageUrl", imageUrl);
}

Json ImageContextData::toJson() const {
    return Json{
        {"imageType", data::toJson(imageType)}, {"id", id}, {"imageUrl", data::toJson(imageUrl)}};
}

}  // namespace sdk::data
