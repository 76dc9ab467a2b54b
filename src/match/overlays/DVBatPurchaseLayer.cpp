/*
 * Lays out one tile for each bat and keeps the SELECT keys in step with the stored choice. A
 * choice arrives in `setNextLayer` as a slot and is passed to the purchase manager, while
 * `updateScreen` runs at each `kUpdateBatSelection` and reads the stored bat afresh. The layer
 * works both as a screen of its own and over a running match, where it draws no background and is
 * closed by notification.
 */
#include "match/overlays/DVBatPurchaseLayer.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "engine/data/Settings.h"
#include "layout/CaptionedButton.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

// `slot` must be from 1 to the number of bats, since the index is not checked. Slot 1 is the first
// entry.
BatType getBatType(int slot)
{
    return kBatsBySlot[static_cast<size_t>(slot - 1)];
}

} // namespace

DVBatPurchaseLayer::DVBatPurchaseLayer() : TileScreen(kScreenBatSelect, kScreenModeSelection, menuStates().batTilePage)
{
    // Over a match the keys stay the match's, which does nothing with them while the bowling banner is up: the
    // overlay is closed with its back button.
    if (GameState::sharedGameState().matchRunning)
        setKeypadEnabled(false);
}

void DVBatPurchaseLayer::onEnter()
{
    addLayerAssets();
    observe(notification::kUpdateBatSelection, [this] { updateScreen(); });
}

void DVBatPurchaseLayer::addLayerAssets()
{
    const Resolution& r = resolution();
    if (!GameState::sharedGameState().matchRunning)
        addMenuBackground(*this);
    addChild(makePicture(r.PlayMenu_Academy_Title_2),
             {.at = r.at(0.504f, 0.95f), .anchor = anchor::kTop, .z = kZMenuFrame});
    addChild(makePicture("Academy/academy_tobin_character.png"), {.at = r.at(0.175f, 0), .z = kZTileList + 1});
    addBackButton(*this, [this] { backButtonPressed(); })->setZOrder(kZTileList + 2);

    for (const BatType bat : kBatsBySlot)
        addBatTile(batSlot(bat));
    // This needs the tiles to be there already, as it goes through `m_selectKeys` with one index
    // for each bat.
    updateScreen();
    addTileList();
}

void DVBatPurchaseLayer::addBatTile(int slot)
{
    const float fontSize = resolution().FONT_SIZE_2;
    const TilePtr tile = addTile(slot, FormattedString("bat_%d.png", slot), FormattedString("bat_sel_%d.png", slot));
    const Size size = tile->contentSize();
    tile->addChild(makeOutlinedLabel(PurchaseManager::sharedHelper().getBatTitle(batName(getBatType(slot))), fontSize),
                   {.at = size.at(0.5f, 1)});
    // The key has an empty callback and only shows that the tile can be chosen; the choice itself
    // arrives in `setNextLayer`. Keys are added in the order of `kBatsBySlot`, which lets
    // `updateScreen` use one index for both.
    m_selectKeys.push_back(
        tile->addChild(makeCaptionedButton(kRedButton, "SELECT", fontSize, {}), {.at = size.at(0.5f, 0.3f)}));
}

void DVBatPurchaseLayer::updateScreen()
{
    const std::string stored = settings().getString(setting::kSelectedBat);
    // If the stored name is that of the third bat, key 2 is hidden and the others are shown. A
    // stored name that fits no bat leaves SELECT on all the tiles and the remembered page as it
    // was.
    for (size_t i = 0; i < kBatsBySlot.size(); ++i) {
        const bool isSelected = stored == batName(kBatsBySlot[i]);
        m_selectKeys[i]->setVisible(!isSelected);
        if (isSelected)
            rememberPage(batSlot(kBatsBySlot[i]));
    }
}

void DVBatPurchaseLayer::setNextLayer(int tag)
{
    FlurryHelper::sharedHelper().logFlurryEventWithParameter("Bowler Intro - Bat changed", "bat",
                                                             toupper(fullBatName(getBatType(tag))));
    PurchaseManager::sharedHelper().updateBatSelection(tag);
}

void DVBatPurchaseLayer::goBack()
{
    if (!GameState::sharedGameState().matchRunning)
        return TileScreen::goBack();
    // The first notification makes the banner remove this overlay and show itself again; the
    // second makes it renew its bat picture and caption.
    postNotification(notification::kEnableBowlingBanner);
    postNotification(notification::kUpdateBatBowlingBanner);
}

} // namespace doraven
