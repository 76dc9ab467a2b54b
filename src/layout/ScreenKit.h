#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "layout/MenuScreenId.h"

#include <optional>
#include <string_view>

/// The pieces that most screens and overlays are built from, each in one place.
namespace doraven {

/// The grey that turns a button's picture into its pressed form.
inline constexpr Colour kPressedTint{166, 166, 166};

/// The font of whatever is written by hand on a pad or a board.
inline constexpr char kHandwritingFont[] = "MarkerFelt.ttf";

/// Plays the click of every button.
void playClick();

/// What most buttons do: click, and change to a screen.
void clickThroughTo(MenuScreenId screen);
/// The same as a button's callback.
MenuItem::Callback leadTo(MenuScreenId screen);

/// A picture at the scale at which the profile draws its pictures.
SpritePtr makePicture(std::string_view image);

/// A picture at the window's centre, scaled to cover the window.
SpritePtr makeBackground(std::string_view image);

/// A plain label in the game's font.
LabelPtr makeLabel(std::string_view text, float size, Size box = {}, TextAlign align = TextAlign::centre);

/// A label with the usual soft black drop shadow, which keeps the text that the label has now.
LabelPtr makeShadowedLabel(std::string_view text, float size, Size box = {}, TextAlign align = TextAlign::centre);

/// A label with the usual black outline, which keeps the text that the label has now.
LabelPtr makeOutlinedLabel(std::string_view text, float size, Size box = {}, TextAlign align = TextAlign::centre);

/// The largest size up to `size` at which one line of `text` in the game's font is at most `width` wide.
float fontSizeToFit(std::string_view text, float size, float width);

/// A button at the profile's picture scale.
std::shared_ptr<MenuItemSprite> makeButton(std::string_view image, std::string_view pressedImage,
                                           MenuItem::Callback callback);

/// The same from one picture, which is tinted grey while it is pressed.
std::shared_ptr<MenuItemSprite> makeTintedButton(std::string_view image, MenuItem::Callback callback);

/// A picture that covers the window and is one large button, in its menu.
std::shared_ptr<Menu> makeFullScreenButton(std::string_view image, MenuItem::Callback callback);

/// A menu at (0, 0), so that its items stand at their own positions in the menu's parent.
std::shared_ptr<Menu> makeMenu(const std::vector<MenuItemPtr>& items);

/// The loading mark, a logo with a bar that turns around it, centred on the node's position. The bar turns that many
/// times, or for as long as it is shown.
NodePtr makeSpinner(std::optional<int> turns = std::nullopt);

inline constexpr int kZMenuBackground = 1;
inline constexpr int kZMenuFrame = 10;

/// The frame of the menu screens: the background, and before it a title picture, a line below the title centred at
/// `x`, a fraction of the width, and the corner buttons.
void addMenuBackground(Node& screen);
SpritePtr addMenuTitle(Node& screen, std::string_view image);
void addMenuSubtitle(Node& screen, std::string_view text, float x);
std::shared_ptr<Menu> addBackButton(Node& screen, MenuItem::Callback callback);
std::shared_ptr<Menu> addHowToPlayButton(Node& screen, MenuItem::Callback callback);
std::shared_ptr<Menu> addHowToPlayButton(Node& screen, std::string_view image, MenuItem::Callback callback);

} // namespace doraven
