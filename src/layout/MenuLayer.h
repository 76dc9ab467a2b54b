#pragma once

#include "engine/scene/Layer.h"

namespace doraven {

/// A full-screen page of the game, or an overlay of the match that is built like one.
///
/// A screen's constructor creates no nodes: `onEnter` builds all its children, so a screen that is made but never shown
/// costs and changes nothing. The children go with the screen, and the director then drops the unused textures.
class MenuLayer : public Layer {
public:
    /// Every screen hears the device's keys; one that has a back button overrides `keyBackClicked`.
    MenuLayer() { setKeypadEnabled(true); }

    /// A new scene with this screen as its only child.
    std::shared_ptr<Scene> scene() { return sceneWith(shared_from_this()); }

    /// Leads on from the screen. `tag` tells which of its buttons or tiles was pressed, where it has several.
    virtual void setNextLayer(int /*tag*/) {}

protected:
    /// Builds the screen. A screen that does more on entering, such as listening for a notification, overrides
    /// `onEnter` and calls this itself.
    void onEnter() override { addLayerAssets(); }
    virtual void addLayerAssets() {}
};

} // namespace doraven
