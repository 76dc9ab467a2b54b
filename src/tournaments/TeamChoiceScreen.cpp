/*
 * Shows a tournament's teams as tiles and, once one is chosen, starts the tournament with it and
 * moves on. A tile's tag doubles as the team's place in `teamChoices`, so the tiles have to be
 * added in that order. The three constructors at the end supply just the mode, the remembered page
 * and the pictures.
 */
#include "tournaments/TeamChoiceScreen.h"

#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "layout/TeamTile.h"
#include "tournaments/TournamentManager.h"

namespace doraven {

TeamChoiceScreen::TeamChoiceScreen(GameMode mode, int& page, const Pictures& pictures)
    : TileScreen(TournamentManager::forMode(mode).teamChoiceScreen(), kScreenModeSelection, page),
      m_manager(TournamentManager::forMode(mode)), m_pictures(pictures)
{
}

void TeamChoiceScreen::onEnter()
{
    addMenuFrame(m_pictures.title);
    const Tournament& tournament = m_manager.tournament();
    for (int choice = 0; const std::string& team : tournament.teamChoices()) {
        const TilePtr tile = addTeamTile(choice, team, tournament.kitName(team));
        if (m_pictures.trophy)
            addTrophyBesideBatsman(*tile, tournament.hasTrophy(choice) ? m_pictures.trophy : m_pictures.trophyBase);
        ++choice;
    }
    addTileList();
}

void TeamChoiceScreen::setNextLayer(int tag)
{
    playClick();
    rememberPage(tag + 1);
    // This has to come before `checkNextMatch`, which stores the team choice again as long as the
    // player has no record in the tournament.
    m_manager.chooseTeam(tag);

    MenuStates& menus = menuStates();
    menus.returnScreen = m_manager.teamChoiceScreen();
    if (m_manager.tournament().format().isLeague())
        m_manager.checkNextMatch();
    else
        menus.currentScreen = kScreenWCLoading;
    menus.changeLayer();
}

IPLTeamSelection::IPLTeamSelection()
    : TeamChoiceScreen(kModeIPL, menuStates().teamPageIPL,
                       {Resolution::IPhone_Ipl_Title, Resolution::Ipl_Trophy, Resolution::Ipl_Trophy_Base})
{
}

DODTeamSelection::DODTeamSelection()
    : TeamChoiceScreen(kModeDOD, menuStates().teamPageDOD,
                       {Resolution::IPhone_Dod_Title, Resolution::Dod_Trophy, Resolution::Dod_Trophy_Base})
{
}

// With no trophy picture given, both trophy pointers stay null and `onEnter` adds nothing beside
// the batsmen.
WCBattingTeamMenu::WCBattingTeamMenu()
    : TeamChoiceScreen(kModeWorldCup, menuStates().teamPageWC, {Resolution::IPhone_Wc_Title})
{
}

} // namespace doraven
