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
    void playBatsmanAnimationWithRestoreFrame(std::string_view animation, int frame,
                                              float framePeriod = Metrics::GAME_FPS)
    {
        play(animation, frame, framePeriod);
    }
};

/// The bowler and the fielders, who are built alike and share their animations. They wear the same kit, except that
/// the bowler has his hair where the fielders have a cap.
class FieldRig : public Rig {
protected:
    FieldRig(const std::vector<RigPart>& data, std::string_view imagePath);

    void wear(const Kit& kit, Colour headwear);
    /// The face and the hands.
    void tintSkin(Colour skin);
};

class Bowler : public FieldRig {
public:
    Bowler();
    void colorBowler(const Kit& kit);
    /// The dark skin of some academy bowlers.
    void colorBowlerSkin();
    void setBowlerFlip(bool flipped) { setFlipped(flipped); }
    void playBowlerAnimationWithRestoreFrame(std::string_view animation, int frame) { play(animation, frame); }
    void playBowlerAnimationWithCallback(std::string_view animation, std::function<void()> whenDone)
    {
        playThen(animation, std::move(whenDone));
    }
};

/// A fielder keeps the ball's pace, that of the match's own frames, whatever the stroke's: at the stroke's pace his
/// hands would not close when the ball arrives.
class Fielder : public FieldRig {
public:
    /// The still frame in which he lies after a dive.
    static constexpr int kOnTheGround = 100;

    Fielder();
    void colorFielder(const Kit& kit);
    void setFielderFlip(bool flipped) { setFlipped(flipped); }
    void setFielderFrame(int number) { showFrame(number); }
    /// Leaves him lying where his dive has ended.
    void setCatchingFielder() { showFrame(kOnTheGround); }
    void playFielderAnimationWithRestoreFrame(std::string_view animation, int frame) { play(animation, frame); }
    void playFielderAnimationWithCallback(std::string_view animation, std::function<void()> whenDone)
    {
        playThen(animation, std::move(whenDone));
    }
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
    /// Gives a signal, and then stands still again.
    void playUmpireAnimation(std::string_view name);

private:
    void setUmpireSprite();
};

} // namespace doraven
