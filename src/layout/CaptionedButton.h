#pragma once

#include "engine/ui/MenuItem.h"

#include <string_view>

namespace doraven {

/// The two pictures of a button on which the game writes.
struct BlankButton {
    const char* image;
    const char* pressedImage;
};

inline constexpr BlankButton kRedButton{"button_red_sml.png", "button_red_sml_pressed.png"};
inline constexpr BlankButton kBlackButton{"button_black_sml.png", "button_black_sml_pressed.png"};
inline constexpr BlankButton kLargeBlackButton{"button_black.png", "button_black_pressed.png"};

enum class CaptionLook { shadowed, plain };

/// Unscaled, with a caption centred on it that is set smaller than `size` if it would not fit.
MenuItemPtr makeCaptionedButton(const BlankButton& blank, std::string_view caption, float size,
                                MenuItem::Callback callback, CaptionLook look = CaptionLook::shadowed);

} // namespace doraven
