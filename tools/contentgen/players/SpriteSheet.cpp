#include "players/SpriteSheet.h"

#include "common/Canvas.h"
#include "common/Documents.h"
#include "common/Files.h"

#include <png.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace contentgen::players {
namespace {

constexpr int kGap = 2;
constexpr int kLongestSide = 4096;

/// Tallest first, which is the order in which they are shelved. Pictures that are alike compare equal.
struct PackingOrder {
    bool operator()(const Cutout* a, const Cutout* b) const
    {
        return std::tie(b->box.size.y, b->box.size.x, b->pixels) < std::tie(a->box.size.y, a->box.size.x, a->pixels);
    }
};

using Places = std::map<const Cutout*, glm::ivec2, PackingOrder>;

/// Lays the pictures in rows on a sheet that comes out about square, and returns its size.
glm::ivec2 shelve(Places& places)
{
    double area = 0;
    int widest = 0;
    for (const auto& [cutout, place] : places) {
        area += (cutout->box.size.x + kGap) * (cutout->box.size.y + kGap);
        widest = std::max(widest, cutout->box.size.x);
    }
    const int width = std::clamp(static_cast<int>(std::sqrt(area) * 1.05), widest + 2 * kGap, kLongestSide);
    glm::ivec2 next(kGap);
    int bottom = 2 * kGap;
    for (auto& [cutout, place] : places) {
        if (next.x + cutout->box.size.x + kGap > width)
            next = {kGap, bottom};
        place = next;
        next.x += cutout->box.size.x + kGap;
        bottom = std::max(bottom, next.y + cutout->box.size.y + kGap);
    }
    return {width, bottom};
}

/// Red, green, blue and alpha, with the alpha no longer multiplied in.
std::array<png_byte, 4> straightColour(uint32_t pixel)
{
    const uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        return static_cast<png_byte>(alpha == 0 ? 0 : ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<png_byte>(alpha)};
}

/// Figures are made of few colours that recur, which PNG's row filters would only scramble. Without them a sheet is a
/// fifth smaller, and the game decodes it in two thirds of the time.
void saveUnfiltered(const Canvas& sheet, const Path& file)
{
    std::string bytes;
    const auto append = [](png_structp png, png_bytep data, size_t count) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(data, data + count);
    };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, sheet.width(), sheet.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_NONE);
    png_write_info(png, info);

    std::vector<std::array<png_byte, 4>> row(sheet.width());
    for (int y = 0; y < sheet.height(); ++y) {
        std::transform(sheet.row(y), sheet.row(y) + sheet.width(), row.begin(), straightColour);
        png_write_row(png, row.front().data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    writeFile(file, bytes);
}

std::string describe(const SpriteFrame& frame, glm::ivec2 place)
{
    std::string text;
    for (const glm::ivec2 pair : {place, frame.cutout->box.size, frame.cutout->box.corner, frame.fullSize})
        text += (text.empty() ? "" : ",") + std::to_string(pair.x) + "," + std::to_string(pair.y);
    return text;
}

} // namespace

void writeSpriteSheet(const Path& stem, const std::vector<SpriteFrame>& frames)
{
    const Path picture = Path(stem).concat(".png");
    Places places;
    for (const SpriteFrame& frame : frames) {
        if (!frame.cutout->pixels.empty())
            places.emplace(frame.cutout, glm::ivec2());
    }
    const glm::ivec2 size = shelve(places);
    if (size.y > kLongestSide)
        throw ContentError(picture, "the frames do not fit on one sheet");

    Canvas sheet(size.x, size.y);
    for (const auto& [cutout, place] : places) {
        const int width = cutout->box.size.x;
        for (int y = 0; y < cutout->box.size.y; ++y)
            std::copy_n(cutout->pixels.begin() + y * width, width, sheet.row(place.y + y) + place.x);
    }
    saveUnfiltered(sheet, picture);

    Json::Value root;
    Json::Value& list = root["frames"] = Json::objectValue;
    for (const SpriteFrame& frame : frames)
        list[frame.name] = describe(frame, frame.cutout->pixels.empty() ? glm::ivec2() : places.at(frame.cutout));
    writePlist(Path(stem).concat(".plist"), root);
}

} // namespace contentgen::players
