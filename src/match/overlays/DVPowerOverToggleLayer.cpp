/*
 * Shows how many power overs are left and records a YES or NO to starting one now. An answer sets
 * the looks of both buttons, writes the armed flag and leaves through `backButtonCallback`; YES
 * with none left changes the looks alone. The back button leaves the flag as it was. Leaving posts
 * a notification to the bowling banner during a match, and otherwise goes to the mode selection
 * screen.
 */
#include "match/overlays/DVPowerOverToggleLayer.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "engine/data/Settings.h"
#include "layout/CaptionedButton.h"
#include "layout/MenuStates.h"
#include "layout/RadioMenu.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/scoring/TManager.h"

namespace doraven {
namespace {

constexpr int kZPanel = 5;

constexpr const char* kExplanation = "During a POWER OVER you are shown\n"
                                     "where the next delivery will bounce.\n"
                                     "This helps you choose the direction\n"
                                     "of your next shot.";

float textSize()
{
    return resolution().FONT_SIZE_1 * 1.375f;
}

// `x` and `y` are fractions of the panel, and `x` is where the text's left edge goes: 0.32 starts
// it about a third of the way across.
void addText(Node& panel, std::string_view text, float x, float y)
{
    panel.addChild(makeShadowedLabel(text, textSize(), {}, TextAlign::left),
                   {.at = panel.contentSize().at(x, y), .anchor = anchor::kLeft});
}

void showAnswer(MenuItem& answer, MenuItem& other)
{
    other.unselected();
    answer.selected();
}

// The flag is held twice, in the settings and in the game state. Both are written here together,
// so that an answer cannot leave them different.
void armPowerOver(bool armed)
{
    settings().setBool(setting::kIsPowerOverOn, armed);
    GameState::sharedGameState().isPowerOverOn = armed;
}

} // namespace

void DVPowerOverToggleLayer::onEnter()
{
    // The order matters: `addLayerAssets` creates the panel to which `addOverlayAssets` adds its
    // contents.
    addLayerAssets();
    addOverlayAssets();
}

void DVPowerOverToggleLayer::addLayerAssets()
{
    if (!GameState::sharedGameState().matchRunning)
        addMenuBackground(*this);
    addMenuTitle(*this, Resolution::IPhone_DV_Title);
    addBackButton(*this, backButtonCallback);

    const int count = PurchaseManager::sharedHelper().getPowerOversCount();
    panel = addChild(makePicture("menu_back.png"), {.at = windowSize().centre(), .z = kZPanel});
    addText(*panel, FormattedString("POWER OVERS REMAINING = %i", count), 0.32f, 0.78f);
}

void DVPowerOverToggleLayer::addOverlayAssets()
{
    panel->addChild(create<Sprite>("power_over_sell.png"), {.at = panel->contentSize().at(0.2f, 0.55f)});
    addText(*panel, kExplanation, 0.4f, 0.56f);
    addText(*panel, "START A POWER OVER NOW?", 0.46f, 0.33f);

    yesItem = makeCaptionedButton(kRedButton, "YES", textSize(), [this] { onButtonPressed(); });
    noItem = makeCaptionedButton(kBlackButton, "NO", textSize(), [this] { offButtonPressed(); });
    yesItem->place({.at = panel->contentSize().at(0.65f, 0.15f), .anchor = anchor::kLeft});
    noItem->place({.at = panel->contentSize().at(0.4f, 0.15f), .anchor = anchor::kLeft});
    // The menu stands at the panel's origin, because the places of its items were worked out from
    // the panel's size and count from that corner.
    panel->addChild(create<RadioMenu>(std::vector{yesItem, noItem}), {.at = Point{0, 0}});
}

void DVPowerOverToggleLayer::onButtonPressed()
{
    playClick();
    // The answers' looks only: YES stays the menu's choice, so that a second press on it shows both pressed.
    if (PurchaseManager::sharedHelper().getPowerOversCount() <= 0) {
        // With none left the dialog stays open, showing NO as pressed. The return comes before
        // `armPowerOver`, so the flag keeps its earlier value.
        showAnswer(*noItem, *yesItem);
        return;
    }
    // The dialog can also be used outside a match, so a bowler is not required: without one, just
    // the log entry is left out.
    if (const PlayerPtr& bowler = TManager::sharedTManager().bowler)
        FlurryHelper::sharedHelper().logFlurryEventWithParameter("Power Over - Bowler", "bowler", bowler->bowlStyle);
    showAnswer(*yesItem, *noItem);
    // The flag is set before leaving, so that whatever runs in answer to the notification already
    // finds the over armed.
    armPowerOver(true);
    backButtonCallback();
}

void DVPowerOverToggleLayer::offButtonPressed()
{
    showAnswer(*noItem, *yesItem);
    armPowerOver(false);
    backButtonCallback();
}

// It uses no member, which lets it be static and be handed to `addBackButton` as a plain function.
// During a match the banner answers by removing this layer, so callers should do nothing with
// their members afterwards; both answers call it last.
void DVPowerOverToggleLayer::backButtonCallback()
{
    playClick();
    if (GameState::sharedGameState().matchRunning)
        postNotification(notification::kEnableBowlingBanner);
    else
        goToScreen(kScreenModeSelection);
}

} // namespace doraven
