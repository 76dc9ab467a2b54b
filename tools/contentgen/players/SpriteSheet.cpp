#include "players/SpriteSheet.h"

#include "common/Canvas.h"
#include "common/Documents.h"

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
    sheet.save(picture);

    Json::Value root;
    Json::Value& list = root["frames"] = Json::objectValue;
    for (const SpriteFrame& frame : frames)
        list[frame.name] = describe(frame, frame.cutout->pixels.empty() ? glm::ivec2() : places.at(frame.cutout));
    writePlist(Path(stem).concat(".plist"), root);
}

} // namespace contentgen::players
