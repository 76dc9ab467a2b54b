/*
 * Moves a ball and its shadow along recorded paths, blending neighbouring entries when the cursor
 * lies between them. The owner calls `updateBall` for the delivery and, once `setShot` has
 * supplied a path, `updateShot` for the shot; both draw first and advance afterwards, so entry 0
 * is seen. Near the end of a shot that runs on, `runOn` takes over from the path and extends its
 * line to the left until the ball leaves the screen.
 */
#include "match/rigs/Ball.h"

#include "core/GameData.h"
#include "layout/Resolution.h"

#include <cmath>

namespace doraven {
namespace {

/// A delivery's sizes are recorded smaller than a shot's.
constexpr float kDeliveryMagnification = 2.5f;

/// How far a shot that runs on goes on every display frame, whatever the frame's length, in design points.
constexpr float kRunOnStretch = 15;
/// The line on which a shot runs on is taken from this many entries at the end of its path.
constexpr size_t kRunOnEntries = 8;

/// Where and how large the ball, or its shadow, is in the design.
struct Spot {
    Point position;
    float scale = 0;

    // A zero in either coordinate marks an entry in which there is nothing to see.
    bool isHidden() const { return position.x == 0 || position.y == 0; }
};

Spot between(Spot from, Spot to, float share)
{
    // A cursor exactly on an entry takes it as it is. Between entries, a hidden neighbour yields
    // an empty spot of scale 0, so the ball vanishes rather than sliding towards the zero
    // coordinate.
    if (share == 0)
        return from;
    if (from.isHidden() || to.isHidden())
        return {};
    return {lerp(from.position, to.position, share), std::lerp(from.scale, to.scale, share)};
}

void place(Sprite& sprite, Spot spot, Point offset, float magnification)
{
    const Resolution& r = resolution();
    sprite.setPosition(r.design(spot.position.x, spot.position.y) + offset);
    sprite.setScale(spot.scale * magnification * r.ASSETS_SCALE_FACTOR);
}

float lengthOf(const BallPath& path)
{
    return static_cast<float>(path.frames.size());
}

} // namespace

Ball::Ball(const BallPath& delivery)
    : ballSprite(create<Sprite>(Resolution::BALL_TEXTURE)), shadowSprite(create<Sprite>(Resolution::SHADOW_TEXTURE)),
      m_delivery(delivery)
{
    ballSprite->place({.at = resolution().BALL_SPRITE, .scale = 0.0f});
    shadowSprite->setScale(0);
}

Ball::~Ball()
{
    ballSprite->removeFromParent();
    shadowSprite->removeFromParent();
}

void Ball::setShot(const BallPath& shot, bool runsOn)
{
    m_shot = &shot;
    // The length check also keeps `runOn` within the path, since it looks back up to
    // `kRunOnEntries` entries.
    m_runsOn = runsOn && resolution().SCREEN_OFFSET_X != 0 && shot.frames.size() >= kRunOnEntries;
}

float Ball::updateBall(float step)
{
    const Resolution& r = resolution();
    drawAt(m_delivery, ballCursor, {r.BALL_SPRITE_POS_X_OFFSET, r.BALL_SPRITE_POS_Y_OFFSET}, kDeliveryMagnification);
    return ballCursor += step;
}

float Ball::updateShot(float step)
{
    if (isRunningOn()) {
        runOn();
        return shotCursor;
    }
    drawAt(*m_shot, shotCursor, {}, 1);
    return shotCursor += step;
}

bool Ball::deliveryEnded() const
{
    return ballCursor >= lengthOf(m_delivery);
}

bool Ball::shotEnded() const
{
    return shotCursor >= lengthOf(*m_shot);
}

void Ball::hide()
{
    // Drawing changes only position and scale, so later updates do not undo this.
    ballSprite->setVisible(false);
    shadowSprite->setVisible(false);
}

void Ball::drawAt(const BallPath& path, float cursor, Point offset, float magnification) const
{
    // In a path of 10 entries, cursor 9 still draws the last one, while 9.5 would need entry 10;
    // the sprites then stay where they were until the cursor reaches 10 and the path counts as
    // ended.
    if (std::ceil(cursor) >= lengthOf(path))
        return;
    const PathFrame& from = path.frames[static_cast<size_t>(cursor)];
    const PathFrame& to = path.frames[static_cast<size_t>(std::ceil(cursor))];
    const float share = cursor - std::floor(cursor);
    place(*ballSprite, between({from.position, from.scale}, {to.position, to.scale}, share), offset, magnification);
    place(*shadowSprite, between({from.shadow, from.shadowScale}, {to.shadow, to.shadowScale}, share), offset,
          magnification);
}

bool Ball::isRunningOn() const
{
    return m_runsOn && shotCursor > lengthOf(*m_shot) - 3;
}

void Ball::runOn()
{
    // Counts from 1, so 1 would be the last entry. The line starts at the second last, or at the
    // third last if that one is hidden.
    const auto fromEnd = [this](size_t count) { return m_shot->frames[m_shot->frames.size() - count].position; };
    const bool endsHidden = Spot{fromEnd(2)}.isHidden();
    const Point last = fromEnd(endsHidden ? 3 : 2);
    const Point earlier = fromEnd(endsHidden ? kRunOnEntries : 3);
    // A vertical line would divide by zero, so it is carried on level instead.
    const float slope = earlier.x == last.x ? 0 : (earlier.y - last.y) / (earlier.x - last.x);

    shotOvershoot += kRunOnStretch;
    // From an earlier point (60, 110) and a last point (40, 100) the slope is 0.5, and the first
    // stretch of 15 leads to (25, 92.5).
    const Point position = resolution().design(last.x - shotOvershoot, last.y - shotOvershoot * slope);
    // Past the left edge the cursor jumps to the path's length, which makes `shotEnded` true.
    if (position.x > 0)
        ballSprite->setPosition(position);
    else
        shotCursor = lengthOf(*m_shot);
}

} // namespace doraven
