#include "tournaments/worldcup/TvScreens.h"

#include "core/FlurryHelper.h"
#include "core/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "tournaments/TournamentKit.h"
#include "tournaments/worldcup/CoachMessages.h"
#include "tournaments/worldcup/DVWorldCupManager.h"
#include "tournaments/worldcup/Television.h"

namespace doraven {
namespace {

constexpr int kZPhone = 2;
constexpr int kZTicker = 5;
/// The final's board has its glow among the phone's pictures.
constexpr int kZGlow = 20;
constexpr int kZFinalsGlow = kZPhone;

/// As fractions of the window; larger than the phone's picture.
constexpr Rect kPhoneArea{0.72916667f, 0, 0.20833333f, 0.25f};

constexpr char kRingTimer[] = "vibrate";
constexpr float kSecondsToRing = 3;
constexpr float kBlinkSeconds = 0.5f;
constexpr uint8_t kBlinkOpacity = 125;
constexpr int kBlinks = 1000;

/// As the analytics know the stages.
constexpr std::array kStageNames{"group", "quarter", "semi", "final"};

const TournamentRecords& cup()
{
    return DVWorldCupManager::sharedWCManager().records();
}

Point phonePlace()
{
    return {resolution().WC_PHONE_BUTTON_X_POS, resolution().WC_PHONE_BUTTON_Y_POS};
}

void backButtonPressed()
{
    clickThroughTo(kScreenWCQuit);
}

} // namespace

void TvScreen::onEnter()
{
    Audio::sharedAudio().preloadEffect(sound::kTextMessage);
    registerWithTouchDispatcher({.kind = TouchRule::standard});
    addLayerAssets();
}

void TvScreen::ccTouchesBegan(const Touch& touch)
{
    if (messageShown || !partOf(contentBox(), kPhoneArea).contains(touch.location))
        return;
    timers().unschedule(kRingTimer);
    if (cupEndedHere())
        endMessage();
    else
        clickThroughTo(kScreenWCMessage);
}

/// Unlike the back button, the device's back key leaves a lost board for the options, where the cup can still be kept
/// for later. Only the final's board, which the player sees once the cup is over, clears the cup away.
void TvScreen::keyBackClicked()
{
    if (messageShown)
        backFromEndMessage();
    else if (m_stage == kFinal)
        backFromLostCup();
    else
        backButtonPressed();
}

bool TvScreen::cupEndedHere() const
{
    return cup().userEndedIn(m_stage);
}

void TvScreen::addLayerAssets()
{
    const Rect tickerRect = tv::addTelevision(*this);
    addPhone();
    if (cupEndedHere())
        addBackButton(*this, [this] { backFromLostCup(); });
    else
        addBackButton(*this, backButtonPressed);

    const TeamRecord* user = cup().userRecord();
    if (!user)
        return;
    showResults();
    if (!cup().isOver() && user->played > 0)
        addChild(tv::makeTicker(tickerRect, cup(), m_stage), {.z = kZTicker});
}

void TvScreen::showResults()
{
    constexpr std::array kBoards{tv::showGroupResults, tv::showQFResults, tv::showSFResults, tv::showFinalResult};
    if (cup().userRecord()->played == 0)
        tv::showGroupResultsAtStart(*this, cup());
    else
        kBoards[m_stage](*this, cup());
}

void TvScreen::addPhone()
{
    addChild(makePicture(Resolution::IPhone_Wc_Phone), {.at = phonePlace(), .z = kZPhone});
    timers().scheduleOnce(
        kRingTimer, [this] { vibrate(); }, kSecondsToRing);
}

void TvScreen::vibrate()
{
    // The glow is drawn at its picture's own size, larger than the phone.
    auto phoneGlow = addChild(create<Sprite>(Resolution::BACK_BUTTON_PRESSED),
                              {.at = phonePlace(), .z = m_stage == kFinal ? kZFinalsGlow : kZGlow});
    phoneGlow->runAction(act::repeat(
        act::sequence({act::fadeTo(kBlinkSeconds, kBlinkOpacity), act::fadeTo(kBlinkSeconds, kOpaque)}), kBlinks));
    playEffect(sound::kTextMessage);
}

void TvScreen::endMessage()
{
    playClick();
    messageShown = true;
    removeAllChildren();
    addCoachMessage(*this, coachMessageAfterCup(cup()));
    addBackButton(*this, [this] { backFromEndMessage(); });
}

void TvScreen::backFromEndMessage()
{
    playClick();
    messageShown = false;
    removeAllChildren();
    addLayerAssets();
}

void TvScreen::backFromLostCup()
{
    timers().unschedule(kRingTimer);
    TournamentManager& manager = DVWorldCupManager::sharedWCManager();
    manager.resetData();
    FlurryHelper::sharedHelper().logFlurryEventWithParameter(manager.eventName("knocked out"), "stage",
                                                             kStageNames[m_stage]);
    clickThroughTo(manager.teamChoiceScreen());
}

} // namespace doraven
