#include "frontend/promotions/PromoTile.h"
#include "frontend/promotions/ServerPictures.h"

#include <gtest/gtest.h>

namespace doraven::test {
namespace {

std::string promo(const std::vector<std::string>& children)
{
    std::string xml = "<promo>";
    for (const std::string& text : children)
        xml += "<any>" + text + "</any>";
    return xml + "</promo>";
}

PromoFile parse(const std::string& promos, bool wide = true)
{
    return PromoFile::parse("<promos>" + promos + "</promos>", wide);
}

TEST(PromoFiles, GiveTheirTilesByPositionWithThePictureOfTheProfile)
{
    const std::string promos = promo({"3", "http://a/late.png", "broken", "link", "2026-01-01", "2026-02-01"}) +
                               promo({"1", "http://a/early.jpg", "", "link", "2026-1--5"});
    const PromoFile file = parse(promos, false);
    ASSERT_EQ(file.tiles.size(), 2);
    EXPECT_EQ(file.tiles[0].image, "early.jpg");
    EXPECT_EQ(file.tiles[1].image, "late.png");
    EXPECT_NE(parse(promos, true).fault, "");
    EXPECT_EQ(parse("").fault, "");
}

TEST(PromoFiles, AreRefusedWholeForOneBadTile)
{
    const std::vector<std::string> good = {"1", "a.png", "b.png", "link", "2026-01-01", "2026-02-01"};
    const std::pair<size_t, const char*> faults[] = {
        {0, "0"},          {0, "10"},         {2, "http://a/.."}, {3, ""}, {4, "2026-13-01"},
        {4, "2026-01-32"}, {4, "year-01-01"}, {5, "2026-02"},     {5, ""}, {6, "a seventh child"},
    };
    for (const auto& [child, text] : faults) {
        std::vector<std::string> bad = good;
        bad.resize(std::max(bad.size(), child + 1));
        bad[child] = text;
        const PromoFile file = parse(promo(good) + promo(bad));
        EXPECT_NE(file.fault, "") << text;
        EXPECT_TRUE(file.tiles.empty());
    }
    EXPECT_NE(parse(promo({"1", "a.png", "b.png", "link"})).fault, "");
    EXPECT_NE(PromoFile::parse("<tiles/>", true).fault, "");
}

TEST(PromoTiles, RunFromTheirStartUpToTheDayBeforeTheirEnd)
{
    PromoTile tile;
    tile.startDate = "2026-12-30";
    tile.endDate = "2027-01-02";
    EXPECT_FALSE(tile.runsOn("2026-12-29"));
    EXPECT_TRUE(tile.runsOn("2026-12-30"));
    EXPECT_TRUE(tile.runsOn("2027-01-01"));
    EXPECT_FALSE(tile.runsOn("2027-01-02"));
    tile.endDate = "";
    EXPECT_FALSE(tile.runsOn("2026-12-31"));
}

TEST(ServerPictures, HaveOnlyPlainPictureNames)
{
    EXPECT_EQ(serverPictureName("https://host/a/../Tile_1@2x.JPEG"), "Tile_1@2x.JPEG");
    for (const char* url : {"", "http://host/..", "http://host/SkillMode.json", "http://host/.png",
                            "http://host/..\\up.png", "http://host/a.png?b", "http://host/line\nfeed.png"})
        EXPECT_EQ(serverPictureName(url), "") << url;
}

} // namespace
} // namespace doraven::test
