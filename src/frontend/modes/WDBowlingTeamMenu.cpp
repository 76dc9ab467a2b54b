/*
 * Shows the levels as open, won or locked tiles and starts a match at an open one. `setNextLayer`
 * records the level in `lastChosenIndex`; when the menu is built again after a win, that tile goes
 * through `showWin`, which stamps it and counts its stars. `countdownEnded` then clears the win
 * and moves the list on. `worldLevel` decides what is open, `WDRating` what has been won.
 */
#include "frontend/modes/WDBowlingTeamMenu.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Entropy.h"
#include "frontend/modes/LevelTarget.h"
#include "frontend/modes/MatchStars.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "layout/StarRating.h"
#include "layout/TeamTile.h"
#include "match/scene/MatchSetup.h"

namespace doraven {
namespace {

/// The names and kits on the tiles. The sides that bowl come from the team file, which lists the strongest first.
constexpr const char* kLevelCountries[kLevelCount] = {
    "Canada",    "Netherlands", "Kenya",       "Ireland", "Zimbabwe",  "Bangladesh", "West Indies",
    "Sri Lanka", "Pakistan",    "New Zealand", "England", "Australia", "India",      "South Africa",
};

// `levelTarget` has a 20 of its own for the overs, so the two must change together.
constexpr int kOvers = 20;
constexpr float kSecondsBeforeStamp = 0.8f;
constexpr float kSecondsBeforeScroll = 0.1f;
constexpr int kZStamp = 6;

void addDominated(Node& tile)
{
    const Resolution& r = resolution();
    const Point offset{-r.GAME_MENU_WDBATTINGTEAM_DomStamp_X_OFFSET, r.GAME_MENU_WDBATTINGTEAM_DomStamp_Y_OFFSET};
    tile.addChild(create<Sprite>(r.IPhone_Wd_Dominated_Stamp),
                  {.at = tile.contentSize().centre() + offset, .z = kZStamp});
    addTrophyBesideBowler(tile, "world_dom_trophy.png");
}

/// Empty if the team file is too short.
std::string opponentOf(int level)
{
    const std::vector<std::string>& names = GameState::sharedGameState().teamNames;
    // Runs backwards, so that the first level meets the weakest side: with fourteen levels, level
    // 0 takes index 14 and level 13 takes index 1. The file therefore needs at least fifteen
    // names, and index 0 is never used.
    const auto index = static_cast<size_t>(kLevelCount - level);
    return index < names.size() ? names[index] : std::string();
}

} // namespace

WDBowlingTeamMenu::WDBowlingTeamMenu()
    : TileScreen(kScreenWDBowlingTeam, kScreenModeSelection, menuStates().levelPageWD)
{
}

void WDBowlingTeamMenu::setNextLayer(int level)
{
    GameState& state = GameState::sharedGameState();
    playClick();
    rememberPage(level + 1);
    menuStates().returnScreen = kScreenWDBowlingTeam;
    // A locked tile still clicks and has its page remembered, but starts nothing.
    if (level > state.worldLevel)
        return;

    FlurryHelper::sharedHelper().logFlurryEventWithParameter("Rador Eraroderur - started", "level",
                                                             std::to_string(level + 1));
    state.wdCurrentLevel = level;
    menuStates().lastChosenIndex = level;
    // The target grows with the level: 180 to 192 runs at level 0, 500 to 528 at level 13, the
    // draw deciding within the range.
    startMatch({.mode = kModeRadorEraroderur,
                .battingTeam = kAllStars,
                .bowlingTeam = opponentOf(level),
                .overs = kOvers,
                .target = levelTarget(level, nextLrand48())});
}

void WDBowlingTeamMenu::addLayerAssets()
{
    addMenuFrame(Resolution::IPhone_Wd_Title);
    for (int level = 0; level < kLevelCount; ++level)
        addLevelTile(level);
    addTileList();
}

void WDBowlingTeamMenu::addLevelTile(int level)
{
    const Resolution& r = resolution();
    const GameState& state = GameState::sharedGameState();
    // `worldLevel` is itself open: at 3, levels 0 to 3 can be played.
    const bool open = level <= state.worldLevel;

    // A locked tile has the same picture pressed and unpressed, so a touch doesn't change its
    // look.
    const TilePtr tile =
        open ? addTile(level, r.PlayTile, r.PlayTilePress) : addTile(level, r.Locked_Play_Tile, r.Locked_Play_Tile);
    addTeamName(*tile, kLevelCountries[level], kRatedTeamNameHeight);
    addBowlerFigure(*tile, kLevelCountries[level]);

    auto rating = tile->addChild(create<StarRating>(), {.at = StarRating::placeOn(*tile)});
    if (!open)
        rating->setImage(r.IPhone_Wd_locked_Tile);

    // Tested before the rating, which still holds the stars from before this win.
    if (state.wdLevelWon && level == menuStates().lastChosenIndex) {
        showWin(*tile, *rating, level);
    } else if (state.WDRating[level] > 0) {
        addDominated(*tile);
        rating->showStars(state.WDRating[level]);
    } else {
        addTrophyBesideBowler(*tile, "world_dom_trophy_base.png");
    }
}

// A first win waits a moment, then stamps with a sound and counts. A better result on a level
// already won, say 3 stars after 2, stamps and counts at once in silence. A result that is no
// better shows the old stars without counting.
void WDBowlingTeamMenu::showWin(Node& tile, StarRating& rating, int level)
{
    menuStates().scrollLock = true;
    int& record = GameState::sharedGameState().WDRating[level];
    // Copied first, because `raiseToMatchStars` writes through `record`.
    const int oldStars = record;
    if (!raiseToMatchStars(record)) {
        addDominated(tile);
        rating.showStars(oldStars);
        countdownEnded();
        return;
    }

    const int stars = record;
    // Holds the tile and its stars by reference and may run 0.8 s later, so both must still be on
    // the screen then.
    const auto stampAndCount = [this, &tile, &rating, stars] {
        addDominated(tile);
        rating.countUpTo(stars, [this] { countdownEnded(); });
    };
    if (oldStars > 0) {
        stampAndCount();
        return;
    }
    performSelectorAfterDelay(
        [stampAndCount] {
            playEffect(sound::kDominated);
            stampAndCount();
        },
        kSecondsBeforeStamp);
}

void WDBowlingTeamMenu::countdownEnded()
{
    GameState& state = GameState::sharedGameState();
    // Cleared after the last level too, where nothing scrolls: left set, a later lost level would come back as a
    // silent win, turn a page and hold the list for 3 s.
    state.wdLevelWon = false;
    if (state.wdCurrentLevel < kLevelCount)
        performSelectorAfterDelay([this] { autoScroll(); }, kSecondsBeforeScroll);
    else
        autoScrollCompletes();
}

} // namespace doraven
