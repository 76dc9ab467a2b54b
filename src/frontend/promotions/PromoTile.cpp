#include "frontend/promotions/PromoTile.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "frontend/promotions/ServerPictures.h"

#include <tinyxml.h>

#include <algorithm>
#include <optional>

namespace doraven {
namespace {

/// The children of a "promo" element are known by their order, not by their names.
enum Child : size_t { kPosition, kSmallPicture, kLargePicture, kLink, kStartDate, kEndDate, kChildCount };

constexpr int kLastPosition = 9;
/// The parser recurses into every element, so this also bounds the stack that a hostile file can make it use.
constexpr ptrdiff_t kMostTags = 1000;
/// The parser may look this far past a cut-off character.
constexpr size_t kParserOverrun = 4;

/// Year, month and day as the digits of one number, so that the later date is the greater.
using Date = int;

std::optional<Date> parseDate(std::string_view text)
{
    if (text.size() < 9 || text.size() > 10)
        return std::nullopt;
    const int year = leadingInt(text.substr(0, 4));
    const int month = leadingInt(text.substr(5, 2));
    const int day = leadingInt(text.substr(8, 2));
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return (year * 100 + month) * 100 + day;
}

std::optional<PromoTile> parseTile(const TiXmlElement& promo, bool wide)
{
    std::vector<std::string> texts;
    for (const TiXmlElement* child = promo.FirstChildElement(); child; child = child->NextSiblingElement())
        texts.emplace_back(child->GetText() ? child->GetText() : "");
    // Only the last child, the end date, may be left out.
    const bool hasEndDate = texts.size() == kChildCount;
    if (!hasEndDate && texts.size() != kEndDate)
        return std::nullopt;
    texts.resize(kChildCount);

    const std::string& picture = texts[wide ? kLargePicture : kSmallPicture];
    PromoTile tile{leadingInt(texts[kPosition]),
                   picture,
                   serverPictureName(picture),
                   texts[kLink],
                   texts[kStartDate],
                   texts[kEndDate]};
    if (tile.position < 1 || tile.position > kLastPosition || tile.image.empty() || tile.url.empty() ||
        !parseDate(tile.startDate) || (hasEndDate && !parseDate(tile.endDate)))
        return std::nullopt;
    return tile;
}

} // namespace

bool PromoTile::runsOn(std::string_view date) const
{
    const std::optional<Date> start = parseDate(startDate);
    const std::optional<Date> end = parseDate(endDate);
    return start && end && start <= parseDate(date) && parseDate(date) < end;
}

PromoFile PromoFile::parse(std::string xml, bool wide)
{
    if (std::ranges::count(xml, '<') > kMostTags)
        return {{}, "too many elements in Promo Tiles data"};
    TiXmlDocument document;
    document.Parse(xml.append(kParserOverrun, '\0').c_str());
    if (document.Error()) {
        logInfo("TiXmlerror: %s", document.ErrorDesc());
        logInfo("Error: true, code %d, row %d, col %d", document.ErrorId(), document.ErrorRow(), document.ErrorCol());
        return {{}, "xml parsing error"};
    }
    const TiXmlElement* root = document.RootElement();
    if (!root || std::string_view(root->Value()) != "promos")
        return {{}, "root node of new Promo Tiles data is not \"promos\""};

    PromoFile file;
    for (const TiXmlElement* promo = root->FirstChildElement("promo"); promo;
         promo = promo->NextSiblingElement("promo")) {
        std::optional<PromoTile> tile = parseTile(*promo, wide);
        if (!tile)
            return {{}, "the promo in row " + std::to_string(promo->Row()) + " of Promo Tiles data is not valid"};
        file.tiles.push_back(std::move(*tile));
    }
    std::ranges::stable_sort(file.tiles, {}, &PromoTile::position);
    return file;
}

} // namespace doraven
