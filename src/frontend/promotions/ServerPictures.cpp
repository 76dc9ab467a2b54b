/*
 * Turns a link into a file name that is fit for the saves' folder, and lets only data that decodes
 * as an image count as a picture, both when saving and when looking.
 */
#include "frontend/promotions/ServerPictures.h"

#include "core/Text.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"

#include <algorithm>

namespace doraven {
namespace {

constexpr size_t kLongestName = 128;

bool isPlain(char letter)
{
    // No slash or backslash is among these, so a name cannot lead into another folder.
    return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           std::string_view("-_.@+%").find(letter) != std::string_view::npos;
}

} // namespace

std::string serverPictureName(std::string_view url)
{
    const std::string name = getPromoPngName(url);
    // Only the checks use the capitals: "tile.Png" passes as "TILE.PNG" but is returned as it
    // came.
    const std::string capitals = toupper(name);
    const bool namesAPicture = capitals.ends_with(".PNG") || capitals.ends_with(".JPG") || capitals.ends_with(".JPEG");
    const bool plain = name.size() <= kLongestName && !name.starts_with('.') && std::ranges::all_of(capitals, isPlain);
    return namesAPicture && plain ? name : std::string();
}

bool hasServerPicture(const std::string& path)
{
    return decodeImage(files::read(path).value_or("")).has_value();
}

bool saveServerPicture(const HttpResponse& response, const std::string& path)
{
    // The write comes last, so a refused body leaves an earlier file untouched.
    return response.succeeded && decodeImage(response.body) && files::write(path, response.body);
}

} // namespace doraven
