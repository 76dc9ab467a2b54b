package com.quorrin.doraven.engine;

public final class EngineRenderer {
    public static native void nativeInit(int width, int height);
    public static native void nativeRender(float seconds);
    public static native void nativeTouch(int action, int finger, float x, float y);
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
