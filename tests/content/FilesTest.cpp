/*
 * Checks that files which the game loads by name are among the built resources. One test forms
 * picture names in the way the game does, from slots, runs and data files, and looks for each in
 * both picture sets. The other goes through a list of data files, fonts and sounds, together with
 * the documents that the tournament formats name.
 */
#include "content/BuiltContent.h"
#include "core/Sounds.h"
#include "core/TeamFile.h"
#include "core/Text.h"
#include "core/tournament/TournamentFormat.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

#include <gtest/gtest.h>

namespace doraven::test {
namespace {

/// The pictures whose names the game forms from a number or a data file, which no search of the sources finds.
std::vector<std::string> picturesNamedByPattern()
{
    const Resolution r(Metrics(Profile::k480x320, 0));
    std::vector<std::string> names;
    for (int slot = 1; slot <= 5; ++slot) {
        names.push_back(FormattedString("bat_%d.png", slot));
        names.push_back(FormattedString("bat_sel_%d.png", slot));
        // The intro pictures count from 0 while the bats count from 1, so slot 1 goes with
        // "bat_0_bowler_intro.png".
        names.push_back(FormattedString("BowlerIntro/bat_%d_bowler_intro.png", slot - 1));
    }
    // The number of bowlers comes from the data, so a bowler added there needs a tile in both sets
    // without a change here.
    for (size_t bowler = 0; bowler < codes()["AcadmeyBowlers"].size(); ++bowler)
        names.push_back(
            FormattedString("%s%i%s", r.BOWLER_TILE_PREFIX, static_cast<int>(bowler), r.BOWLER_TITLE_SUFFIX));
    for (const int runs : {-1, 2, 3, 4, 6})
        names.push_back(FormattedString("iphone_shotScore_%i%s", runs, r.IMAGE_TYPE));
    const Value cards = builtPropertyList("PGUpsellData.plist");
    for (const auto& [key, card] : cards.entries())
        names.push_back("Upsell/" + card["image"].text());
    return names;
}

TEST(BuiltFiles, EveryPictureOfAFamilyIsInBothSets)
{
    const std::vector<std::string> names = picturesNamedByPattern();
    // The fixed loops give 15 + 5 = 20 names, so at least 21 must come from the bowlers and the
    // upsell cards. Data that loads empty therefore fails here instead of shortening the list
    // unnoticed.
    EXPECT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        for (const char* set : kPictureSets)
            EXPECT_TRUE(isBuilt(std::string(set) + '/' + name)) << set << '/' << name;
    }
}

TEST(BuiltFiles, EveryDataFileSoundAndFontThatTheGameLoadsIsBuilt)
{
    std::vector<std::string> names = {
        "codes.plist",        "GameData.plist",    "BodyPartsData.plist",   "BatData.plist",
        "PGUpsellData.plist", kCountriesFile,      kIplTeamsFile,           kDodTeamsFile,
        "SkillMode.json",     "BowlerIntros.json", "MoreGames.json",        "promoTiles.xml",
        Metrics::FONT_TTF,    kHandwritingFont,    "iphone/whiteworld.fnt", "iphonehd/whiteworld.fnt",
        sound::kAmbience,     sound::kAppeal,      sound::kBigHit,          sound::kCheer,
        sound::kCheerMusic,   sound::kClick,       sound::kDominated,       sound::kFlamingBall,
        sound::kHitPitch,     sound::kQuack,       sound::kStumps,          sound::kTextMessage,
        sound::kThickEdge,    sound::kWhoosh};
    for (const TournamentFormat* format : {&kWorldCupFormat, &kIplFormat, &kDodFormat}) {
        // The formats hold their document names without the extension.
        names.push_back(std::string(format->teamsDocument) + ".json");
        names.push_back(std::string(format->matchesDocument) + ".json");
    }
    for (const std::string& name : names)
        EXPECT_TRUE(isBuilt(name)) << name;
}

} // namespace
} // namespace doraven::test
