#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The welcome picture, which follows the splash at every start until it has once been tapped away.
class FirstRunSplash : public MenuLayer {
public:
    void setNextLayer(int tag) override;

private:
    void addLayerAssets() override;
};

} // namespace doraven
