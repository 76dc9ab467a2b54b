#include "layout/StarRating.h"

#include "core/GameTypes.h"
#include "core/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "layout/Resolution.h"

#include <algorithm>

namespace doraven {
namespace {

/// From ball to ball, as a fraction of the base's width.
constexpr float kBallStep = 69.0f / 236;

} // namespace

Point StarRating::placeOn(const Node& tile)
{
    const Resolution& r = resolution();
    return tile.contentSize().centre() + Point{-r.GAME_MENU_FLAMING_BALL_X_OFFSET, r.GAME_MENU_FLAMING_BALL_Y_OFFSET};
}

StarRating::StarRating() : Sprite(Resolution::IPhone_Flaming_Ball_Bases) {}

void StarRating::showStars(int stars)
{
    // Each ball lies over the flame of the next. A counted-up ball takes the same order as a shown one: an order
    // that fell by one for every ball ever placed would put the balls behind their tile after about a hundred.
    for (; m_stars < std::min(stars, kMostStars); ++m_stars)
        addChild(create<Sprite>(Resolution::IPhone_Flaming_Ball),
                 {.at = contentSize().at(kBallStep * static_cast<float>(m_stars), 1),
                  .anchor = anchor::kTopLeft,
                  .z = kMostStars - m_stars});
}

void StarRating::addRating()
{
    showStars(m_stars + 1);
    playEffect(sound::kFlamingBall);
}

void StarRating::countUpTo(int stars, std::function<void()> whenDone)
{
    std::vector<ActionPtr> steps{act::delay(kSecondsPerStar)};
    for (int star = m_stars; star < std::min(stars, kMostStars); ++star) {
        steps.push_back(act::call([this] { addRating(); }));
        steps.push_back(act::delay(kSecondsPerStar));
    }
    steps.push_back(act::call(std::move(whenDone)));
    runAction(act::sequence(std::move(steps)));
}

} // namespace doraven
