package com.quorrin.doraven;

import com.quorrin.doraven.engine.EngineHandler;
import com.quorrin.doraven.engine.EngineRenderer;
import java.util.Arrays;
import java.util.List;

/** Takes the library through an application's life, as Android would. The argument is the test's folder. */
public final class Lifetime {
    private static final int WIDTH = 480;
    private static final int HEIGHT = 320;
    private static final int ACTION_DOWN = 0;
    private static final int ACTION_UP = 1;
    private static final int KEYCODE_BACK = 4;
    private static final int KEYCODE_VOLUME_UP = 24;

    /** Characters of two, three and four bytes in UTF-8. The test has named its folders with them. */
    private static final String ODD_NAME = "\u00e9\u2013\ud83c\udfcf";

    public static void main(String[] arguments) {
        System.loadLibrary("doraven");
        System.loadLibrary("test-surface");
        launch(arguments[0]);
        loseTheContext();
        reachThePlayMenu(arguments[0]);
        answerDialogs();
        makeTheOtherCallbacks();
        System.out.println("lived to the end");
    }

    private static void launch(String folder) {
        // Half of a surrogate pair is no character, and reaches the game as U+FFFD.
        Doraven.nativeSetFolders(folder + "/resources" + ODD_NAME + "\ud800", folder + "/saves" + ODD_NAME);
        Doraven.nativefileSavingPath(folder + "/saves" + ODD_NAME);
        Doraven.nativeSetAppStoreInfo("AmazonStore");
        Doraven.nativeGetDeviceID(null);
        check(Surface.makeNewContext(WIDTH, HEIGHT), "there is no context");
        EngineRenderer.nativeInit(WIDTH, HEIGHT);
        expectCalls("setFlurryVersion|2.6.4", "startFlurrySession");
    }

    private static void loseTheContext() {
        int[] before = run(0.1f);
        check(Arrays.stream(before).distinct().count() > 1000, "the splash screen is blank");
        EngineRenderer.nativeOnPause();
        expectCalls("setEffectsVolume|0.0", "setMusicPaused|true");

        check(Surface.makeNewContext(WIDTH, HEIGHT), "there is no second context");
        EngineRenderer.nativeInit(WIDTH, HEIGHT);
        EngineRenderer.nativeOnResume();
        check(!Doraven.calls.contains("startFlurrySession"), "the game was launched again");
        expectCalls("setEffectsVolume|1.0", "setMusicPaused|false");
        check(Arrays.equals(run(0.1f), before), "the picture did not come back");
    }

    private static void reachThePlayMenu(String folder) {
        run(7);
        Doraven.calls.clear();
        EngineRenderer.nativeTouch(ACTION_DOWN, 0, WIDTH / 2, HEIGHT / 2);
        EngineRenderer.nativeTouch(ACTION_UP, 0, WIDTH / 2, HEIGHT / 2);
        expectCalls("playEffect|" + folder + "/resources" + ODD_NAME + "\ufffd/Sounds/snickfinal.ogg");
        run(1);
    }

    private static void answerDialogs() {
        check(!EngineRenderer.nativeKeyDown(KEYCODE_VOLUME_UP), "the game took the volume key");
        check(EngineRenderer.nativeKeyDown(KEYCODE_BACK), "the game left the back key");
        expectCalls("quitAlertDialog|QUIT|Are you sure you want to quit?|OK|Cancel");
        Doraven.nativeRatingBox(1);
        expectCalls("logFlurryEvent|Menu \u2013 rating prompt clicked",
                    "openWebURL|amzn://apps/android?p=com.quorrin.doraven.amazon");
        Doraven.nativeQuitBox(1);
        expectCalls("forceQuitGame");
    }

    /** A native method that the library lacks would throw. */
    private static void makeTheOtherCallbacks() {
        Doraven.nativePauseGame();
        Doraven.nativeInterstitialShown();
        Doraven.nativeInterstitialDismissed();
        Doraven.nativeMessageBoxCancel();
        Doraven.nativeMessageBoxOK();
        EngineHandler.nativeMessageBoxOkCancelPressedState(1);
        Doraven.videoHasStoppedPlaying();
        Doraven.nativeConnectedToPeer("peer", "client");
        Doraven.nativeDidReceiveMessage("");
        Doraven.nativePeerDisconnected();
        run(0.2f);
    }

    /** Answers the pixels of the last frame. */
    private static int[] run(float seconds) {
        final float step = 0.05f;
        for (int frame = 0; frame < Math.round(seconds / step); ++frame)
            EngineRenderer.nativeRender(step);
        return Surface.readPixels(WIDTH, HEIGHT);
    }

    /** These must be among the calls since the last check, in this order. */
    private static void expectCalls(String... calls) {
        List<String> expected = List.of(calls);
        check(Doraven.calls.stream().filter(expected::contains).toList().equals(expected),
              "expected " + expected + " among " + Doraven.calls);
        Doraven.calls.clear();
    }

    private static void check(boolean condition, String complaint) {
        if (!condition)
            throw new AssertionError(complaint);
    }
}
