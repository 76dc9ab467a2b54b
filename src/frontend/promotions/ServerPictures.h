#pragma once

#include "engine/net/HttpTransfer.h"

#include <string>
#include <string_view>

/// Pictures from the content server. The server chooses their names, and they lie in the same folder as the saves,
/// so it is trusted with nothing but plain picture names. Any thread may use these.
namespace doraven {

/// The last piece of the link, or an empty text unless that is a plain name ending in .png, .jpg or .jpeg.
std::string serverPictureName(std::string_view url);

/// Saves the body, if it arrived whole and is a picture that the game can show.
bool saveServerPicture(const HttpResponse& response, const std::string& path);

/// A saved picture that has been damaged since does not count, so that it is fetched again.
bool hasServerPicture(const std::string& path);

} // namespace doraven
