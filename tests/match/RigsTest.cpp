/*
 * Checks the moving figures by their sprites: where the ball is drawn along a path, how a
 * fielder's animations replace each other, and how the striker is coloured. The ball tests step a
 * Ball by hand without a match, while the others need begin() for a running scene.
 */
#include "layout/Resolution.h"
#include "match/MatchTest.h"
#include "match/rigs/Ball.h"
#include "match/rigs/Figures.h"

namespace doraven::test {
namespace {

using Rigs = MatchTest;

void expectAt(const Sprite& sprite, Point position)
{
    EXPECT_NEAR(sprite.position().x, position.x, 0.01f);
    EXPECT_NEAR(sprite.position().y, position.y, 0.01f);
}

TEST_F(Rigs, TheBallIsDrawnBetweenItsEntriesAndHiddenNextToAZero)
{
    const Resolution& r = resolution();
    BallPath path;
    path.frames = {{{100, 50}, 0.4f, {100, 20}, 1}, {{110, 70}, 0.6f, {0, 0}, 1}, {{0, 0}, 1, {0, 0}, 1}};
    Ball ball(path);

    // Halfway between the first two entries lie (105, 60) and the scale 0.5. A delivery adds (15,
    // 18) and a factor of 2.5. The call draws at the old cursor and returns the advanced one, 1.5.
    ball.ballCursor = 0.5f;
    EXPECT_EQ(ball.updateBall(1), 1.5f);
    expectAt(*ball.ballSprite, r.design(105 + 15, 60 + 18));
    EXPECT_FLOAT_EQ(ball.ballSprite->scale(), 0.5f * 2.5f * r.ASSETS_SCALE_FACTOR);
    EXPECT_EQ(ball.shadowSprite->scale(), 0);
    ball.updateBall(1);
    EXPECT_EQ(ball.ballSprite->scale(), 0);
    EXPECT_FALSE(ball.deliveryEnded());
    ball.updateBall(1);
    EXPECT_TRUE(ball.deliveryEnded());

    // A shot uses the same entries without the delivery's offset and factor.
    ball.setShot(path, false);
    ball.updateShot(1);
    expectAt(*ball.ballSprite, r.design(100, 50));
    EXPECT_FLOAT_EQ(ball.ballSprite->scale(), 0.4f * r.ASSETS_SCALE_FACTOR);
}

TEST_F(Rigs, AShotBehindTheWicketRunsOnToTheEdgeByOneStretchAFrame)
{
    BallPath path;
    for (float entry = 0; entry < 30; ++entry)
        path.frames.push_back({{760 - 20 * entry, 400 - 10 * entry}, 1, {}, 0});

    std::vector<int> framesToTheEdge;
    for (const int rate : {60, 120}) {
        SCOPED_TRACE(rate);
        Ball ball(path);
        ball.setShot(path, true);
        // The path itself is at (218, 129) here, and its last entry is at (180, 110).
        ball.shotCursor = 27.1f;
        const float step = 38.0f / static_cast<float>(rate);
        // The cursor stands still while the ball runs on past the last entry, to the same place at
        // either rate although the step at 120 is half as long.
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(ball.updateShot(step), 27.1f);
        expectAt(*ball.ballSprite, resolution().design(155, 97.5f));

        int frames = 3;
        // The limit of one second's frames keeps a ball that never arrives from hanging the test.
        for (; !ball.shotEnded() && frames < rate; ++frames)
            ball.updateShot(step);
        EXPECT_TRUE(ball.shotEnded());
        EXPECT_LT(ball.ballSprite->position().x, resolution().scaled(15));
        framesToTheEdge.push_back(frames);
    }
    EXPECT_EQ(framesToTheEdge[0], framesToTheEdge[1]);
}

TEST_F(Rigs, ANewAnimationTakesThePlaceOfTheOld)
{
    begin();
    Fielder& fielder = *game().currentGamePlay->addChild(create<Fielder>());
    int caught = 0;
    fielder.playFielderAnimationWithCallback("catch", [&] { ++caught; });
    wait(0.2f);
    fielder.playFielderAnimationWithRestoreFrame("appealFielder", Fielder::kOnTheGround);
    wait(2);
    // The replaced catch must not report its end later.
    EXPECT_EQ(caught, 0);
    EXPECT_EQ(fielder.part(0).frame()->name, "boots-fielder_0100.png");
    EXPECT_EQ(fielder.part(9).frame()->name, "shadow-fielder_0100.png");

    fielder.playFielderAnimationWithCallback("catch", [&] { ++caught; });
    // The same wait lets an undisturbed catch finish, so the zero above was not a matter of too
    // little time.
    wait(2);
    EXPECT_EQ(caught, 1);
}

TEST_F(Rigs, TheStrikerWearsHisSidesKitAndHisOwnSkin)
{
    constexpr Colour kSkin{90, 60, 30};
    // The skin is set before begin(), so that the striker is built with it.
    game().teams.at("India")->players[0]->skin = kSkin;
    begin();
    const Batsman& striker = *game().currentBatsman;
    const Kit& kit = game().batColourData.at("India");
    EXPECT_EQ(striker.part(1).colour(), kSkin);
    EXPECT_EQ(striker.part(2).colour(), kit.shirt);
    EXPECT_EQ(striker.part(4).colour(), kit.pants);
    EXPECT_EQ(striker.part(11).colour(), kWhite) << "the pads keep their own colour";
}

} // namespace
} // namespace doraven::test
