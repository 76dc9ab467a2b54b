#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "host/common/Dialog.h"

#include <optional>
#include <vector>

namespace doraven {

/// How a dialog looks in the window, and which of its buttons a finger means. It stands apart from the game's scenes,
/// so that it stays through their changes and works while the game is paused.
class DialogBox {
public:
    explicit DialogBox(const Dialog& dialog);

    /// Answers when a finger lifts from the button on which it came down.
    std::optional<Answer> touch(TouchPhase phase, Point point);

    /// Advances the box's entrance.
    void update(float seconds);
    void compose(DrawList& list) const;

private:
    struct Button {
        Answer answer;
        NodePtr face;
    };

    void addButtons(const Dialog& dialog);
    const Button* buttonAt(Point point) const;

    NodePtr m_veil;
    NodePtr m_panel;
    std::vector<Button> m_buttons;
    const Button* m_pressed = nullptr;
    float m_fullScale = 1;
    float m_age = 0;
};

} // namespace doraven
