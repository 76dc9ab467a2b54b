/*
 * Checks how promo tiles are read from XML, when a tile runs and which picture names are accepted.
 * Loading is lenient and sorts by position, while validation walks the promos in file order,
 * fetches each picture through a callback and stops at the first fault. The small builders below
 * assemble the XML, so a test can bend one child of a good promo and leave the rest alone.
 */
#include "frontend/promotions/PromoTile.h"
#include "frontend/promotions/ServerPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace doraven::test {
namespace {

// Every child gets the same tag, so the tests pass only if children are told apart by their place.
// The text goes in unescaped and must not hold XML's own characters.
std::string promo(const std::vector<std::string>& children)
{
    std::string xml = "<promo>";
    for (const std::string& text : children)
        xml += "<any>" + text + "</any>";
    return xml + "</promo>";
}

std::string promos(const std::string& children)
{
    return "<promos>" + children + "</promos>";
}

// In order: position, picture of the narrow profile, picture of the wide one, link, start date,
// end date. The tests replace entries by index, so the order matters.
const std::vector<std::string> kGood = {"1", "http://a/a.png", "http://a/a@2x.png", "link", "2026-01-01", "2026-02-01"};

/// Validates the file, and answers its fault with the names of the pictures fetched, in order.
std::pair<std::string, std::vector<std::string>> validate(const std::string& xml, bool wide = true,
                                                          const std::string& failingPicture = "")
{
    std::vector<std::string> fetched;
    // Stands in for the download. The name is recorded before the result is given, so a picture
    // that fails is in the list too.
    const std::string fault = validatePromoTiles(xml, wide, [&](const std::string& link, const std::string& name) {
        EXPECT_TRUE(link.ends_with('/' + name));
        fetched.push_back(name);
        return name != failingPicture;
    });
    return {fault, fetched};
}

TEST(PromoFiles, LoadTheirTilesAsTheyStandByPositionWithThePictureOfTheProfile)
{
    // Nothing is tested: an empty picture, a position out of range, a missing child or an eighth one drops no tile.
    const std::string xml =
        promos(promo({"3", "http://a/late.png", "broken", "link", "2026-01-01", "2026-02-01", "x"}) +
               promo({"12", "", "http://a/wide.jpg"}) + promo({"1", "http://a/early.jpg"}) +
               promo({"3", "http://a/later.png"}));
    const std::vector<PromoTile> narrow = loadPromoTiles(xml, false);
    ASSERT_EQ(narrow.size(), 4);
    // The two tiles at position 3 keep their order in the file, so the sort has to be stable.
    const std::pair<int, const char*> expected[] = {{1, "early.jpg"}, {3, "late.png"}, {3, "later.png"}, {12, ""}};
    for (size_t index = 0; index < narrow.size(); ++index) {
        EXPECT_EQ(narrow[index].position, expected[index].first);
        EXPECT_EQ(narrow[index].image, expected[index].second);
    }
    EXPECT_EQ(narrow[1].endDate, "2026-02-01");
    EXPECT_EQ(narrow[0].url, "");

    const std::vector<PromoTile> wide = loadPromoTiles(xml, true);
    ASSERT_EQ(wide.size(), 4);
    // The first promo's wide picture is "broken", which gives no picture name, yet its tile stays.
    EXPECT_EQ(wide[1].image, "");
    EXPECT_EQ(wide[3].image, "wide.jpg");

    // The last of these holds a complete, good promo before the stray closing tag, and still no
    // tile may come out of it.
    for (const std::string& broken : {std::string(), std::string("<promos><promo>"), promos(promo(kGood) + "</wrong>")})
        EXPECT_TRUE(loadPromoTiles(broken, true).empty()) << broken;
}

TEST(PromoFiles, AreValidatedInTheirOrderFetchingEachPictureAsItComesUpToTheFirstFault)
{
    std::vector<std::string> late = kGood;
    late[0] = "3";
    late[2] = "http://a/late@2x.png";
    // Position 3 stands before position 1 in the file and is fetched first: validation does not
    // sort.
    EXPECT_EQ(validate(promos(promo(late) + promo(kGood))),
              std::pair(std::string(), std::vector<std::string>{"late@2x.png", "a@2x.png"}));
    // Only the picture of the profile is tested and fetched.
    late[2] = "broken";
    EXPECT_EQ(validate(promos(promo(late)), false), std::pair(std::string(), std::vector<std::string>{"a.png"}));
    EXPECT_EQ(validate(promos("")).first, "");

    // Each with whether the bad tile's picture comes before its fault, and is fetched.
    const std::tuple<size_t, const char*, bool> faults[] = {
        {0, "0", false},      {0, "10", false},        {2, "http://a/..", false},    {2, "", false},
        {3, "", true},        {4, "2026-13-01", true}, {4, "2026-01-32", true},      {4, "year-01-01", true},
        {5, "2026-02", true}, {5, "", true},           {6, "a seventh child", true},
    };
    // A good promo after the bad one. Its picture must not appear among those fetched, which
    // proves that validation stops at the fault.
    std::vector<std::string> last = kGood;
    last[2] = "http://a/last.png";
    for (const auto& [child, text, fetchesItsPicture] : faults) {
        SCOPED_TRACE(text);
        std::vector<std::string> bad = kGood;
        // Grows the row only for child 6, from six children to seven; for the others the size
        // stays at six.
        bad.resize(std::max(bad.size(), child + 1));
        bad[child] = text;
        // The bad row gets a picture name of its own, so that its fetch can be told from that of
        // the good row before it. When the picture is the fault, the bad text takes its place.
        bad[2] = child == 2 ? text : "http://a/bad.png";
        const auto [fault, fetched] = validate(promos(promo(kGood) + promo(bad) + promo(last)));
        EXPECT_EQ(fault, "the promo in row 1 of Promo Tiles data is not valid");
        std::vector<std::string> expected = {"a@2x.png"};
        if (fetchesItsPicture)
            expected.emplace_back("bad.png");
        EXPECT_EQ(fetched, expected);
    }
    // With four children the dates are missing, which is found only after the picture has been
    // fetched. The narrow picture "a.png" has no address, but the wide profile does not look at
    // it.
    EXPECT_EQ(validate(promos(promo({"1", "a.png", "http://a/b.png", "link"}))),
              std::pair(std::string("the promo in row 1 of Promo Tiles data is not valid"),
                        std::vector<std::string>{"b.png"}));
    EXPECT_EQ(validate(promos(promo(kGood) + promo(last)), true, "a@2x.png"),
              std::pair(std::string("the promo image a@2x.png could not be downloaded"),
                        std::vector<std::string>{"a@2x.png"}));
    EXPECT_EQ(validate("<tiles/>").first, "root node of new Promo Tiles data is not \"promos\"");
    EXPECT_EQ(validate("<promos>").first, "xml parsing error");
}

TEST(PromoTiles, RunFromTheirStartUpToTheDayBeforeTheirEnd)
{
    PromoTile tile;
    tile.startDate = "2026-12-30";
    tile.endDate = "2027-01-02";
    EXPECT_FALSE(tile.runsOn("2026-12-29"));
    EXPECT_TRUE(tile.runsOn("2026-12-30"));
    // Month and day are smaller than those of the start, so the year has to count in the
    // comparison.
    EXPECT_TRUE(tile.runsOn("2027-01-01"));
    EXPECT_FALSE(tile.runsOn("2027-01-02"));
    tile.endDate = "";
    EXPECT_FALSE(tile.runsOn("2026-12-31"));
}

TEST(ServerPictures, HaveOnlyPlainPictureNames)
{
    // Just the part after the last slash is judged, so the ".." further up does no harm, and the
    // extension may be in capitals.
    EXPECT_EQ(serverPictureName("https://host/a/../Tile_1@2x.JPEG"), "Tile_1@2x.JPEG");
    for (const char* url : {"", "http://host/..", "http://host/SkillMode.json", "http://host/.png",
                            "http://host/..\\up.png", "http://host/a.png?b", "http://host/line\nfeed.png"})
        EXPECT_EQ(serverPictureName(url), "") << url;
}

} // namespace
} // namespace doraven::test
