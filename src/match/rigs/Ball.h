#pragma once

#include "engine/scene/Sprite.h"

namespace doraven {

struct BallPath;

/// The ball of one delivery and its shadow, drawn along recorded paths: first the delivery's, then perhaps a shot's.
/// Cursors and steps are in game frames, of which a path has one entry each.
class Ball {
public:
    /// The paths belong to the game state and outlive the ball.
    explicit Ball(const BallPath& delivery);
    /// Takes both sprites off the field.
    ~Ball();
    Ball(const Ball&) = delete;
    Ball& operator=(const Ball&) = delete;

    /// A shot that `runsOn` is carried beyond its path to the edge of a screen that is wider than the design.
    void setShot(const BallPath& shot, bool runsOn);

    /// Each draws the ball at its cursor, then adds `step` to the cursor and returns it. A shot that runs on keeps its
    /// cursor instead, and goes the same stretch on each call, until it is off the screen.
    float updateBall(float step);
    float updateShot(float step);

    bool hasShot() const { return m_shot != nullptr; }
    bool deliveryEnded() const;
    bool shotEnded() const;

    /// For good: the ball does not show again, however far it has yet to go.
    void hide();

    float ballCursor = 0;
    float shotCursor = 0;
    const SpritePtr ballSprite;
    const SpritePtr shadowSprite;

private:
    void drawAt(const BallPath& path, float cursor, Point offset, float magnification) const;
    bool isRunningOn() const;
    void runOn();

    const BallPath& m_delivery;
    const BallPath* m_shot = nullptr;
    bool m_runsOn = false;
    /// In design points.
    float shotOvershoot = 0;
};

} // namespace doraven
