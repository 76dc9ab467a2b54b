/*
 * Builds the pictures, labels, buttons and menus that screens share, sized by the layout profile
 * in force when each is made. The small makers feed the larger ones: a corner button is a tinted
 * button, placed and wrapped in a menu at the origin. The `add` functions put their piece on the
 * screen at a fixed depth, the background below the frame. Nothing here follows a later change of
 * profile, so pieces made before one keep their old scale and position.
 */
#include "layout/ScreenKit.h"

#include "core/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/text/Paragraph.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/Stroke.h"

namespace doraven {
namespace {

constexpr float kSpinnerTurnSeconds = 0.5f;
constexpr float kNarrowSpinnerScale = 0.8f;
// A fraction of the window's height from the bottom: 350.4 in a window 480 high.
constexpr float kSubtitleY = 0.73f;
constexpr float kFontSizeStep = 0.25f;

std::shared_ptr<Menu> addCornerButton(Node& screen, std::string_view image, const Placement& corner,
                                      MenuItem::Callback callback)
{
    auto button = makeTintedButton(image, std::move(callback));
    button->place(corner);
    // The button was placed in the screen's coordinates. That holds because `makeMenu` puts the
    // menu itself at the origin.
    return screen.addChild(makeMenu({button}), {.z = kZMenuFrame});
}

} // namespace

void playClick()
{
    playEffect(sound::kClick);
}

void clickThroughTo(MenuScreenId screen)
{
    playClick();
    goToScreen(screen);
}

MenuItem::Callback leadTo(MenuScreenId screen)
{
    // The screen id is captured by value, because the callback runs long after this function has
    // returned.
    return [screen] { clickThroughTo(screen); };
}

SpritePtr makePicture(std::string_view image)
{
    auto picture = create<Sprite>(image);
    picture->setScale(resolution().ASSETS_SCALE_FACTOR);
    return picture;
}

SpritePtr makeBackground(std::string_view image)
{
    auto picture = create<Sprite>(image);
    // The scale depends on the picture's own content size, so the sprite has to exist before it
    // can be placed.
    picture->place({.at = resolution().centre(), .scale = bgScale(*picture)});
    return picture;
}

LabelPtr makeLabel(std::string_view text, float size, Size box, TextAlign align)
{
    return create<Label>(text, TextStyle{.font = Resolution::FONT_TTF, .size = size, .box = box, .align = align});
}

LabelPtr makeShadowedLabel(std::string_view text, float size, Size box, TextAlign align)
{
    auto label = makeLabel(text, size, box, align);
    // The shadow becomes a child of the label, behind its text, so it moves with the label.
    addDropshadow(*label);
    return label;
}

LabelPtr makeOutlinedLabel(std::string_view text, float size, Size box, TextAlign align)
{
    auto label = makeLabel(text, size, box, align);
    addOutline(*label);
    return label;
}

float fontSizeToFit(std::string_view text, float size, float width)
{
    const auto widthAt = [text](float fontSize) {
        return Paragraph(text, {Resolution::FONT_TTF, fontSize}).size().width;
    };
    const float fullWidth = widthAt(size);
    // A text that fits keeps its size. Without this return the ratio below would exceed 1 and
    // enlarge short texts.
    if (fullWidth <= width)
        return size;

    // Glyphs take whole pixels, so a text shrinks only roughly in step with its size.
    size *= width / fullWidth;
    // A text 125 wide at size 20, to fit in 100, starts at 16; if it still measures 101 there,
    // 15.75 is tried next. The lower bound on the size ends the loop even when no size fits.
    while (size > 1 && widthAt(size) > width)
        size -= kFontSizeStep;
    return size;
}

std::shared_ptr<MenuItemSprite> makeButton(std::string_view image, std::string_view pressedImage,
                                           MenuItem::Callback callback)
{
    auto button = create<MenuItemSprite>(image, pressedImage, std::move(callback));
    button->setScale(resolution().ASSETS_SCALE_FACTOR);
    return button;
}

std::shared_ptr<MenuItemSprite> makeTintedButton(std::string_view image, MenuItem::Callback callback)
{
    auto button = makeButton(image, image, std::move(callback));
    // Both states come from the same picture, so this tint on the selected one is all that shows
    // the press.
    button->selectedImage().setColour(kPressedTint);
    return button;
}

std::shared_ptr<Menu> makeFullScreenButton(std::string_view image, MenuItem::Callback callback)
{
    auto button = makeButton(image, image, std::move(callback));
    // This scale takes the place of the profile's picture scale that `makeButton` has set.
    button->place({.at = resolution().centre(), .scale = bgScale(*button)});
    return makeMenu({button});
}

std::shared_ptr<Menu> makeMenu(const std::vector<MenuItemPtr>& items)
{
    auto menu = create<Menu>(items);
    menu->setPosition({0, 0});
    return menu;
}

NodePtr makeSpinner(std::optional<int> turns)
{
    auto spinner = create<Node>();
    // Only a layout exactly 480 wide gets the smaller mark. The scale sits on the parent node, so
    // logo and bar shrink together.
    spinner->setScale(resolution().WINDOW_WIDTH == 480 ? kNarrowSpinnerScale : 1);
    spinner->addChild(create<Sprite>("Loading-logo.png"));
    auto bar = spinner->addChild(create<Sprite>("Loading-bar.png"));
    bar->setFlippedX(true);
    ActionPtr turn = act::rotateBy(kSpinnerTurnSeconds, 360);
    // Only the bar turns; the logo is its sibling and stays upright. With 3 turns it stops after
    // 1.5 seconds, but the spinner stays on stage until its owner removes it.
    bar->runAction(turns ? act::repeat(std::move(turn), *turns) : act::forever(std::move(turn)));
    return spinner;
}

void addMenuBackground(Node& screen)
{
    screen.addChild(makeBackground(resolution().Iphone_Menu_Background), {.z = kZMenuBackground});
}

SpritePtr addMenuTitle(Node& screen, std::string_view image)
{
    const Resolution& r = resolution();
    return screen.addChild(makePicture(image),
                           {.at = r.at(r.GAME_MENU_TITLE_X_OFFSET, r.GAME_MENU_TITLE_Y_OFFSET), .z = kZMenuFrame});
}

void addMenuSubtitle(Node& screen, std::string_view text, float x)
{
    screen.addChild(makeOutlinedLabel(text, resolution().FONT_SIZE_2 * 0.95f),
                    {.at = windowSize().at(x, kSubtitleY), .z = kZMenuFrame});
}

std::shared_ptr<Menu> addBackButton(Node& screen, MenuItem::Callback callback)
{
    const Resolution& r = resolution();
    const Point corner = r.at(r.GAME_MENU_BACK_BUTTON_X_OFFSET, r.GAME_MENU_BACK_BUTTON_Y_OFFSET);
    return addCornerButton(screen, r.IPhone_Back_Button, {.at = corner, .anchor = anchor::kBottomLeft},
                           std::move(callback));
}

std::shared_ptr<Menu> addHowToPlayButton(Node& screen, MenuItem::Callback callback)
{
    return addHowToPlayButton(screen, Resolution::IPhone_How_Button, std::move(callback));
}

std::shared_ptr<Menu> addHowToPlayButton(Node& screen, std::string_view image, MenuItem::Callback callback)
{
    const Resolution& r = resolution();
    const Point corner = r.at(1, r.GAME_MENU_HOW_TO_PLAY_Y_OFFSET);
    // Anchored at its lower right, the picture extends left and up from the corner point, so its
    // width does not affect where its right edge stands.
    return addCornerButton(screen, image, {.at = corner, .anchor = anchor::kBottomRight}, std::move(callback));
}

} // namespace doraven
