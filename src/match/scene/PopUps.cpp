/*
 * Makes the pictures and banners that appear briefly during a match. Each function returns a node
 * with its actions already set, ending in its own removal, so the caller only has to add it to the
 * scene and need not clean up.
 */
#include "match/scene/PopUps.h"

#include "core/Text.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {

// The result is part of the file name, so a picture must exist for it: 4 asks for
// `iphone_shotScore_4` plus the image type. The picture grows for 0.3 seconds and shrinks for 2,
// so `whenDone` runs after about 2.3 seconds, just before the picture is removed.
NodePtr makeRunsPicture(int result, std::function<void()> whenDone)
{
    constexpr float kGrowSeconds = 0.3f;
    constexpr float kShrinkSeconds = 2;
    const Resolution& r = resolution();
    const SpritePtr picture = create<Sprite>(FormattedString("iphone_shotScore_%i%s", result, r.IMAGE_TYPE));
    // Starts at no size and fully transparent, because the first pair of actions grows and fades
    // it in from there.
    picture->place({.at = r.MATCH_CONTROLLER_SCORE, .scale = 0.0f});
    picture->setOpacity(0);
    picture->runAction(act::sequence({
        act::together({act::fadeIn(kGrowSeconds), act::scaleTo(kGrowSeconds, r.ASSETS_SCALE_FACTOR)}),
        act::together({act::fadeOut(kShrinkSeconds), act::scaleTo(kShrinkSeconds, 0)}),
        act::call(std::move(whenDone)),
        act::removeSelf(),
    }));
    return picture;
}

NodePtr makeDuck()
{
    constexpr float kWalkSeconds = 2;
    const Resolution& r = resolution();
    const SpritePtr duck = makePicture(r.DUCK_ASSET);
    duck->setPosition(r.MATCH_CONTROLLER_DUCK_POS);
    duck->runAction(act::sequence({act::moveTo(kWalkSeconds, r.MATCH_CONTROLLER_DUCK_POS_ACTION), act::removeSelf()}));
    return duck;
}

NodePtr makeHatTrickBanner()
{
    const Resolution& r = resolution();
    const SpritePtr banner = makePicture(r.HATRICK_ASSET);
    banner->setPosition(r.centre() + Point{0, r.MATCH_CONTROLLER_HATRICK_SPRITE_Y});
    banner->runAction(act::sequence({act::blink(1, 3), act::removeSelf()}));
    return banner;
}

// The parts are placed where they stand once the layer has reached the origin, so the whole banner
// slides by moving the layer alone. It is gone after 1 + 1.75 + 1 = 3.75 seconds.
NodePtr makeAchievementBanner(std::string_view title)
{
    constexpr Size kLineBox{260, 25};
    constexpr Point kLineOffset{0, 10};
    constexpr float kSlideSeconds = 1;
    constexpr float kStaySeconds = 1.75f;
    const Resolution& r = resolution();

    const auto banner = create<Layer>();
    banner->setPosition(r.ACH_INITIAL_POS);
    // The right end is the left end's picture, flipped.
    banner->addChild(create<Sprite>(r.ACHIEVEMENT_LEFT_ASSET), {.at = r.ACH_RIGHT_POSITION, .anchor = anchor::kTopLeft})
        ->setFlippedX(true);
    banner->addChild(create<Sprite>(r.ACHIEVEMENT_LEFT_ASSET), {.at = r.ACH_LEFT_POSITION, .anchor = anchor::kTopLeft});
    banner->addChild(create<Sprite>(r.ACHIEVEMENT_MIDDLE_ASSET), {.at = r.ACH_MID_POSITION})
        ->setScaleX(r.ACH_MID_SCALE_X);
    const auto addLine = [&](std::string_view text, float size, Point position) {
        const TextStyle style{r.FONT_TTF, size, kLineBox, TextAlign::centre, VerticalAlign::centre};
        return banner->addChild(create<Label>(text, style), {.at = position});
    };
    const LabelPtr heading = addLine("Achievement Unlocked", 18, r.ACH_MID_POSITION + kLineOffset);
    const LabelPtr name = addLine(title, 12, r.ACH_MID_POSITION - kLineOffset);

    // The layer's scale also applies to its text. The labels are widened to make up for it: 0.6
    // times 1.5 leaves them at 0.9 of their width, while the panel shrinks to 0.6.
    if (r.isSmallest() && !r.isWidened()) {
        banner->setScaleX(0.6f);
        heading->setScaleX(1.5f);
        name->setScaleX(1.5f);
    }
    banner->runAction(act::sequence({
        act::moveTo(kSlideSeconds, {}),
        act::delay(kStaySeconds),
        act::moveTo(kSlideSeconds, r.ACH_INITIAL_POS),
        act::removeSelf(),
    }));
    return banner;
}

} // namespace doraven
