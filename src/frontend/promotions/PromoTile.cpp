/*
 * Reads the XML list of promo tiles in two ways that share the same helpers. The strict pass
 * checks a download and has the needed pictures fetched, stopping at the first fault; the lenient
 * pass turns a file into sorted tiles without checking their contents. Both count the tags before
 * they let TinyXML parse, and both know a tile's fields by their place among its children. A
 * change to that order must therefore reach the enum, the checks and the loader together.
 */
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
enum Child : size_t { kPosition, kSmallPicture, kLargePicture, kLink, kStartDate, kEndDate };

// Positions in a download run from 1 to this; the loader does not apply the limit.
constexpr int kLastPosition = 9;
/// The parser recurses into every element, so this also bounds the stack that a hostile file can make it use.
constexpr ptrdiff_t kMostTags = 1000;
/// The parser may look this far past a cut-off character.
constexpr size_t kParserOverrun = 4;

/// Year, month and day as the digits of one number, so that the later date is the greater.
using Date = int;

// Turns "2024-03-07" into 20240307; the nine characters of "2024-03-7" give the same number.
std::optional<Date> parseDate(std::string_view text)
{
    // The lower bound also protects the calls below, since substr throws when its start lies past
    // the end of the text.
    if (text.size() < 9 || text.size() > 10)
        return std::nullopt;
    const int year = leadingInt(text.substr(0, 4));
    const int month = leadingInt(text.substr(5, 2));
    const int day = leadingInt(text.substr(8, 2));
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return (year * 100 + month) * 100 + day;
}

std::string textOf(const TiXmlElement& element)
{
    // GetText is null for an element that is empty or does not begin with text, and a std::string
    // must not be built from null.
    return element.GetText() ? element.GetText() : "";
}

/// Whether the child at this place holds the picture that the profile uses.
bool isPictureInUse(size_t child, bool wide)
{
    return child == (wide ? kLargePicture : kSmallPicture);
}

bool hasTooManyElements(const std::string& xml)
{
    // Closing tags count too, so an element written with one counts twice. The number of '<' is
    // never below the number of elements, which makes it a cheap upper bound before parsing.
    return std::ranges::count(xml, '<') > kMostTags;
}

bool parse(std::string xml, TiXmlDocument& document)
{
    // The text is taken by value because it is lengthened here. The document keeps its own copies
    // of names and texts, so the buffer may end with this function.
    document.Parse(xml.append(kParserOverrun, '\0').c_str());
    return !document.Error();
}

std::string validateTile(const TiXmlElement& promo, bool wide, const FetchPicture& fetch)
{
    const std::string invalid = "the promo in row " + std::to_string(promo.Row()) + " of Promo Tiles data is not valid";
    // Serves as the place of the current child and, after the loop, as the number of children.
    // Five children leave it at kEndDate, which passes without an end date; four leave it at 4,
    // which does not.
    size_t child = 0;
    for (const TiXmlElement* element = promo.FirstChildElement(); element;
         element = element->NextSiblingElement(), ++child) {
        const std::string text = textOf(*element);
        switch (child) {
        case kPosition:
            if (leadingInt(text) < 1 || leadingInt(text) > kLastPosition)
                return invalid;
            break;
        case kSmallPicture:
        case kLargePicture:
            // The link for the other picture size is neither tested nor fetched.
            if (isPictureInUse(child, wide)) {
                const std::string name = serverPictureName(text);
                if (name.empty())
                    return invalid;
                if (!fetch(text, name))
                    return "the promo image " + name + " could not be downloaded";
            }
            break;
        case kLink:
            if (text.empty())
                return invalid;
            break;
        case kStartDate:
        case kEndDate:
            // An end date may be left out, but an element that is there with an empty text is
            // refused.
            if (!parseDate(text))
                return invalid;
            break;
        default:
            return invalid;
        }
    }
    // Only the last child, the end date, may be left out.
    return child < kEndDate ? invalid : "";
}

} // namespace

bool PromoTile::runsOn(std::string_view date) const
{
    const std::optional<Date> start = parseDate(startDate);
    const std::optional<Date> end = parseDate(endDate);
    // Both dates must be present first, because an empty optional orders below every date and a
    // missing start would count as already begun. For the same reason an unreadable `date` makes
    // the comparison with the start false.
    return start && end && start <= parseDate(date) && parseDate(date) < end;
}

std::vector<PromoTile> loadPromoTiles(std::string xml, bool wide)
{
    std::vector<PromoTile> tiles;
    TiXmlDocument document;
    // The order matters: the tags are counted while `xml` still holds its text and before the
    // parser recurses into it.
    if (hasTooManyElements(xml) || !parse(std::move(xml), document) || !document.RootElement())
        return tiles;
    for (const TiXmlElement* promo = document.RootElement()->FirstChildElement("promo"); promo;
         promo = promo->NextSiblingElement("promo")) {
        PromoTile& tile = tiles.emplace_back();
        size_t child = 0;
        for (const TiXmlElement* element = promo->FirstChildElement(); element;
             element = element->NextSiblingElement(), ++child) {
            // Children past the sixth are ignored, and fields whose child is absent keep their
            // defaults.
            const std::string text = textOf(*element);
            if (child == kPosition)
                tile.position = leadingInt(text);
            else if (isPictureInUse(child, wide))
                tile.image = serverPictureName(text);
            else if (child == kLink)
                tile.url = text;
            else if (child == kStartDate)
                tile.startDate = text;
            else if (child == kEndDate)
                tile.endDate = text;
        }
        logInfo("valid promo tiles are : %zu", tiles.size());
    }
    // Tiles with equal positions keep the file's order, and one without children stays at position
    // 0, ahead of the positive ones.
    std::ranges::stable_sort(tiles, {}, &PromoTile::position);
    return tiles;
}

std::string validatePromoTiles(std::string xml, bool wide, const FetchPicture& fetch)
{
    if (hasTooManyElements(xml))
        return "too many elements in Promo Tiles data";
    TiXmlDocument document;
    if (!parse(std::move(xml), document)) {
        const std::string message = "xml parsing error";
        logInfo("%s", message.c_str());
        logInfo("TiXmlerror: %s", document.ErrorDesc());
        logInfo("Error: true, code %d, row %d, col %d", document.ErrorId(), document.ErrorRow(), document.ErrorCol());
        return message;
    }
    const TiXmlElement* root = document.RootElement();
    // Only this pass asks for the root's name; the loader takes whatever root it finds.
    if (!root || std::string_view(root->Value()) != "promos") {
        const std::string message = "root node of new Promo Tiles data is not \"promos\"";
        logInfo("%s", message.c_str());
        return message;
    }
    // Elements with other names are passed over, so a root without a single promo is valid and
    // leads to an empty list.
    for (const TiXmlElement* promo = root->FirstChildElement("promo"); promo;
         promo = promo->NextSiblingElement("promo")) {
        if (std::string fault = validateTile(*promo, wide, fetch); !fault.empty())
            return fault;
    }
    return {};
}

} // namespace doraven
