/*
 * Gives the tournament screens their shared steps: writing on a board, hiding a table's counts,
 * and leaving, giving up or playing on. The button handlers change the manager's state first and
 * then click through to the next screen.
 */
#include "tournaments/TournamentKit.h"

#include "core/FlurryHelper.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "tournaments/TournamentManager.h"

namespace doraven {
namespace {

void resumeLaterPressed(TournamentManager& manager)
{
    manager.resumeLater();
    clickThroughTo(kScreenModeSelection);
}

void quitPressed(TournamentManager& manager)
{
    resetAndLeave(manager, "retired", manager.teamChoiceScreen());
}

} // namespace

void resetAndLeave(TournamentManager& manager, const char* action, MenuScreenId nextScreen)
{
    manager.resetData();
    FlurryHelper::sharedHelper().logFlurryEvent(manager.eventName(action));
    clickThroughTo(nextScreen);
}

LabelPtr writeOn(Node& board, std::string_view text, float size, const Placement& place, Colour colour, TextAlign align)
{
    auto label = board.addChild(makeShadowedLabel(text, size, {}, align), place);
    label->setColour(colour);
    return label;
}

std::vector<TeamRecord> withoutCounts(std::vector<TeamRecord> table)
{
    // The new record is complete before it is assigned, so reading `team` on the right is sound.
    // All fields but name and id fall back to their defaults, and the rows keep their order.
    for (TeamRecord& team : table)
        team = {.name = team.name, .id = team.id};
    return table;
}

std::shared_ptr<Menu> makeLeaveOrRetireMenu(TournamentManager& manager)
{
    const Resolution& r = resolution();
    // The buttons capture the manager by reference, so it has to outlive the menu.
    auto menu = makeMenu({
        makeButton(r.WORLDCUP_TV_LEAVE_BUTTON, r.WORLDCUP_TV_LEAVE_BUTTON_PRESSED,
                   [&manager] { resumeLaterPressed(manager); }),
        makeButton(r.WORLDCUP_TV_RETIRE_BUTTON, r.WORLDCUP_TV_RETIRE_BUTTON_PRESSED,
                   [&manager] { quitPressed(manager); }),
    });
    menu->setPosition(r.centre());
    menu->alignItemsVertically();
    return menu;
}

void playFromResultsScreen(const TournamentManager& manager)
{
    playClick();
    // The target goes first, because `startMatch` reads it from `GameState`.
    manager.calcTargetScore();
    manager.startMatch();
}

} // namespace doraven
