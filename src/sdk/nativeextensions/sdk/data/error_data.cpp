/*
 * Reads and writes an error's three keys; data::toJson needs its qualifier because the member
 * toJson hides the free function.
 */
#include "sdk/nativeextensions/sdk/data/error_data.h"

namespace sdk::data {

void ErrorData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("name", name);
    fields.read("message", message);
}

Json ErrorData::toJson() const {
    return Json{{"id", id}, {"name", data::toJson(name)}, {"message", data::toJson(message)}};
}

}  // namespace sdk::data
