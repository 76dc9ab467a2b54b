/*
 * Searches for an opponent over Bluetooth and gives up once thirty seconds have passed. Entering
 * the screen opens the link, builds the waiting view and starts a timer whose ticks run
 * `updateStatus`, which either redraws the status line or swaps in the try-again view.
 * `m_secondsSearched` ties these together: it picks the status text, ends the search and decides
 * whether `setNextLayer` may leave. Whatever changes with the search hangs under `m_view`, so the
 * frame around it stays.
 */
#include "frontend/twoplayer/MultiplayerScreen.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "engine/platform/Activity.h"
#include "frontend/twoplayer/TwoPlayerFrame.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/twoplayer/MultiplayerHelper.h"

namespace doraven {
namespace {

constexpr int kTwoPlayerOvers = 5;

constexpr std::string_view kStatusTimer = "status";
constexpr int kHopefulSeconds = 20;
constexpr int kSearchSeconds = 30;
constexpr float kGamePlayStartSeconds = 0.1f;

/// As fractions of the window's width.
constexpr float kHeadlineFontSize = 15.0f / 480;
constexpr float kStatusFontSize = 12.0f / 480;

// After 7 seconds, 7 % 4 gives three dots, and at 8 the line starts again with none. The dots
// still run at 20; from 21 on the text is fixed.
std::string statusAfter(int seconds)
{
    constexpr int kDotCycle = 4;
    if (seconds > kHopefulSeconds)
        return "Praying to God";
    return "Looking for Bluetooth" + std::string(static_cast<size_t>(seconds % kDotCycle), '.');
}

LabelPtr makeHeadline(std::string_view text)
{
    return makeShadowedLabel(text, resolution().WINDOW_WIDTH * kHeadlineFontSize);
}

} // namespace

void MultiplayerScreen::onEnter()
{
    // The activity is asked for the link before it hears that the search has begun.
    MultiplayerHelper::sharedHelper().connectToDevice();
    addLayerAssets();
    addAssetsForStateWaiting();
    GameState::sharedGameState().oversPerInnings = kTwoPlayerOvers;
    observe(notification::kGameplayStartMP, [this] { scheduleGamePlayInit(); });
}

void MultiplayerScreen::setNextLayer(int /*tag*/)
{
    // The count passes the limit only when the search is given up, at 31, so an earlier call does
    // nothing.
    if (m_secondsSearched > kSearchSeconds)
        goToScreen(kScreenMultiplayerTeamSelection);
}

void MultiplayerScreen::scheduleGamePlayInit()
{
    performSelectorAfterDelay([this] { setNextLayer(kNoTag); }, kGamePlayStartSeconds);
}

void MultiplayerScreen::addLayerAssets()
{
    addTwoPlayerFrame(*this, [this] { backButtonPressed(); });
}

void MultiplayerScreen::startView()
{
    // There is no view on the first call. Later, removing the old one takes its spinner, status
    // line and headlines with it.
    if (m_view)
        m_view->removeFromParent();
    m_view = addChild(create<Node>(), {.z = kZMenuFrame});
    m_view->addChild(makeHeadline("LOOKING FOR AN OPPONENT NEARBY"),
                     {.at = resolution().at(0.5f, 0.7f), .anchor = anchor::kTop});
}

void MultiplayerScreen::addAssetsForStateWaiting()
{
    const Resolution& r = resolution();
    FlurryHelper::sharedHelper().logFlurryEvent("2P looking for opponent started");
    startView();
    m_view->addChild(makeHeadline("PLEASE WAIT"), {.at = r.at(0.5f, 0.15f), .anchor = anchor::kBottom});
    showActivityIndicator();
    showStatus();
    // The interval of one second is what makes the count of ticks a count of seconds.
    timers().schedule(
        kStatusTimer, [this](float) { updateStatus(); }, 1);
}

void MultiplayerScreen::showActivityIndicator()
{
    // Unlike the other screens' marks, the lobby's keeps its pictures' size on the narrow screen.
    m_view->addChild(makeSpinner(), {.at = resolution().centre(), .scale = 1});
}

void MultiplayerScreen::showStatus()
{
    const Resolution& r = resolution();
    // Each text gets a new label, so the old one has to go first or the two would overlap.
    if (m_statusLabel)
        m_statusLabel->removeFromParent();
    m_statusLabel = m_view->addChild(
        makeShadowedLabel(statusAfter(m_secondsSearched), r.WINDOW_WIDTH * kStatusFontSize), {.at = r.at(0.5f, 0.3f)});
}

void MultiplayerScreen::updateStatus()
{
    // The lobby lingers for a moment after the link has started the match, or has ended.
    const MultiplayerHelper& link = MultiplayerHelper::sharedHelper();
    // Returning before the increment freezes the count, so a match that has begun cannot run into
    // the give-up branch.
    if (link.hasMatch() || !link.isOpen())
        return;
    // Ticks 1 to 30 redraw the line. Tick 31 gives up and leaves the count above the limit, which
    // the try-again button needs in order to leave.
    if (++m_secondsSearched <= kSearchSeconds)
        showStatus();
    else
        addAssetsForStateTryAgain();
}

void MultiplayerScreen::addAssetsForStateTryAgain()
{
    // Stopped first, as another tick with the link open would come back here and show the message
    // again.
    timers().unschedule(kStatusTimer);
    startView();
    const MenuItemPtr tryAgain = makeButton("iPhone_try_again_button.png", "iPhone_try_again_button_pressed.png",
                                            [this] { setNextLayer(kNoTag); });
    tryAgain->setPosition(resolution().at(0.5f, 0.3f));
    m_view->addChild(makeMenu({tryAgain}));

    MultiplayerHelper::sharedHelper().disconnectAndTryAgain();
    showMessageBox("Both devices must have Bluetooth turned on and be either paired or visible to other devices. "
                   "Activate these in system settings.",
                   "NO OPPONENT FOUND");
}

void MultiplayerScreen::backButtonPressed()
{
    m_view->removeFromParent();
    MultiplayerHelper::sharedHelper().disconnectFromAllPeers();
}

} // namespace doraven
