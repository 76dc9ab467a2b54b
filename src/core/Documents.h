#pragma once

#include "engine/data/Value.h"

#include <string>
#include <string_view>

/// JSON documents among the resources and in the writable folder.
namespace doraven {

/// The title of the message boxes that report a failure.
inline constexpr char kErrorTitle[] = "Error";

/// The full path of a file in the writable folder.
std::string savedPath(std::string_view name);

/// The text of a resource; empty when it cannot be read.
std::string getDataFromJson(std::string_view resourceName);
/// The text of the saved copy when there is one, else that of the resource.
std::string getDataFromJson(std::string_view resourceName, std::string_view savedName);
/// The same, with the saved copy at this full path.
std::string getDataFromJsonAt(std::string_view resourceName, const std::string& savedFile);

/// A text that does not parse gives nothing, and a message box with the reader's messages.
Value parseDocument(std::string_view text);

/// Writes indented JSON to the writable folder. After a failure the old file stays and a warning has been logged.
bool saveDataToJson(const Value& document, std::string_view name);

void logData(const Value& document);

} // namespace doraven
