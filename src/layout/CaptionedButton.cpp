#include "layout/CaptionedButton.h"

#include "layout/ScreenKit.h"

namespace doraven {
namespace {

/// Both are fractions of the button's size. Its face stands on a lip, and so lies a little above the middle.
constexpr float kCaptionRoom = 0.86f;
constexpr float kFaceY = 0.54f;

} // namespace

MenuItemPtr makeCaptionedButton(const BlankButton& blank, std::string_view caption, float size,
                                MenuItem::Callback callback)
{
    auto button = create<MenuItemSprite>(blank.image, blank.pressedImage, std::move(callback));
    const Size face = button->contentSize();
    button->addChild(makeShadowedLabel(caption, fontSizeToFit(caption, size, face.width * kCaptionRoom)),
                     {.at = face.at(0.5f, kFaceY)});
    return button;
}

} // namespace doraven
