package com.quorrin.doraven;

import com.quorrin.doraven.engine.EngineRenderer;

/**
 * Starts the game on an activity that keeps no settings. The first time, it starts afresh, leaves the first-run screen
 * and is killed at the end of that frame; the second time, it goes straight to the play menu. The arguments are the
 * test's folder and "first" or "second".
 */
public final class Restart {
    public static void main(String[] arguments) {
        Lifetime.loadLibraries();
        boolean first = arguments[1].equals("first");
        Lifetime.launch(arguments[0]);
        Lifetime.run(7);

        Lifetime.check(EngineRenderer.nativeKeyDown(Lifetime.KEYCODE_BACK), "the game left the back key");
        if (first) {
            Lifetime.check(Doraven.calls.stream().noneMatch(call -> call.startsWith("quitAlertDialog")),
                           "the first start skipped the first-run screen");
            Lifetime.tapTheMiddle();
            Lifetime.run(Lifetime.FRAME);
        } else {
            Lifetime.expectCalls("quitAlertDialog|QUIT|Are you sure you want to quit?|OK|Cancel");
        }
        System.out.println("started " + arguments[1]);
        // Whatever the game would still do, nothing but the end of that frame has saved it.
        Runtime.getRuntime().halt(0);
    }
}
