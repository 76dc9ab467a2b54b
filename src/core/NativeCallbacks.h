#pragma once

#include <string_view>

/// What an activity tells the game. Every host calls these, and only on the main loop.
///
/// Before the first `nativeInit` a host sets its activity, names the two folders of `FileUtils`, and reports the store
/// and the saving folder. Callbacks about the running game do nothing until then.
namespace doraven {

void nativeGetDeviceID(std::string_view id);
/// "PlayStore", "AmazonStore" or "SamsungStore".
void nativeSetAppStoreInfo(std::string_view store);
/// Without a slash at its end.
void nativefileSavingPath(std::string_view folder);

/// The surface's size in pixels. The first call launches the game; a later one says that the graphics context is new.
/// Neither needs a context to be current.
void nativeInit(int width, int height);

/// Pauses a running match, saves the progress and falls silent.
void nativeOnPause();
void nativeOnResume();

/// Asks a running match to open its pause menu.
void nativePauseGame();

/// The answers of the quit and rating dialogs: 1 for yes.
void nativeQuitBox(int answer);
void nativeRatingBox(int answer);

/// The answers of the dialog that resets the statistics. Cancel leaves them as they are.
void nativeMessageBoxOK();
void nativeMessageBoxCancel();

void nativeInterstitialShown();
void nativeInterstitialDismissed();

/// The World Cup's intro video has ended.
void videoHasStoppedPlaying();

} // namespace doraven
