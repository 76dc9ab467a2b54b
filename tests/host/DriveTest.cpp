/*
 * Drives the game as a separate process through lines of text: tell sends a command that should
 * succeed, and ask returns the reply as JSON. Most checks read the reply to "look", which
 * describes the stage and lists the calls and sounds since the look before, so an extra look
 * changes what the next one reports. Time passes by "wait" commands, so the tests do not depend on
 * the machine's speed.
 */
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "layout/MenuScreenId.h"
#include "layout/Resolution.h"
#include "support/DrivenGame.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <set>

namespace doraven::test {
namespace {

using testing::HasSubstr;

// Finds the first node that shows the image and returns the middle of its rectangle, ready for a
// tap. If there is none, the test is marked as failed but runs on with a default point, since
// ASSERT cannot be used in a function that returns a value.
Point centreOf(const Value& view, const std::string& image)
{
    for (const Value& node : view["nodes"].items()) {
        const Value& box = node["rect"];
        if (node["image"].text() == image)
            return Rect{box[0].toFloat(), box[1].toFloat(), box[2].toFloat(), box[3].toFloat()}.centre();
    }
    ADD_FAILURE() << image << " is not among " << toCompactJson(view["nodes"]);
    return {};
}

// Expects a home in which the first-run splash has not been shown yet; with a used one the game
// goes straight to the play menu and the ASSERT fails.
void reachPlayMenu(DrivenGame& game)
{
    game.tell("wait 7");
    ASSERT_EQ(game.ask("look")["screen"].toInt(), kScreenFirstRunSplash);
    game.tap({240, 160});
    game.tell("wait 1");
}

TEST(DriveTest, LookTellsWhatIsOnStageAndWhatHappenedSinceTheLastLook)
{
    DrivenGame game;
    game.tell("wait 0");
    Value view = game.ask("look");
    EXPECT_EQ(view["scene"].text(), "DVSplashScreen");
    EXPECT_EQ(view["calls"][0], Value::array({"setFlurryVersion", "2.6.4"}));
    EXPECT_THAT(game.process().output(), HasSubstr(R"("dialog":null,"match":null)"));
    EXPECT_EQ(game.ask("look")["calls"].size(), 0u);

    reachPlayMenu(game);
    game.tap(centreOf(game.ask("look"), Resolution::IPhone_Play_Button));
    // A quarter of a second is short enough to catch the change of scene under way, with the new
    // screen already reported.
    game.tell("wait 0.25");
    view = game.ask("look");
    EXPECT_EQ(view["screen"].toInt(), kScreenModeSelection);
    EXPECT_TRUE(view["transition"].toBool());
    EXPECT_EQ(view["sounds"], Value::array({"Sounds/snickfinal.ogg"}));

    game.tell("wait 1");
    for (const char* step : {"down 700 300", "move 500 300", "up 400 300", "wait 1"})
        game.tell(step);
    view = game.ask("look");
    EXPECT_FALSE(view["transition"].toBool());
    EXPECT_NEAR(centreOf(view, Resolution::IPhone_Ass_Title).x, 512, 1);
    EXPECT_THAT(toCompactJson(view["nodes"]), HasSubstr(R"("text":"BEAT YOUR BEST")"));
    EXPECT_THAT(toCompactJson(view["nodes"]), Not(HasSubstr("BEAT YOUR FRIENDS")));
    EXPECT_EQ(view["problems"], Value::array());
}

TEST(DriveTest, ADialogTakesTheInputUntilItIsAnswered)
{
    DrivenGame game;
    reachPlayMenu(game);
    const Point play = centreOf(game.ask("look"), Resolution::IPhone_Play_Button);
    // The second dismissal is the key that opened the dialog, so the first "key back" opens it and
    // the next one closes it.
    for (const char* dismissal : {"answer cancel", "key back"}) {
        game.tell("key back");
        game.tap(play);
        EXPECT_EQ(game.ask("look")["dialog"]["text"].text(), "Are you sure you want to quit?");
        game.tell(dismissal);
        const Value view = game.ask("look");
        EXPECT_FALSE(view["dialog"]);
        EXPECT_EQ(view["screen"].toInt(), kScreenPlayMenu);
        // The look above has already taken the earlier calls, so this covers only the dismissal.
        EXPECT_EQ(view["calls"].size(), 0u);
    }
    game.tell("key back");
    game.tell("answer ok");
    // No look came between the key and the answer, so the list covers both, and forceQuitGame is
    // the second entry.
    EXPECT_EQ(game.ask("look")["calls"][1][0].text(), "forceQuitGame");
}

TEST(DriveTest, TimeStandsStillInTheBackgroundAndTheHomeOutlastsTheRun)
{
    const TemporaryFolder home;
    DrivenGame first({"--home", home.path()});
    // If the 60 seconds in the background counted, the splash would be long over.
    for (const char* step : {"wait 1", "background", "wait 60", "foreground"})
        first.tell(step);
    EXPECT_EQ(first.ask("look")["screen"].toInt(), kScreenSplash);
    reachPlayMenu(first);
    EXPECT_EQ(first.process().finish(), 0);

    DrivenGame second({"--home", home.path()});
    second.tell("wait 7");
    EXPECT_EQ(second.ask("look")["screen"].toInt(), kScreenPlayMenu);
}

TEST(DriveTest, ShotWritesThePictureOfTheFrame)
{
    const TemporaryFolder folder;
    DrivenGame game({"--size", "480x320"});
    game.tell("wait 1");
    // The path contains a space, so the command has to take the rest of the line as one name.
    game.tell("shot " + folder / "a shot.png");

    const Image image = decodeImage(files::read(folder / "a shot.png").value_or("")).value_or(Image());
    EXPECT_EQ(image.width, 480);
    EXPECT_EQ(image.height, 320);
    // Many different values rule out a picture of a single colour.
    EXPECT_GT(std::set(image.pixels.begin(), image.pixels.end()).size(), 100u);
}

TEST(DriveTest, EveryBadCommandGetsAnErrorAndTheGameGoesOn)
{
    DrivenGame game;
    // Some of these are well formed but cannot be carried out: "answer ok" has no dialog to
    // answer, and /proc takes no new file.
    for (const char* command : {"", "dance", "\xFF\"", "wait", "wait -1", "wait nan", "wait 1e99", "wait 1 2", "tap 1",
                                "tap 1 2 3", "down inf 0", "key home", "answer maybe", "answer ok", "connect", "shot",
                                "shot /proc/shot.png", "look closely"})
        EXPECT_NE(game.ask(command)["error"].text(), "") << command;
    game.tell("  wait\t0.5\r");
    EXPECT_EQ(game.process().finish(), 0);
}

} // namespace
} // namespace doraven::test
