/*
 * Logs the two warnings of the lenient JSON reader; each names the key concerned and leaves the
 * field itself to the caller.
 */
#include "core/models/JsonFields.h"

#include "engine/core/Log.h"

void JsonFields::warnWrongType(std::string_view key) {
    engine::Log::warning(engine::Log::format("JSON value of \"{0}\" has the wrong type; the default is kept", {std::string(key)}));
}

void JsonFields::warnBadElement(std::string_view key) {
    engine::Log::warning(engine::Log::format("JSON list \"{0}\" holds an element of the wrong type; it is skipped", {std::string(key)}));
}
