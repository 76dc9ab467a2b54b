/*
 * Builds the pitch and its figures as children of one layer, then poses, hides and mirrors them as
 * the match goes on. The constructor adds the pitch, and the set-up steps add the rest, stacked by
 * the z constants below. The fielders and the batsman's stumps are null until `setupTheOthers` has
 * run, so whatever touches them must come after it. Positions are worked out afresh from the
 * resolution's fixed points, so repeated calls do not add up.
 */
#include "match/scene/Field.h"

#include "core/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Entropy.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/rigs/Ball.h"
#include "match/scene/Ground.h"

namespace doraven {
namespace {

constexpr int kZPitch = 0;
constexpr int kZMark = 1;
constexpr int kZBowler = 2;
constexpr int kZFielder = 3;
constexpr int kZBehindBatsman = 5;
constexpr int kZBatsman = 6;
// The shadow lies over the batsman at 6 but under the stumps at 50. The ball itself starts at 5,
// behind the batsman, and `bringInFront` lifts it to 51, just over the stumps.
constexpr int kZBallShadow = 21;
constexpr int kZStumps = 50;
constexpr int kZBallInFront = 51;

constexpr float kBowlerScale = 1.2f;
/// In design points, from one side of the far stumps to the other.
constexpr float kAcrossTheWicket = 38;

constexpr int kDeepFielder = 2;
constexpr float kDeepFielderScale = 0.7f;
constexpr int kChasingFielder = 3;

/// The size of something that lies on the pitch at this height in the design.
float depthScale(float y)
{
    constexpr float kFullSizeAt = 54.5f;
    constexpr float kHalfSizeAt = 124;
    return 1 - (y - kFullSizeAt) / (2 * (kHalfSizeAt - kFullSizeAt));
}

} // namespace

Field::Field(const Ground& ground)
{
    setupPitch(ground);
}

void Field::setupTheOthers()
{
    setupNonStriker();
    setupBowler();
    setupAllFielders();
    setupUmpire();
    setupBowlerStumps();
    setupStumps();
}

void Field::setupPitch(const Ground& ground)
{
    const Resolution& r = resolution();
    addChild(create<Sprite>(ground.pitch), {.at = r.PITCH_POSITION, .z = kZPitch});
    if (ground.hasSightScreen) {
        const Point offset{r.MATCH_CONTROLLER_SIDE_SCREEN_X_OFFSET, r.MATCH_CONTROLLER_SIDE_SCREEN_Y_OFFSET};
        addChild(create<Sprite>(r.SIGHT_SCREEN), {.at = r.centre() + offset, .z = kZMark});
    }
}

void Field::setupBatsman()
{
    const Resolution& r = resolution();
    // The figure exists from construction, but belongs to the layer only from here on.
    addChild(batsman, {.at = r.BATSMAN_POSITION, .scale = r.ENTITIES_SCALE, .z = kZBatsman});
    batsman->colorBatsman(GameState::sharedGameState().battingKitColours);
}

void Field::setupBatsmanShadow()
{
    const Resolution& r = resolution();
    const Point place{r.WINDOW_WIDTH / 2.2f + r.MATCH_CONTROLLER_BATSMAN_SHADOW_X,
                      r.centre().y - r.MATCH_CONTROLLER_BATSMAN_SHADOW_Y};
    addChild(makePicture(r.BATSMAN_SHADOW), {.at = place, .z = kZBehindBatsman});
}

void Field::setupNonStriker()
{
    const Resolution& r = resolution();
    const Point offset{-r.MATCH_CONTROLLER_NON_STRIKER_X_OFFSET, r.MATCH_CONTROLLER_NON_STRIKER_Y_OFFSET};
    addChild(nonStriker, {.at = r.centre() + offset, .scale = r.NONSTRIKER_SCALE, .z = kZBehindBatsman});
    nonStriker->colorNonStriker(GameState::sharedGameState().battingKitColours);
}

void Field::setupBowler()
{
    const Resolution& r = resolution();
    addChild(bowler, {.at = r.BOWLER_POSITION, .scale = r.ENTITIES_SCALE * kBowlerScale, .z = kZBowler});
    bowler->colorBowler(GameState::sharedGameState().bowlingKitColours);
}

void Field::setupAllFielders()
{
    const Resolution& r = resolution();
    // One index serves both arrays, so there must be a place for each of the `kFielderCount`
    // fielders. It is also the number that `fielder` takes.
    const std::array places{r.MATCH_CONTROLLER_FIELDER0, r.MATCH_CONTROLLER_FIELDER1, r.MATCH_CONTROLLER_FIELDER2,
                            r.MATCH_CONTROLLER_FIELDER3};
    for (size_t i = 0; i < fielders.size(); ++i) {
        const float scale = r.ENTITIES_SCALE * (i == kDeepFielder ? kDeepFielderScale : 1);
        fielders[i] = addChild(create<Fielder>(), {.at = places[i], .scale = scale, .z = kZFielder});
        fielders[i]->colorFielder(GameState::sharedGameState().bowlingKitColours);
    }
}

void Field::setupUmpire()
{
    const Point place = resolution().UMPIRE_POSITION;
    logInfo("UMPIRE POSITION: %f, %f", place.x, place.y);
    addChild(umpire, {.at = place, .scale = resolution().ENTITIES_SCALE, .z = kZBehindBatsman});
}

void Field::setupBowlerStumps()
{
    const Resolution& r = resolution();
    // These stumps are placed from the umpire's position, so moving him moves them too.
    addChild(makePicture(r.BOWLER_STUMPS), {.at = r.UMPIRE_POSITION - Point{0, r.scaled(10)}, .z = kZBehindBatsman});
}

void Field::setupStumps()
{
    stumps = addChild(makePicture(Resolution::FIELD_STUMPS), {.at = resolution().STUMPS_POSITION, .z = kZStumps});
}

// The layer is mirrored for a left-handed batsman, which turns the bowler round as well. When the
// hands differ, his own flip is added: for a left-handed batsman it cancels the mirroring, and for
// a right-handed one it is the only flip. His shift of 38 design points is in the layer's
// coordinates, so on a mirrored field it goes the other way on the screen.
void Field::setupBatsmanBowlingHand(Hand batHand, Hand bowlHand)
{
    const Resolution& r = resolution();
    const bool across = batHand != bowlHand;
    setScaleX(batHand == Hand::left ? -1.0f : 1.0f);
    bowler->setPosition(r.BOWLER_POSITION - Point{across ? r.scaled(kAcrossTheWicket) : 0, 0});
    bowler->setBowlerFlip(across);
}

void Field::setBatsmanAndStumpsVisible(bool visible)
{
    batsman->setVisible(visible);
    stumps->setVisible(visible);
}

void Field::addBall(const Ball& ball)
{
    addChild(ball.ballSprite, {.z = kZBehindBatsman});
    addChild(ball.shadowSprite, {.z = kZBallShadow});
}

void Field::bringInFront(const Ball& ball)
{
    // Once the ball is in front, further calls leave its order alone.
    if (ball.ballSprite->zOrder() != kZBallInFront)
        ball.ballSprite->setZOrder(kZBallInFront);
}

void Field::showBounceSpot(Point hitPoint)
{
    // Each half lasts 0.7 s: the spot grows from nothing to its full size, then swells to 1.2
    // times that while it fades. It then removes itself, so nothing has to keep hold of it.
    constexpr float kPhase = kBounceSpotSeconds / 2;
    constexpr float kSwell = 1.2f;
    const Resolution& r = resolution();
    const Point place =
        r.design(hitPoint.x, hitPoint.y) + Point{r.BALL_SPRITE_POS_X_OFFSET, r.BALL_SPRITE_POS_Y_OFFSET};
    const float scale = depthScale(hitPoint.y) * r.ASSETS_SCALE_FACTOR;
    addChild(create<Sprite>(r.PRACO_SPOT), {.at = place, .scale = 0.0f, .z = kZMark})
        ->runAction(act::sequence({
            act::scaleTo(kPhase, scale),
            act::together({act::scaleTo(kPhase, scale * kSwell), act::fadeOut(kPhase)}),
            act::removeSelf(),
        }));
}

void Field::setStumps()
{
    // Only the picture changes; the sprite is the same one, so hidden stumps stay hidden.
    stumps->setImage(Resolution::FIELD_STUMPS);
}

void Field::breakStumps()
{
    stumps->setImage(Resolution::STUMPS_BROKEN);
}

void Field::placeChasingFielder(bool flipped)
{
    const Resolution& r = resolution();
    Fielder& chaser = fielder(kChasingFielder);
    chaser.setFielderFlip(flipped);
    // The offset is taken from the fixed place, not from where the fielder stands, so passing
    // false brings him back exactly.
    chaser.setPosition(r.MATCH_CONTROLLER_FIELDER3 - Point{flipped ? r.MATCH_CONTROLLER_FIELDER3_X_OFFSET : 0, 0});
}

void Field::resetAllFielders()
{
    for (const auto& each : fielders)
        each->setFielderFrame(Rig::kAtRest);
    // Resetting the frames does not undo a flip or a shift, so the chasing fielder is put back
    // separately.
    placeChasingFielder(false);
}

void Field::playBowlerCelebration()
{
    const char* celebration = nextLrand48() % 2 == 0 ? "bowlerCelebration1" : "bowlerCelebration2";
    bowler->playBowlerAnimationWithRestoreFrame(celebration, Rig::kAtRest);
}

void Field::celebrate(const Fielder* diver)
{
    playBowlerCelebration();
    for (const auto& each : fielders) {
        // With no diver the pointer is null and matches nobody, so all the fielders celebrate. A
        // diver must be one of this field's own fielders, since the pointers are compared.
        if (each.get() == diver)
            each->setCatchingFielder();
        else
            each->playFielderAnimationWithRestoreFrame("fielderCelebration", Rig::kAtRest);
    }
}

} // namespace doraven
