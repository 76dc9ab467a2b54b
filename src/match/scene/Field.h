#pragma once

#include "engine/scene/Layer.h"
#include "match/rigs/Figures.h"

#include <array>
#include <memory>

namespace doraven {

class Ball;
struct Ground;

/// The pitch and everyone on it, in one layer so that it can be mirrored for a left-hander.
class Field : public Layer {
public:
    /// How long the spot of `showBounceSpot` lasts.
    static constexpr float kBounceSpotSeconds = 1.4f;

    /// The pitch alone. The scene's set-up then brings on the others in these steps, in this order, between steps of
    /// its own. The two sides wear the game state's kits.
    explicit Field(const Ground& ground);
    void setupBatsman();
    void setupBatsmanShadow();
    /// The non-striker, the bowler, the fielders, the umpire and both sets of stumps.
    void setupTheOthers();

    /// Mirrors the field for a left-hander, and puts the bowler on the side of the wicket that suits his arm.
    void setupBatsmanBowlingHand(Hand batHand, Hand bowlHand);
    /// For as long as something else stands in front of the field.
    void hideBatsmanAndStumps() { setBatsmanAndStumpsVisible(false); }
    void showBatsmanAndStumps() { setBatsmanAndStumpsVisible(true); }

    /// The ball starts behind the batsman.
    void addBall(const Ball& ball);
    static void bringInFront(const Ball& ball);
    /// A mark that grows and fades where the coming ball will bounce, given in design points.
    void showBounceSpot(Point hitPoint);

    void setStumps();
    void breakStumps();

    /// Stands the chasing fielder in his place, or mirrored a little way inside it.
    void placeChasingFielder(bool flipped);
    void resetAllFielders();
    /// The bowler and the fielders celebrate a wicket; a catcher who has dived stays on the ground instead.
    void celebrate(const Fielder* diver = nullptr);

    Fielder& fielder(int index) const { return *fielders[static_cast<size_t>(index)]; }

    const std::shared_ptr<Batsman> batsman = create<Batsman>();
    const std::shared_ptr<NonStriker> nonStriker = create<NonStriker>();
    const std::shared_ptr<Bowler> bowler = create<Bowler>();
    const std::shared_ptr<Umpire> umpire = create<Umpire>();

private:
    void setupPitch(const Ground& ground);
    void setupNonStriker();
    void setupBowler();
    void setupAllFielders();
    void setupUmpire();
    void setupBowlerStumps();
    void setupStumps();

    void setBatsmanAndStumpsVisible(bool visible);
    void playBowlerCelebration();

    std::array<std::shared_ptr<Fielder>, kFielderCount> fielders;
    SpritePtr stumps;
};

} // namespace doraven
