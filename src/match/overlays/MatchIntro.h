#pragma once

#include "engine/scene/Layer.h"

namespace doraven {

/// The card before the first ball, which names the two sides and the task. Academy and two-player matches have none.
class MatchIntro : public Layer {
protected:
    void onEnter() override;

private:
    void addLayerAssets();
    void addTitle(const Node& card);
    static void addSides(Node& card);
    static void addTask(Node& card);
    static void playPressed();
};

} // namespace doraven
