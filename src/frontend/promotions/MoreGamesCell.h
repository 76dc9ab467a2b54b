#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frontend/promotions/PromoManager.h"

namespace doraven {

/// One row of the more-games screen: a panel with a game's icon, name, text and buttons.
class MoreGamesCell : public Sprite {
public:
    static constexpr const char* kPanelImage = "moreGames/PANEL_Black.png";

    explicit MoreGamesCell(MoreGamesEntry game);

private:
    /// From the 823 by 203 in which the panel's layout is given.
    Point onPanel(float x, float y) const;
    /// The text goes down no further than `buttonsTop`.
    void addTexts(const std::string& text, float buttonsTop);
    void addIcon(Node& menu, const MenuItem::Callback& callback);
    void addStoreButtons(Node& menu);
    void addOpenButton(Node& menu);

    void trailerPressed() const;
    void screenshotsPressed() const { openStorePage("More Games screenshots"); }
    void storePressed() const { openStorePage("More Games download"); }
    void iconPressed() const { openStorePage("More Games icon"); }
    void openStorePage(const char* event) const;
    void openPressed() const;
    void report(const char* event) const;

    /// A copy, since a download may replace the list while the row is on screen.
    MoreGamesEntry m_game;
};

} // namespace doraven
