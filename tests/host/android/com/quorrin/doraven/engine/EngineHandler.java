package com.quorrin.doraven.engine;

public final class EngineHandler {
    public static native void nativeMessageBoxOkCancelPressedState(int answer);
}
