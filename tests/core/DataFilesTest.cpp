/*
 * Checks what a started game has built from its shipped data files, and how animations are put
 * together from frame names. The path and bowling cases look at tables already held by the shared
 * GameState, the first of them against a second, direct reading of the property list. The
 * animation cases make small inputs of their own: frames go into the shared sprite frame cache
 * first, because the builders find them there by name, and the result is compared as a list of
 * names.
 */
#include "core/AnimationHelper.h"
#include "core/GameState.h"
#include "engine/data/Json.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Files.h"
#include "engine/scene/Sprite.h"
#include "support/LoadedGame.h"

#include <gmock/gmock.h>

namespace doraven {
namespace {

using testing::ElementsAre;

class DataFiles : public test::LoadedGame {
protected:
    static GameState& state() { return GameState::sharedGameState(); }

    /// Puts frames of these names into the cache.
    void addFrames(const std::vector<std::string>& names)
    {
        // The list is put together as raw text, so a frame name must not hold characters that mean
        // something in XML.
        std::string list = "<plist><dict><key>frames</key><dict>";
        for (const std::string& name : names)
            list += "<key>" + name + "</key><string>0,0,1,1,0,0,1,1</string>";
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(files::write(home / "sheet.plist", list + "</dict></dict></plist>"));
        SpriteFrameCache::sharedSpriteFrameCache().addSpriteFrames(home / "sheet.plist", "six_trail.png");
    }

    static std::vector<std::string> frameNames(const AnimationPtr& animation)
    {
        std::vector<std::string> names;
        for (const SpriteFramePtr& frame : animation->frames)
            names.push_back(frame->name);
        return names;
    }

    // Counting from 9 makes two frames cross from one digit to two: a count of 2 gives p0009.png
    // and p0010.png, which shows the padding to four digits.
    static Value numbered(int count)
    {
        return Value::dictionary({{"prefix", "p"}, {"type", "png"}, {"startIndex", 9}, {"frameCount", count}});
    }
};

TEST_F(DataFiles, EveryPathSaysWhatItsFileEntrySays)
{
    const Value paths = loadPropertyList("GameData.plist")["BallAnimations"];
    ASSERT_EQ(state().ballAnimations.size(), paths.size());

    const std::map<std::string, Dismissal> dismissals{
        {"bowled", Dismissal::bowled}, {"catch", Dismissal::caught}, {"keeper", Dismissal::keeper}};
    for (const auto& [name, entry] : paths.entries()) {
        SCOPED_TRACE(name);
        const BallPath& path = state().ballAnimations.at(name);
        ASSERT_EQ(path.frames.size(), entry["Position"].size());
        // The matcher goes by the order in which the fields are declared: position, scale, shadow
        // position, shadow scale. The third frame stands for the whole path.
        EXPECT_THAT(path.frames[2],
                    testing::FieldsAre(pointFromString(entry["Position"][2].text()), entry["Scale"][2].toFloat(),
                                       pointFromString(entry["Shadow"][2].text()), entry["ShadowScale"][2].toFloat()));
        // Dismissals are compared just for names with "-1" in them. A word outside the map makes
        // at() throw, which fails the test.
        if (name.find("-1") != std::string::npos) {
            EXPECT_EQ(path.out, dismissals.at(entry["out"].text()));
        }
        EXPECT_EQ(path.bestShot == ShotSide::left, entry["BestShot"].text() == "Left");
        EXPECT_EQ(path.field, entry["Field"].text() == "YES");
        EXPECT_EQ(path.jumpingFielder.has_value(), entry["Jump"].text() == "YES");
        EXPECT_EQ(path.fielder.value_or(Fielding{}).index, entry["Fielder"]["Index"].toInt());
    }
}

TEST_F(DataFiles, EveryStyleBowlsCodesOfItsOwnPaceThatHaveActions)
{
    const std::pair<BowlerType, char> paces[] = {{kBowlerFast, '3'},         {kBowlerFastInSwing, '3'},
                                                 {kBowlerFastOutSwing, '3'}, {kBowlerMedium, '2'},
                                                 {kBowlerOffSpin, '1'},      {kBowlerLegSpin, '1'}};
    for (const auto& [style, pace] : paces) {
        for (const BowlingCodes* codes : {&state().bowlingCodes, &state().bowlingCodesLeft}) {
            // Without this an empty list would pass, as the loop below would have nothing to
            // check.
            ASSERT_FALSE((*codes)[style].empty());
            for (const DeliveryCode& code : (*codes)[style]) {
                EXPECT_EQ(code[0], pace);
                const BattingActions& actions = state().battingActions.at(code);
                EXPECT_EQ(actions.forSide(state().ballAnimations.at(code).bestShot)->stroke, Stroke::timed) << code;
                EXPECT_FALSE(actions.forSide(ShotSide::none));
            }
        }
    }
    EXPECT_EQ(state().bowlingIndex.size(), 20u);
    EXPECT_GT(state().teamData.back().threeStar, state().teamData.back().twoStar);
    EXPECT_FALSE(state().achievementData.back().title.empty());
}

TEST_F(DataFiles, AnimationsAreBuiltFromFrameNames)
{
    // The name "cap-p0010.png" is left out on purpose, for the case of a missing frame at the end.
    addFrames({"p0009.png", "p0010.png", "cap-p0009.png", "batA.png", "batB.png"});
    state().framePeriod = 0.25f;

    const AnimationPtr whole = AnimationHelper::loadAnimationFromDictionary(numbered(2));
    EXPECT_THAT(frameNames(whole), ElementsAre("p0009.png", "p0010.png"));
    EXPECT_EQ(whole->delayPerFrame, 0.25f);
    // A count of one gives no animation at all, not an animation of one frame.
    EXPECT_FALSE(AnimationHelper::loadAnimationFromDictionary(numbered(1)));

    // B comes first and twice, yet the result is batA, batB: the names are sorted and repeats
    // dropped.
    const Value listed = parseJson(R"({"Frames": ["B.png", "A.png", "B.png"]})").root;
    EXPECT_THAT(frameNames(AnimationHelper::loadAnimationFromDictionary3(listed, "bat")),
                ElementsAre("batA.png", "batB.png"));

    // The problem has to be announced before the call that raises it. The missing frame is skipped
    // and the animation is still built from the one that was found.
    expectProblem("cap-p0010.png");
    EXPECT_THAT(frameNames(AnimationHelper::loadAnimationFromDictionary5(numbered(2), "cap-")),
                ElementsAre("cap-p0009.png"));
}

TEST_F(DataFiles, AnAnimationsNameDecidesItsRig)
{
    state().batAnimations = parseJson(R"({"tap": {"Frames": []}})").root;
    state().otherAnimations = Value::dictionary();
    // The four entries have the same content and no frames, so a difference in the sizes below can
    // come from the name alone.
    for (const char* name : {"Six", "bowl1", "appealBowler", "Owl"})
        state().otherAnimations.set(name, numbered(0));
    state().loadAllAnimations();

    EXPECT_EQ(state().batsmanAnimations.at("tap").size(), state().bodyPartsData.batsman.size());
    EXPECT_EQ(state().fieldAnimations.at("bowl1").size(), state().bodyPartsData.bowler.size());
    EXPECT_EQ(state().fieldAnimations.at("appealBowler").size(), 11u);
    EXPECT_EQ(state().fieldAnimations.at("Owl").size(), 10u);
    EXPECT_EQ(state().fieldAnimations.at("Six").size(), 1u);
}

TEST_F(DataFiles, ASecondAnimationCancelsTheFirstOnesCallback)
{
    addFrames({"p0009.png", "p0010.png"});
    const AnimationPtr animation = AnimationHelper::loadAnimationFromDictionary(numbered(2));
    const auto sprite = show(create<Sprite>());

    // Each callback appends, so a late call of the first one would show up beside "second" instead
    // of being overwritten.
    std::string ended;
    AnimationHelper::runAnimationOnSpriteWithCallback(*sprite, animation, [&] { ended += "first"; });
    AnimationHelper::runAnimationOnSpriteWithCallback(*sprite, animation, [&] { ended += "second"; });
    wait(1);
    EXPECT_EQ(ended, "second");
}

} // namespace
} // namespace doraven
