package com.quorrin.doraven;

import android.util.Log;
import com.quorrin.doraven.engine.EngineHandler;
import com.quorrin.doraven.engine.EngineRenderer;
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
import java.util.Map;

/** Takes the library through an application's life, as Android would. The argument is the test's folder. */
public final class Lifetime {
    static final float FRAME = 0.05f;
    static final int WIDTH = 480;
    static final int HEIGHT = 320;
    static final int ACTION_DOWN = 0;
    static final int ACTION_UP = 1;
    static final int KEYCODE_BACK = 4;
    private static final int KEYCODE_VOLUME_UP = 24;

    /** Characters of two, three and four bytes in UTF-8. The test has named its folders with them. */
    static final String ODD_NAME = "\u00e9\u2013\ud83c\udfcf";

    public static void main(String[] arguments) {
        loadLibraries();
        holdEarlierProgress();
        launch(arguments[0]);
        loseTheContext();
        reachThePlayMenu(arguments[0]);
        saveTheProgress();
        answerDialogs();
        makeTheOtherCallbacks();
        System.out.println("lived to the end");
    }

    /** As an earlier release left them, one of each type. A version that was not read would count as one of the first
     * releases, whose achievements the game moves, and a number that was not read would be saved as 0. The test has
     * also left an old settings file. */
    private static void holdEarlierProgress() {
        Store.settings.putAll(Map.of("VersionNumber", "v2.0.0", "AchievementData_02", true, "careerRuns", 1234,
                                     "careerRR", 7.5f));
    }

    /** Standard error goes to the log, as Android's runtime has it, since the process itself shows nothing. */
    static void loadLibraries() {
        System.setErr(new PrintStream(new ToTheLog(), true, StandardCharsets.UTF_8));
        System.loadLibrary("doraven");
        System.loadLibrary("test-surface");
    }

    private static final class ToTheLog extends ByteArrayOutputStream {
        @Override
        public synchronized void flush() {
            String text = toString(StandardCharsets.UTF_8);
            int end = text.lastIndexOf('\n');
            if (end < 0)
                return;
            text.substring(0, end).lines().forEach(line -> Log.println(Log.WARN, "System.err", line));
            reset();
            writeBytes(text.substring(end + 1).getBytes(StandardCharsets.UTF_8));
        }
    }

    static void launch(String folder) {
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
        tapTheMiddle();
        expectCalls("playEffect|" + folder + "/resources" + ODD_NAME + "\ufffd/Sounds/snickfinal.ogg");
        int writes = Store.writes;
        run(FRAME);
        check(Store.writes == writes + 1 && Boolean.TRUE.equals(Store.settings.get("FirstRunShown")),
              "the first run was not kept by the end of its frame");
        run(1);
    }

    /** What the game saves, it hands over in one call. It read the values that it keeps, or it would have saved its
     * defaults in their place. */
    private static void saveTheProgress() {
        int reads = Store.reads;
        int writes = Store.writes;
        run(1);
        check(Store.reads == reads && Store.writes == writes, "a still menu reached the store");

        EngineRenderer.nativeOnPause();
        EngineRenderer.nativeOnResume();
        check(Store.writes == writes + 1, "the progress was saved in " + (Store.writes - writes) + " calls");
        Map<String, Object> kept = Map.of("VersionNumber", "v2.6.4", "AchievementData_02", true, "careerRuns", 1234,
                                          "careerRR", 7.5f, "careerSixes", 12, "xmlDate", "2011-3-4", "isSound",
                                          true, "tenAvgRunRate_00", 0.0f);
        kept.forEach((key, value) -> check(value.equals(Store.settings.get(key)),
                                           key + " is " + typed(Store.settings.get(key)) + ", not " + typed(value)));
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

    static String typed(Object value) {
        return value == null ? "missing" : value.getClass().getSimpleName() + " " + value;
    }

    static void tapTheMiddle() {
        EngineRenderer.nativeTouch(ACTION_DOWN, 0, WIDTH / 2, HEIGHT / 2);
        EngineRenderer.nativeTouch(ACTION_UP, 0, WIDTH / 2, HEIGHT / 2);
    }

    /** Answers the pixels of the last frame. */
    static int[] run(float seconds) {
        for (int frame = 0; frame < Math.round(seconds / FRAME); ++frame)
            EngineRenderer.nativeRender(FRAME);
        return Surface.readPixels(WIDTH, HEIGHT);
    }

    /** These must be among the calls since the last check, in this order. */
    static void expectCalls(String... calls) {
        List<String> expected = List.of(calls);
        check(Doraven.calls.stream().filter(expected::contains).toList().equals(expected),
              "expected " + expected + " among " + Doraven.calls);
        Doraven.calls.clear();
    }

    static void check(boolean condition, String complaint) {
        if (!condition)
            throw new AssertionError(complaint);
    }
}
