#include "frontend/menus/ModeSelectionMenu.h"

#include "core/DVHelper.h"
#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "engine/platform/Audio.h"
#include "frontend/promotions/PromoManager.h"
#include "frontend/promotions/PromoTiles.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "tournaments/TournamentManager.h"

namespace doraven {

struct ModeTile {
    int tag;
    const char* picture;
    /// How far up the tile the picture stands.
    float height;
    const char* label;
};

namespace {

enum TileTag { kAcademy = 5, kSlog, kLadder, kIPL, kDOD, kWorldCup, kTwoPlayers, kMoreGames };

constexpr ModeTile kModeTiles[] = {
    {kAcademy, Resolution::PlayMenu_Academy_Title, 0.58f, "BECOME THE BEST"},
    {kSlog, Resolution::IPhone_Ass_Title, 0.55f, "BEAT YOUR BEST"},
    {kLadder, Resolution::IPhone_Wd_Title, 0.54f, "BEAT THEM ALL"},
    {kIPL, Resolution::IPhone_Ipl_Tile, 0.58f, "BECOME THE CHAMPION"},
    {kDOD, Resolution::IPhone_Dod_Tile, 0.58f, "BEAT THE BEST"},
    {kWorldCup, Resolution::IPhone_Wc_Tile, 0.58f, "BEAT THE BEST"},
    {kTwoPlayers, Resolution::IPhone_2p_Title, 0.56f, "BEAT YOUR FRIENDS"},
};
constexpr float kPromoPictureHeight = 0.51f;

void promoTilePressed(const std::string& url)
{
    DVHelper::sharedHelper().openURL(url);
}

/// Answers with the board of a tournament that is under way, or else with its team choice. A fixture that is still
/// held goes back to the first stage's board; otherwise the scheduler finds the player's fixture again.
MenuScreenId enterTournament(GameMode mode)
{
    TournamentManager& manager = TournamentManager::forMode(mode);
    if (!manager.tournament().isUnderWay())
        return manager.teamChoiceScreen();
    if (manager.holdsFixture())
        return manager.firstBoard();
    manager.checkNextMatch();
    return menuStates().currentScreen;
}

/// Duv Irez Uzud, Rador Eraroderur and the World Cup leave the return screen as it was.
bool setsReturnScreen(TileTag tag)
{
    return tag != kSlog && tag != kLadder && tag != kWorldCup;
}

MenuScreenId screenBehind(TileTag tag)
{
    switch (tag) {
    case kAcademy:
        return kScreenAMModeSelect;
    case kSlog:
        return kScreenASSlogOvers;
    case kLadder:
        return kScreenWDBowlingTeam;
    case kIPL:
        return enterTournament(kModeIPL);
    case kDOD:
        return enterTournament(kModeDOD);
    case kWorldCup:
        return enterTournament(kModeWorldCup);
    case kTwoPlayers:
        return kScreenMultiplayerTeamSelection;
    case kMoreGames:
        return kScreenMoreGames;
    }
    return kScreenModeSelection;
}

} // namespace

ModeSelectionMenu::ModeSelectionMenu()
    : TileScreen(kScreenModeSelection, kScreenPlayMenu, menuStates().modeSelectionPage)
{
}

void ModeSelectionMenu::setNextLayer(int tag)
{
    playClick();
    rememberPage();
    if (tag == kMoreGames)
        FlurryHelper::sharedHelper().logFlurryEvent("More Games view");
    if (setsReturnScreen(static_cast<TileTag>(tag)))
        menuStates().returnScreen = kScreenModeSelection;
    goToScreen(screenBehind(static_cast<TileTag>(tag)));
}

void ModeSelectionMenu::addLayerAssets()
{
    Audio::sharedAudio().preloadEffect(sound::kWhoosh);
    addBackgroundAndLabels();
    addHelperButtons();
    addPromoTiles();
    // Only the promotions shown stand before the first mode. Counting every entry of the list would open it past the
    // academy's tile whenever one of them is hidden.
    markLeadingPages();
    addMenuButtons();

    // The coach on the play menu leads to the academy past this screen, and the page left here no longer applies.
    if (menuStates().returnScreen == kScreenPlayMenu)
        rememberPage(1);
    addTileList();
}

void ModeSelectionMenu::addBackgroundAndLabels()
{
    addMenuBackground(*this);
    addMenuTitle(*this, Resolution::IPhone_DV_Title);
    addMenuSubtitle(*this, "CHOOSE A GAME TYPE", 0.49f);
}

void ModeSelectionMenu::addHelperButtons()
{
    addBackButton(*this, [this] { backButtonPressed(); });
    // Unlike that of the other tile screens, this one does not click.
    addHowToPlayButton(*this, [this] { leaveThrough(&ModeSelectionMenu::goToHowToPlay, Click::silent); });
}

void ModeSelectionMenu::addPromoTiles()
{
    const std::vector<PromoTile>& promotions = PromoTiles::sharedTiles().promoTiles;
    for (auto promotion = promotions.rbegin(); promotion != promotions.rend(); ++promotion)
        if (PromoTiles::shouldAddPromoTile(*promotion))
            addPromoTile(*promotion);
}

void ModeSelectionMenu::addPromoTile(const PromoTile& promotion)
{
    auto picture = create<Sprite>(PromoTiles::picturePath(promotion));
    if (!picture->frame())
        return;

    // The list may be replaced while the screen is showing, so the tile keeps its own copy of the link. The screen
    // stays, and the tile takes its look back.
    TilePtr tile = addTile(Resolution::IPhone_Tile, Resolution::IPhone_Pressed_Tile, nullptr);
    tile->setCallback([tile = tile.get(), url = promotion.url] {
        tile->buttonUnselected();
        promoTilePressed(url);
    });
    tile->addChild(picture, {.at = tile->contentSize().at(0.5f, kPromoPictureHeight)});
}

void ModeSelectionMenu::addMenuButtons()
{
    for (const ModeTile& mode : kModeTiles)
        if (mode.tag != kTwoPlayers || !GameState::sharedGameState().isAmazonStore)
            createTileButton(mode);
    createMoreGamesTile();
}

void ModeSelectionMenu::createTileButton(const ModeTile& mode)
{
    const Resolution& r = resolution();
    const TilePtr tile = addTile(mode.tag, r.IPhone_Tile, r.IPhone_Pressed_Tile);
    const Size size = tile->contentSize();
    tile->addChild(create<Sprite>(mode.picture), {.at = size.at(0.5f, mode.height)});
    tile->addChild(makeShadowedLabel(mode.label, r.FONT_SIZE_2 * 0.65f, {size.width * 0.9f, 0}),
                   {.at = size.at(0.5f, 0.3f)});
}

void ModeSelectionMenu::createMoreGamesTile()
{
    if (PromoManager::hasSavedList())
        addTile(kMoreGames, "moreGames/DV_PANEL_MoreGames.png", "moreGames/DV_PANEL_MoreGames_pressed.png");
}

} // namespace doraven
