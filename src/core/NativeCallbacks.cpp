/*
 * Passes the host's events on to the game's shared objects. The device id, the store and the
 * saving folder are only stored in `DeviceInfo`, so they can arrive before the launch; the store
 * is read again when a rating is accepted. Events that need a running game test `isLaunched` first
 * and are dropped without a trace if it is false.
 */
#include "core/NativeCallbacks.h"

#include "core/AdHelper.h"
#include "core/DVHelper.h"
#include "core/DeviceInfo.h"
#include "core/FlurryHelper.h"
#include "core/GameApplication.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "core/UpwardCalls.h"
#include "engine/render/Renderer.h"

namespace doraven {
namespace {

// In both dialogs any other value, not just 0, counts as a refusal.
constexpr int kYes = 1;

// Pairs the store name that a host reports with the page to open. `nativeRatingBox` walks the
// whole table, so another store needs only another row.
constexpr std::pair<const char*, const char*> kStorePages[] = {
    {kPlayStore, kPlayStorePage},
    {kSamsungStore, "samsungapps://ProductDetail/com.quorrin.doraven.samsung"},
    {kAmazonStore, "amzn://apps/android?p=com.quorrin.doraven.amazon"},
};

bool isLaunched()
{
    return GameApplication::sharedApplication().isLaunched();
}

} // namespace

void nativeGetDeviceID(std::string_view id)
{
    DeviceInfo::sharedInfo().uniqueDeviceID = id;
}

void nativeSetAppStoreInfo(std::string_view store)
{
    DeviceInfo::sharedInfo().appStoreInfo = store;
}

void nativefileSavingPath(std::string_view folder)
{
    DeviceInfo::sharedInfo().filesavingPath = folder;
}

void nativeInit(int width, int height)
{
    if (!isLaunched()) {
        // Only this first call uses the size; later ones ignore `width` and `height`.
        GameApplication::sharedApplication().launch({static_cast<float>(width), static_cast<float>(height)});
        return;
    }
    // The renderer learns of the loss before the notification goes out, so observers do not run
    // ahead of it.
    Renderer::sharedRenderer().contextLost();
    postNotification(notification::kComeToForeground);
}

void nativeOnPause()
{
    if (isLaunched())
        GameApplication::sharedApplication().enterBackground();
}

void nativeOnResume()
{
    if (isLaunched())
        GameApplication::sharedApplication().enterForeground();
}

void nativePauseGame()
{
    // The launch is tested first, so that the match is not asked about before there is a game.
    if (isLaunched() && GameState::sharedGameState().canPauseMatch())
        GameState::sharedGameState().isPaused = true;
}

void nativeQuitBox(int answer)
{
    if (answer == kYes)
        DVHelper::sharedHelper().forceQuitGame();
}

void nativeRatingBox(int answer)
{
    if (answer != kYes)
        return;
    FlurryHelper::sharedHelper().logFlurryEvent("Menu \u2013 rating prompt clicked");
    // The reported store must equal a name in the table exactly. With an unknown or unreported
    // store no page opens, though the event above is logged all the same.
    for (const auto& [store, page] : kStorePages) {
        if (DeviceInfo::sharedInfo().appStoreInfo == store)
            DVHelper::sharedHelper().openURL(page);
    }
}

void nativeMessageBoxOK()
{
    if (isLaunched())
        DVHelper::sharedHelper().messageBoxOkPress();
}

void nativeMessageBoxCancel()
{
    // The statistics stay as they are, so a cancelled reset has nothing to do.
}

void nativeInterstitialShown()
{
    if (isLaunched())
        MPHelper_android::sharedHelper().interstitialDidAppear();
}

void nativeInterstitialDismissed()
{
    if (isLaunched())
        MPHelper_android::sharedHelper().interstitialDidDisappear();
}

void videoHasStoppedPlaying()
{
    if (isLaunched())
        upward::showCurrentScreen();
}

} // namespace doraven
