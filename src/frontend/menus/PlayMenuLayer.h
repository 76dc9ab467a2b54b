#pragma once

#include "engine/ui/MenuItem.h"
#include "frontend/promotions/TeamDataUpdate.h"
#include "layout/MenuLayer.h"

namespace doraven {

/// The main menu.
class PlayMenuLayer : public MenuLayer {
public:
    /// Opens the mode selection.
    void setNextLayer(int tag) override;

protected:
    void onEnter() override;
    void keyBackClicked() override;

private:
    void addLayerAssets() override;
    void addButtons();

    void updateTeams();
    void cancelButtonPressed();
    void dataUpdateComplete();
    void dataUpdateFailed();
    void resetUIAfterUpdate();
    /// While an update runs, Cancel takes the place of Play and is the only button that works.
    void showUpdateRunning(bool running);

    MenuItemPtr playB;
    MenuItemPtr cancelB;
    std::vector<MenuItemPtr> m_otherButtons;
    NodePtr m_spinner;
    std::optional<TeamDataUpdate> m_update;
};

} // namespace doraven
