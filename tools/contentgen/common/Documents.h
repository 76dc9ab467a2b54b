#pragma once

#include "common/Build.h"

#include <json/value.h>

namespace contentgen {

void writeJson(const Path& file, const Json::Value& root);

/// Writes an XML property list of dictionaries, arrays and texts. Numbers become decimal texts and flags "1" or "0".
void writePlist(const Path& file, const Json::Value& root);

} // namespace contentgen
