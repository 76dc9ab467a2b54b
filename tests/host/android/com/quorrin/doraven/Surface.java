package com.quorrin.doraven;

/** Graphics contexts for the calling thread, with no display. */
final class Surface {
    static native boolean makeNewContext(int width, int height);
    static native int[] readPixels(int width, int height);
}
