/*
 * Reads one named entry of players/outfits.json into an Outfit, with a fallback for each key that
 * the entry may leave out. choice turns words into enumeration values by their position in a list.
 */
#include "players/Outfit.h"

#include "common/Source.h"

#include <algorithm>

namespace contentgen::players {
namespace {

/// `names` follow the order of the enumeration, whose first value is the default.
template <typename Choice>
Choice choice(const Source& source, const std::string& key, std::initializer_list<std::string_view> names)
{
    if (!source.has(key))
        return Choice();
    // The index becomes the enumeration value, so reordering either the names or the enumeration
    // alone would silently change what a word means.
    const auto name = std::ranges::find(names, source[key].text());
    if (name == names.end())
        source[key].fail("is not one of the choices");
    return static_cast<Choice>(name - names.begin());
}

} // namespace

Outfit Outfit::load(const Path& content, const std::string& name, const Kit& kit)
{
    const Source source = Source::load(content / "players/outfits.json")[name];
    // Missing keys take the fallbacks given here rather than the initialisers in the struct, so
    // the two should be changed together. `distant` is not read and stays false until the caller
    // sets it.
    return {
        .kit = source.has("kit") ? kit.with(source["kit"]) : kit,
        .headwear = choice<Headwear>(source, "headwear", {"none", "helmet", "cap", "sunHat"}),
        .hair = choice<HairStyle>(source, "hair", {"short", "quiff", "curls", "long"}),
        .whiskers = choice<Whiskers>(source, "whiskers", {"none", "moustache", "beard"}),
        .batting = source.flag("batting", false),
        .longSleeves = source.flag("longSleeves", false),
        .numbered = source.flag("numbered", true),
        .sunglasses = source.flag("sunglasses", false),
        .whistle = source.flag("whistle", false),
        .ballHead = source.flag("ballHead", false),
        .headSize = source.number("headSize", 1),
        .paunch = source.number("paunch", 0),
        .bulk = source.number("bulk", 0),
    };
}

} // namespace contentgen::players
