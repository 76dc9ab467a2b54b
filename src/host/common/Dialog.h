#pragma once

#include <functional>
#include <string>

namespace doraven {

enum class Answer { ok, cancel };

/// A box that the activity shows over the game until it is answered.
struct Dialog {
    std::string title;
    std::string text;
    std::string okLabel = "OK";
    /// Empty for a box with one button.
    std::string cancelLabel = {};
    std::function<void(Answer)> onAnswer = {};
};

} // namespace doraven
