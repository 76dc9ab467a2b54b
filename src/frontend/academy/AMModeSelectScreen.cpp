/*
 * Shows the academy's hub of three tiles and routes the choice of one. Practice leads to the
 * bowlers, and the skill test to its ladder, or first to a splash picture that is still unseen.
 * The choice also sets the game state's isSkillTest flag and overwrites the menu's return screen,
 * which goBack reads to find the way out.
 */
#include "frontend/academy/AMModeSelectScreen.h"

#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "engine/data/Settings.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "layout/Stroke.h"
#include "match/academy/SMManager.h"

namespace doraven {
namespace {

// The values also give the order of the pages: setNextLayer remembers page tag + 1, so kPractice
// is page 3.
enum TileTag { kHowToPlay, kSkillTest, kPractice };

SpritePtr addEmblem(Node& tile, std::string_view image, float height)
{
    return tile.addChild(create<Sprite>(image), {.at = tile.contentSize().at(0.5f, height)});
}

void addLadderProgress(Node& tile)
{
    SMManager& ladder = SMManager::sharedManager();
    const std::string text =
        FormattedString("COMPLETED %d / %d", ladder.getCompletedLevelCount(), ladder.getLevelCount());
    tile.addChild(makeShadowedLabel(text, resolution().FONT_SIZE_2 * 0.8f), {.at = tile.contentSize().at(0.5f, 0.55f)});
    tile.addChild(create<Sprite>("sash_WIN.png"), {.at = tile.contentSize().at(0.73f, 0.69f)});
}

/// The introduction, or the closing picture, has not been seen yet.
bool isSplashDue()
{
    // Until the introduction is seen it is due, whatever the ladder's state. After that, only a
    // complete ladder whose closing picture is unseen makes the splash due again.
    if (!settings().getBool(setting::kIsSkillTestSplashShown))
        return true;
    return SMManager::sharedManager().isLadderComplete() && !settings().getBool(setting::kIsSkillTestSplashPostShown);
}

} // namespace

AMModeSelectScreen::AMModeSelectScreen()
    : TileScreen(kScreenAMModeSelect, kScreenModeSelection, menuStates().academyHubPage)
{
}

void AMModeSelectScreen::setNextLayer(int tag)
{
    playClick();
    rememberPage(tag + 1);
    // This replaces kScreenPlayMenu if that was stored, so goBack then leads to the mode selection
    // unless the play menu is stored again.
    menuStates().returnScreen = kScreenAMModeSelect;
    // Leaves before isSkillTest is touched, so reading the help keeps the flag as it was.
    if (tag == kHowToPlay)
        return howToPlaySel();

    GameState::sharedGameState().isSkillTest = tag == kSkillTest;
    if (tag == kSkillTest)
        goToScreen(isSplashDue() ? kScreenSkillTestSplash : kScreenAMSkillMode);
    else
        goToScreen(kScreenAMBowlerSelect);
}

void AMModeSelectScreen::goBack()
{
    goToScreen(menuStates().returnScreen == kScreenPlayMenu ? kScreenPlayMenu : kScreenModeSelection);
}

void AMModeSelectScreen::addLayerAssets()
{
    addHubFrame();
    addHubTiles();
    addTileList();
}

/// The tiles pass behind the coach.
void AMModeSelectScreen::addHubFrame()
{
    const Resolution& r = resolution();
    addChild(makeBackground("academy_background.png"), {.z = kZMenuBackground});
    addChild(makePicture(r.PlayMenu_Academy_Title_2),
             {.at = r.at(0.504f, 0.95f), .anchor = anchor::kTop, .z = kZMenuFrame});
    addChild(makePicture("Academy/academy_tobin_character.png"), {.at = r.at(0.175f, 0), .z = kZTileList + 1});
    // The coach stands one step above the tiles, so the button needs a second step to stay in
    // front of him.
    addBackButton(*this, [this] { backButtonPressed(); })->setZOrder(kZTileList + 2);
}

void AMModeSelectScreen::addHubTiles()
{
    // Each call adds the next page, so the calls below must follow the order of TileTag, or the
    // remembered page would belong to another tile.
    const auto addHubTile = [this](TileTag tag) -> Node& {
        return *addTile(tag, Resolution::SelectTile, Resolution::SelectTilePress);
    };
    addOutline(*addEmblem(addHubTile(kHowToPlay), "how_to_play_tile.png", 0.65f));

    Node& skillTest = addHubTile(kSkillTest);
    addEmblem(skillTest, Resolution::ACADEMY_SKILL_TILE, 0.7f);
    addLadderProgress(skillTest);

    addEmblem(addHubTile(kPractice), Resolution::ACADEMY_PRACTICE_TILE, 0.65f);
}

} // namespace doraven
