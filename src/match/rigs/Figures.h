#pragma once

#include "match/rigs/Rig.h"

/// The people on the field. They need the sprite sheets and the built animations of the game state.
namespace doraven {

class Batsman : public Rig {
public:
    /// The still frame in which he waits with the bat raised.
    static constexpr int kReady = 23;

    Batsman();
    void colorBatsman(const Kit& kit);
};

class Bowler : public Rig {
public:
    Bowler();
    void colorBowler(const Kit& kit);
    /// The dark skin of some academy bowlers.
    void colorBowlerSkin();
};

class Fielder : public Rig {
public:
    /// The still frame in which he lies after a dive.
    static constexpr int kOnTheGround = 100;

    Fielder();
    void colorFielder(const Kit& kit);
};

/// The batsman at the bowler's end, who never moves.
class NonStriker : public Node {
public:
    NonStriker();
    void colorNonStriker(const Kit& kit);

private:
    SpritePtr addPicture(const std::string& frame);

    SpritePtr m_skin;
    SpritePtr m_pants;
    SpritePtr m_sleeves;
    SpritePtr m_shirt;
    SpritePtr m_cap;
};

class Umpire : public Sprite {
public:
    Umpire();
    /// Signals a four, a six or a wicket, and stands still for any other result.
    void signal(int result);

private:
    void setUmpireSprite();
};

} // namespace doraven
