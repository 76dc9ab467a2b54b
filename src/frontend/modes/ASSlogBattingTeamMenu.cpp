/*
 * Lists the sides for the length chosen on the overs menu and starts an innings with the one
 * picked. The length is looked up from `oversPerInnings` when the menu is built and decides which
 * ratings and which remembered page are used. `setNextLayer` notes the side in `lastChosenIndex`,
 * and on the way back that side's tile alone counts up its new stars.
 */
#include "frontend/modes/ASSlogBattingTeamMenu.h"

#include "core/FlurryHelper.h"
#include "core/Text.h"
#include "frontend/modes/MatchStars.h"
#include "frontend/modes/SlogLength.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "layout/StarRating.h"
#include "layout/TeamTile.h"
#include "match/scene/MatchSetup.h"

namespace doraven {
namespace {

const SlogLength& chosenLength()
{
    return slogLength(GameState::sharedGameState().oversPerInnings);
}

// With the flag cleared, the next visit shows the stars without counting them again.
void countdownEnded()
{
    GameState::sharedGameState().newASSRating = false;
    menuStates().scrollLock = false;
}

/// Shows the stars of the innings just played, and raises `bestStars` to them.
void showInnings(StarRating& rating, int& bestStars)
{
    const int oldStars = bestStars;
    if (!raiseToMatchStars(bestStars)) {
        // Unlike the levels of Rador Eraroderur, these sound every ball that they show again.
        for (int star = 0; star < oldStars; ++star)
            rating.addRating();
        countdownEnded();
        return;
    }
    // The list stays still until `countUpTo` calls `countdownEnded`.
    menuStates().scrollLock = true;
    rating.countUpTo(bestStars, countdownEnded);
}

} // namespace

// The base class is set up before `m_length`, so the page has to come from `chosenLength()` and
// not from the member.
ASSlogBattingTeamMenu::ASSlogBattingTeamMenu()
    : TileScreen(kScreenASSlogBattingTeam, kScreenASSlogOvers, menuStates().*chosenLength().teamPage),
      m_length(chosenLength())
{
}

void ASSlogBattingTeamMenu::setNextLayer(int team)
{
    playClick();
    // Pages count from 1, sides from 0.
    rememberPage(team + 1);
    menuStates().returnScreen = kScreenASSlogBattingTeam;
    menuStates().lastChosenIndex = team;
    FlurryHelper::sharedHelper().logFlurryEventWithParameter(
        FormattedString("Duv Irez Uzud, %i overs - started", m_length.overs), "team", kCountries[team]);
    startMatch(
        {.mode = kModeDuvIrezUzud, .battingTeam = kCountries[team], .bowlingTeam = kAllStars, .overs = m_length.overs});
}

void ASSlogBattingTeamMenu::addLayerAssets()
{
    addMenuFrame(Resolution::IPhone_Ass_Title);
    for (int team = 0; team < std::ssize(kCountries); ++team)
        addSideTile(team);
    addTileList();
}

void ASSlogBattingTeamMenu::addSideTile(int team)
{
    const TilePtr tile = addTeamTile(team, kCountries[team], kCountries[team], kRatedTeamNameHeight);

    GameState& state = GameState::sharedGameState();
    // A reference into the saved ratings, at 10 overs `ASSRating10`, so `showInnings` raises the
    // record itself.
    int& stars = (state.*m_length.ratings)[team];
    auto rating = tile->addChild(create<StarRating>(), {.at = StarRating::placeOn(*tile)});
    if (state.newASSRating && team == menuStates().lastChosenIndex)
        showInnings(*rating, stars);
    else
        rating->showStars(stars);
}

} // namespace doraven
