package com.quorrin.doraven.engine;

public class EngineActivity {
    public static native void nativeSetFolders(String resources, String writable);
    public static native void nativeQuitBox(int answer);
    public static native void nativeRatingBox(int answer);
}
