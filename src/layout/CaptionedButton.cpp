#include "layout/CaptionedButton.h"

#include "layout/ScreenKit.h"

namespace doraven {

MenuItemPtr makeCaptionedButton(const BlankButton& blank, std::string_view caption, float size,
                                MenuItem::Callback callback, CaptionLook look)
{
    auto button = create<MenuItemSprite>(blank.image, blank.pressedImage, std::move(callback));
    const Size face = button->contentSize();
    // A caption wider than its button would spill over the button's ends: that one alone is set smaller.
    const float fitted = fontSizeToFit(caption, size, face.width);
    button->addChild(look == CaptionLook::shadowed ? makeShadowedLabel(caption, fitted) : makeLabel(caption, fitted),
                     {.at = face.centre()});
    return button;
}

} // namespace doraven
