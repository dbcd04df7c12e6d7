package org.tovaro;

import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;

/**
 * The game as a library. Make all calls from one thread: {@link #surfaceAttributes}, {@link #launch}, then input and
 * {@link #frame} sixty times a second, and {@link #shutDown} before the process exits.
 *
 * <p>From within these calls the game calls four static methods of the host's activity class, where it has them:
 * {@code BannerHide()}, {@code BannerShow_Footer()}, {@code IntertialCall()} and {@code MoreGame()}. They must return
 * without calling back into the game.
 *
 * <p>Nothing here throws. A failure, such as a missing picture, is logged on the standard error stream and ends the
 * game: see {@link #isRunning}.
 */
public final class Tovaro {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    public static final int KEY_BACK = 6;
    public static final int KEY_BACKSPACE = 8;
    public static final int KEY_ENTER = 13;

    static {
        System.loadLibrary("tovaro");
    }

    private Tovaro() {}

    /** The surface the game would like: bits of red, green, blue, alpha, depth and stencil, and the sample count. */
    public static native int[] surfaceAttributes();

    /**
     * Starts the game on its title screen and returns whether that worked.
     *
     * @param writableFolder an existing folder for results and settings
     * @param pixels a writable direct buffer that frames are drawn into: rows from the top, four bytes a pixel, RGBA
     */
    public static boolean launch(String assetFolder, String writableFolder, ByteBuffer pixels, int width, int height) {
        // The native side cannot tell a read-only buffer from a writable one.
        ByteBuffer writable = pixels == null || pixels.isReadOnly() ? null : pixels;
        start(utf8(assetFolder), utf8(writableFolder), writable, width, height);
        return isRunning();
    }

    /** While this is false, the calls below do nothing. */
    public static native boolean isRunning();

    public static native void enterBackground();

    public static native void enterForeground();

    public static native void shutDown();

    /** Lets the time since the last frame pass, and returns whether the pixels have changed. */
    public static native boolean frame(double seconds);

    /** One finger's doing, in pixels from the top left. */
    public static native void touch(int phase, int finger, float x, float y);

    public static native void key(int code, boolean down);

    /** Whether a name is being typed, so that the host should show its keyboard. */
    public static native boolean wantsText();

    public static void type(String text) {
        typeUtf8(utf8(text));
    }

    // JNI's own strings are not quite UTF-8, so texts cross as bytes.
    private static byte[] utf8(String text) {
        return text == null ? new byte[0] : text.getBytes(StandardCharsets.UTF_8);
    }

    private static native void start(
            byte[] assetFolder, byte[] writableFolder, ByteBuffer pixels, int width, int height);

    private static native void typeUtf8(byte[] text);
}
