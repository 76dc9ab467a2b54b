package com.quorrin.doraven;

import java.util.ArrayList;
import java.util.List;

/** A small activity that notes the game's calls. Most methods are missing on purpose, and one throws. Its store of
 * settings, or the lack of one, comes from the class that it extends. */
public final class Doraven extends Store {
    static final List<String> calls = new ArrayList<>();

    static native void nativeGetDeviceID(String id);
    static native void nativeSetAppStoreInfo(String store);
    static native void nativefileSavingPath(String folder);
    static native void nativePauseGame();
    static native void nativeMessageBoxOK();
    static native void nativeMessageBoxCancel();
    static native void nativeInterstitialShown();
    static native void nativeInterstitialDismissed();
    static native void videoHasStoppedPlaying();
    static native void nativeConnectedToPeer(String peerId, String peerType);
    static native void nativeDidReceiveMessage(String message);
    static native void nativePeerDisconnected();

    static void setFlurryVersion(String version) { note("setFlurryVersion", version); }
    static void startFlurrySession() { note("startFlurrySession"); }
    static void logFlurryEvent(String event) { note("logFlurryEvent", event); }
    static void openWebURL(String url) { note("openWebURL", url); }
    static void forceQuitGame() { note("forceQuitGame"); }
    static void setEffectsVolume(float volume) { note("setEffectsVolume", String.valueOf(volume)); }
    static void setMusicPaused(boolean paused) { note("setMusicPaused", String.valueOf(paused)); }

    static boolean isInternetConnected() {
        note("isInternetConnected");
        return false;
    }

    static void quitAlertDialog(String title, String message, String ok, String cancel) {
        note("quitAlertDialog", title, message, ok, cancel);
    }

    static void playEffect(String path) {
        note("playEffect", path);
        throw new IllegalStateException("the speaker is broken");
    }

    private static void note(String... call) { calls.add(String.join("|", call)); }
}
