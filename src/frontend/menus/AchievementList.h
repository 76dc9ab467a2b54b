#pragma once

#include "layout/MenuLayer.h"

#include <optional>

namespace doraven {

struct Achievement;

/// Every achievement with its medal, in a list that a finger drags and flings.
class AchievementList : public MenuLayer {
protected:
    void onEnter() override { addAssets(); }
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void keyBackClicked() override { backButtonPressed(); }

private:
    struct Drag {
        float startY;
        /// Where the finger was when the list last followed it.
        float lastY;
        int moveCount = 0;
    };

    void addAssets();
    static void backButtonPressed();
    void addRow(int index, const Achievement& achievement, bool earned);
    void fling(const Drag& drag, float endY);

    NodePtr m_list;
    /// How far the list has been moved up.
    float m_offset = 0;
    std::optional<Drag> m_drag;
};

} // namespace doraven
