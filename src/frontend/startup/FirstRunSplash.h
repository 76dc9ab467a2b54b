#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The welcome picture, which follows the splash at every start until it has once been tapped away.
class FirstRunSplash : public MenuLayer {
public:
    void setNextLayer(int tag) override;

protected:
    void onEnter() override { addLayerAssets(); }

private:
    void addLayerAssets();
};

} // namespace doraven
