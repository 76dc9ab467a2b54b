#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The picture that introduces the skill test or, once every level is passed, the one that comes with its reward.
/// A tap leads to the ladder.
class SkillTestSplash : public MenuLayer {
public:
    void setNextLayer(int tag) override;

protected:
    void onEnter() override;

private:
    bool m_showsReward = false;
};

} // namespace doraven
