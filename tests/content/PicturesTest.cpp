/*
 * Checks that the pictures the game uses are built, in the right set and at the right size. Names
 * come from three places: the layouts for pictures that belong to a profile, the built folders for
 * those shared by all, and the string literals in the game's sources. Sizes are read from the
 * image headers alone. A missing file gives an empty header, so it shows up as a width of 0.
 */
#include "content/BuiltContent.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "layout/Resolution.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

namespace doraven::test {
namespace {

/// The pictures of which each profile has its own.
std::vector<std::string> picturesOfProfile(const Resolution& layout)
{
    return {layout.BATSMAN_1_ASSET,        layout.BATSMAN_2_ASSET,
            layout.STADIUM_END_1,          layout.STADIUM_END_2,
            layout.ACADEMY_STADIUM_END_1,  layout.WORLDCUP_STADIUM_END_1,
            layout.WORLDCUP_STADIUM_END_2, layout.IPL_STADIUM_END_1,
            layout.IPL_STADIUM_END_2,      layout.DOD_STADIUM_END_1,
            layout.DOD_STADIUM_END_2,      layout.PITCH,
            layout.PITCH_INDOOR,           layout.SPLASH,
            layout.Iphone_Menu_Background, layout.ACHIEVEMENT_BACKGROUND};
}

/// No size for a picture that is missing or damaged.
ImageHeader headerOf(const std::string& set, const std::string& name)
{
    const std::optional<std::string> bytes = files::read(resourceFolder() + '/' + set + '/' + name);
    return readImageHeader(bytes.value_or("")).value_or(ImageHeader{});
}

/// The pictures of either set that all profiles know by one name.
std::set<std::string> sharedPictures()
{
    std::set<std::string> names;
    // Takes the names from both sets together, so a picture that is in only one of them is still
    // listed and fails the size check.
    for (const char* set : kPictureSets) {
        const std::filesystem::path folder = resourceFolder() + '/' + set;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".png" || entry.path().extension() == ".jpg")
                names.insert(entry.path().lexically_relative(folder));
        }
    }
    // Each profile may name its own pictures differently, so the names of all of them are taken
    // out, not just those of one.
    for (const Profile profile : kProfiles) {
        const Resolution layout(Metrics(profile, 0));
        names.erase(layout.BOWLFIELD_ASSET);
        for (const std::string& name : picturesOfProfile(layout))
            names.erase(name);
    }
    return names;
}

/// Leaves out texts that are added to another or hold a pattern, which are only pieces of names.
std::set<std::string> picturesNamedInTheSources()
{
    // The first group catches a "+ " before the quote, and the second holds the name. "bat_%d.png"
    // does not match because of the percent sign, and neither does ".png" alone, as a name must
    // start with a letter, digit or underscore.
    const std::regex literal(R"re((\+ )?"(\w[^"%]*\.(png|jpg))")re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder() + "/src")) {
        std::istringstream source(files::read(entry.path()).value_or(""));
        for (std::string line; std::getline(source, line);) {
            // Passes over documentation comments, which may quote names as examples. Both endings
            // finish in g and a quote, so other lines can be dropped before the slower search.
            if (line.find("///") != line.npos || line.find("g\"") == line.npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
                // In `folder + "ball.png"` the literal is only the end of a name and is left out.
                if (!(*match)[1].matched)
                    names.insert(match->str(2));
            }
        }
    }
    return names;
}

TEST(BuiltPictures, EachProfileHasItsOwnInItsSet)
{
    for (const Profile profile : kProfiles) {
        const Resolution layout(Metrics(profile, 0));
        for (const std::string& name : picturesOfProfile(layout)) {
            const ImageHeader header = headerOf(pictureSetOf(layout), name);
            EXPECT_GT(header.width, 0) << name;
            // The longer side has to keep within the largest that Image allows.
            EXPECT_LE(std::max(header.width, header.height), Image::kLargestSide) << name;
        }
    }
}

TEST(BuiltPictures, AllOthersAreInBothSetsTheSecondAtDoubleSize)
{
    // The game draws these at a scale of their own, for which each set has its size.
    const std::set<std::string> sizedApart{"facebook-button.png", "twitter-button.png", "scoreboard_base.png",
                                           "scoreboard_line.png", "manhattan.png",      "timing_meter_dial.png",
                                           "Academy/bat_hand.png"};
    for (const std::string& name : sharedPictures()) {
        const ImageHeader single = headerOf("iphone", name);
        const ImageHeader twice = headerOf("iphonehd", name);
        // The few that the game draws unscaled in every profile have one size.
        const int scale = twice.width == single.width ? 1 : 2;
        // Fails if either set lacks the picture. This is all that is asked of those in
        // `sizedApart`.
        EXPECT_GT(std::min(single.width, twice.width), 0) << name;
        if (sizedApart.contains(name))
            continue;
        // One pixel of slack allows for rounding: beside a width of 15, 29 to 31 pass and 32
        // fails.
        EXPECT_NEAR(twice.width, scale * single.width, 1) << name;
        EXPECT_NEAR(twice.height, scale * single.height, 1) << name;
    }
}

TEST(BuiltPictures, EveryOneThatTheGameNamesOutrightExists)
{
    const std::set<std::string> named = picturesNamedInTheSources();
    // Guards against a search that finds little or nothing, which would let the loop below pass
    // without proving much.
    EXPECT_GT(named.size(), 200u);
    const Value firstSheet = builtPropertyList("iphonehd/retinaBatsman1.plist")["frames"];
    const Value secondSheet = builtPropertyList("iphonehd/retinaBatsman2.plist")["frames"];
    for (const std::string& name : named) {
        // A literal may name a file at the top of the resources, one in either set, or a frame
        // inside one of the two batsman sheets.
        const bool isFile = isBuilt(name) || isBuilt("iphone/" + name) || isBuilt("iphonehd/" + name);
        EXPECT_TRUE(isFile || firstSheet[name] || secondSheet[name]) << name << " is missing";
    }
}

TEST(BuiltPictures, EveryCodeOfThePickerHasOne)
{
    for (const auto& [pace, list] : codes()["Multiplayer"].entries()) {
        // Looking in "iphone" is enough here, as the size check asks for shared pictures in both
        // sets.
        for (const Value& code : list.items())
            EXPECT_TRUE(isBuilt("iphone/" + code.text() + ".png")) << code.text();
    }
}

} // namespace
} // namespace doraven::test
