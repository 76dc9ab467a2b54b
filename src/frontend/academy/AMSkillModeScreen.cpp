#include "frontend/academy/AMSkillModeScreen.h"

#include "core/GameState.h"
#include "core/Sounds.h"
#include "core/Text.h"
#include "engine/platform/Audio.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/academy/AcademyMode.h"
#include "match/academy/SMManager.h"

#include <utility>

namespace doraven {
namespace {

constexpr float kSecondsBeforeTick = 0.8f;
constexpr float kSecondsBeforeScroll = 0.2f;

constexpr char kLockedTile[] = "Academy/skill_tile_disabled.png";
constexpr char kEmptyMark[] = "drs_toggle_none.png";
constexpr char kTick[] = "drs_toggle_on.png";

SMManager& ladder()
{
    return SMManager::sharedManager();
}

/// The level whose pass is to be shown, or 0. Whatever the answer, the news of a pass is used up.
int takeLevelJustPassed()
{
    const bool won = std::exchange(GameState::sharedGameState().skillLevelWon, false);
    const int level = ladder().currentLevel;
    return won && level == SMManager::getLatestLevel() && level < ladder().getLevelCount() ? level : 0;
}

const char* markFor(int level)
{
    if (!ladder().getLevelOpen(level))
        return Resolution::IPhone_Wd_locked_Tile;
    return ladder().getLevelCompleted(level) ? kTick : kEmptyMark;
}

void addMark(Node& tile, std::string_view image)
{
    tile.addChild(makePicture(image), {.at = tile.contentSize().at(0.5f, 0.45f)});
}

void writeOnTile(Node& tile, std::string_view text, float size, float height)
{
    const Size box{tile.contentSize().width * 0.9f, 0};
    tile.addChild(makeLabel(text, resolution().FONT_SIZE_2 * size, box), {.at = tile.contentSize().at(0.5f, height)})
        ->setColour(kBlack);
}

} // namespace

AMSkillModeScreen::AMSkillModeScreen() : AcademyScreen(kScreenAMSkillMode, menuStates().skillLevelPage) {}

void AMSkillModeScreen::setNextLayer(int level)
{
    playClick();
    rememberPage();
    menuStates().returnScreen = kScreenAMSkillMode;
    AcademyMode::startSkillTest(level);
}

void AMSkillModeScreen::goToHowToPlay()
{
    menuStates().skillTestSplashFromHelp = true;
    menuStates().returnScreen = kScreenAMSkillMode;
    goToScreen(kScreenSkillTestSplash);
}

void AMSkillModeScreen::onEnter()
{
    ladder().loadLevelsData();
    addLayerAssets();
}

void AMSkillModeScreen::addLayerAssets()
{
    addAcademyFrame("Tobin_skill_prize.png");

    const int justPassed = takeLevelJustPassed();
    std::vector<TilePtr> lockedTiles;
    for (int level = 1, count = ladder().getLevelCount(); level <= count; ++level) {
        const TilePtr tile = addLevelTile(level);
        addMark(*tile, level == justPassed ? kEmptyMark : markFor(level));
        if (level == justPassed)
            performSelectorAfterDelay([this, tile] { addCompleted(*tile); }, kSecondsBeforeTick);
        // The list opens at the highest open level.
        if (ladder().getLevelOpen(level))
            rememberPage(level);
        else
            lockedTiles.push_back(tile);
    }
    // After a first pass it opens a page before, to move on from there, and still keeps the highest open level as its
    // page. The page before is the level passed, unless a later level was open already, where the tick comes on a tile
    // off the screen.
    menuStates().scrollLock = justPassed != 0;
    const int highestOpen = menuStates().skillLevelPage;
    if (justPassed)
        rememberPage(highestOpen - 1);

    // At 480x320 the dots of the twenty levels reach the prize button's left edge, and stop there.
    addBoardList();
    rememberPage(highestOpen);
    for (const TilePtr& tile : lockedTiles)
        tile->setEnabled(false);
}

TilePtr AMSkillModeScreen::addLevelTile(int level)
{
    TilePtr tile = ladder().getLevelOpen(level)
                       ? addBoard(level, "Academy/skill_tile.png", "Academy/skill_tile_pressed.png")
                       : addBoard(level, kLockedTile, kLockedTile);
    writeOnTile(*tile, FormattedString("SKILL TEST %d", level), 1, 0.9f);
    writeOnTile(*tile, ladder().getLevelDescription(level), 0.8f, 0.7f);
    return tile;
}

void AMSkillModeScreen::addCompleted(Node& tile)
{
    addMark(tile, kTick);
    if (!ladder().levelPlaySound) {
        menuStates().scrollLock = false;
        return;
    }
    playEffect(sound::kDominated);
    performSelectorAfterDelay([this] { autoScroll(); }, kSecondsBeforeScroll);
}

void AMSkillModeScreen::autoScrollCompletes()
{
    TileScreen::autoScrollCompletes();
    SMManager::updateLatestLevel(ladder().currentLevel + 1);
}

} // namespace doraven
