#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The lobby. It opens the link, which replaces it with the match; after half a minute without one it gives up.
class MultiplayerScreen : public MenuLayer {
public:
    /// Returns to the team choice, once the search has been given up.
    void setNextLayer(int tag) override;

protected:
    void onEnter() override;

private:
    void scheduleGamePlayInit();
    void addLayerAssets() override;
    void addAssetsForStateWaiting();
    void addAssetsForStateTryAgain();
    /// Replaces the view with one that has only the headline.
    void startView();
    void showActivityIndicator();
    void showStatus();
    void updateStatus();
    void backButtonPressed();

    int m_secondsSearched = 0;
    /// All that stands inside the menu frame.
    NodePtr m_view;
    NodePtr m_statusLabel;
};

} // namespace doraven
