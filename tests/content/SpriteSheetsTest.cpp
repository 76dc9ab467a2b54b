/*
 * Compares the frames that the match needs with those that the built sheets hold.
 * framesOfTheMatch() gathers names from the stills, the strokes and the other animations,
 * expanding each rig's frame into one name per body part. The last test then strikes out what the
 * sheets of a profile contain and expects nothing to remain.
 */
#include "content/BuiltContent.h"
#include "layout/Resolution.h"

#include <gtest/gtest.h>

#include <set>

namespace doraven::test {
namespace {

/// The name of every frame that an animation plays or that the match shows as a still.
std::set<std::string> framesOfTheMatch()
{
    const Value rigs = builtPropertyList("BodyPartsData.plist");
    std::set<std::string> names = {"umpire_0001.png",     "Bat-Nonstriker.png",   "Skin-Nonstriker.png",
                                   "Cap-Nonstriker.png",  "Shirt-Nonstriker.png", "Sleeves-Nonstricker.png",
                                   "Pants-Nonstriker.png"};
    // A rig's frame is spread over one picture per part, named by prefix and frame, as in "bat"
    // followed by "Batsman_0023.png".
    const auto addParts = [&](const char* rig, const std::string& frame) {
        for (const Value& part : rigs[rig].items())
            names.insert(part["prefix"].text() + frame);
    };

    addParts("BatsmanData", frameName("Batsman_", 1));
    addParts("BatsmanData", frameName("Batsman_", 23));
    addParts("BowlerData", frameName("Bowler_", 1));
    addParts("FielderData", frameName("fielder_", 1));
    addParts("FielderData", frameName("fielder_", 100));
    for (const auto& [name, animation] : gameData()["BatAnimations"].entries()) {
        // Entry 0 of the list is not a played frame.
        for (size_t entry = 1; entry < animation["Frames"].size(); ++entry)
            addParts("BatsmanData", animation["Frames"][entry].text());
    }
    for (const auto& [name, animation] : gameData()["OtherAnimations"].entries()) {
        for (int played = 1; played <= animation["frameCount"].toInt(); ++played) {
            const std::string frame = playedFrame(name, played);
            // These three are whole pictures without parts. For the others, "owl" finds both
            // "bowl" and "appealBowler", whatever the case of the b, and the rest belong to the
            // fielder.
            if (name == "Four" || name == "Six" || name == "Out")
                names.insert(frame);
            else
                addParts(name.find("owl") != name.npos ? "BowlerData" : "FielderData", frame);
        }
    }
    return names;
}

TEST(BuiltAnimations, IncludeAllThatTheMatchPlaysByName)
{
    for (const char* name : {"tap", "fifty"})
        EXPECT_GE(gameData()["BatAnimations"][name]["Frames"].size(), 3u) << name;
    for (const char* name : {"bowl", "bowl1", "bowl2", "appealBowler", "bowlerCelebration1", "bowlerCelebration2",
                             "appealFielder", "fielderCelebration", "Four", "Six", "Out"})
        EXPECT_GE(gameData()["OtherAnimations"][name]["frameCount"].toInt(), 2) << name;

    const Value& dive = gameData()["OtherAnimations"]["dive"];
    // The last frame of the dive must be number 100, which is also required above as a still: a
    // start of 81 with 20 frames gives 100.
    EXPECT_EQ(dive["startIndex"].toInt() + dive["frameCount"].toInt() - 1, 100);
}

TEST(BuiltAnimations, EveryFrameIsInASheetThatItsProfileLoads)
{
    const std::set<std::string> wanted = framesOfTheMatch();
    // A nearly empty set would make the comparison below pass without proving much.
    EXPECT_GT(wanted.size(), 1000u);
    for (const Profile profile : {Profile::k480x320, Profile::k1024x600}) {
        const Resolution layout(Metrics(profile, 0));
        std::vector lists = {layout.BATSMAN_1_DATA, layout.BATSMAN_2_DATA};
        if (layout.isSmallest())
            lists.push_back(layout.BOWLFIELD_DATA);

        // One set is reduced by all the lists, because a frame may be in any sheet that the
        // profile loads. Comparing sets also prints the names that remain.
        std::set<std::string> missing = wanted;
        for (const char* list : lists) {
            const Value sheet = builtPropertyList(pictureSetOf(layout) + '/' + list);
            for (const auto& [name, box] : sheet["frames"].entries())
                missing.erase(name);
        }
        EXPECT_EQ(missing, std::set<std::string>()) << pictureSetOf(layout);
    }
}

} // namespace
} // namespace doraven::test
