package org.tovaro;

import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

/** HostTest ASSETS working|faulty|absent: a host that plays through the library, with that kind of activity. */
public final class HostTest {
    static final List<String> requests = new ArrayList<>();

    // Half the design size.
    private static final int WIDTH = 320;
    private static final int HEIGHT = 568;
    private static final ByteBuffer pixels = ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4);

    /** Asks for more apps from a thread of its own, and returns whether that thread is detached again afterwards. */
    private static native boolean requestFromUnattachedThread();

    /** How many local references are left over from a hundred rounds of all four requests. */
    private static native int referencesLeakedByRequests();

    public static void main(String[] arguments) throws Exception {
        Path folder = Files.createTempDirectory("tovaro-");
        try {
            run(Path.of(arguments[0]), arguments[1], folder);
        } finally {
            Tovaro.shutDown();
            try (Stream<Path> files = Files.walk(folder)) {
                files.sorted(Comparator.reverseOrder()).forEach(file -> file.toFile().delete());
            }
        }
    }

    private static void run(Path assets, String activity, Path folder) throws Exception {
        check(Arrays.equals(Tovaro.surfaceAttributes(), new int[] {8, 8, 8, 8, 24, 8, 0}), "surface attributes");
        check(!Tovaro.frame(1), "a frame before the launch does nothing");

        check(Tovaro.launch(assets.toString(), folder.toString(), pixels, WIDTH, HEIGHT), "launch");
        playAQuiz();
        List<String> expected = switch (activity) {
            case "working" -> List.of("BannerHide", "MoreGame", "BannerHide", "BannerHide", "BannerShow_Footer",
                    "IntertialCall", "BannerHide", "BannerHide");
            case "faulty" -> List.of("IntertialCall");
            default -> List.of();
        };
        check(requests.equals(expected), "requests " + requests);
        typeAName();

        System.loadLibrary("bridge_probe");
        requests.clear();
        check(requestFromUnattachedThread(), "the thread is detached again");
        check(requests.contains("MoreGame") == activity.equals("working"), "the request from an unattached thread");
        check(referencesLeakedByRequests() == 0, "no local reference leaks");

        failWithoutThrowing(assets, folder);
    }

    private static void playAQuiz() {
        check(Tovaro.frame(0) && pixels.getInt(0) != 0, "the title screen is drawn");
        tap(320, 115); // More
        tap(320, 265); // Play
        tap(320, 668); // one player
        tap(170, 845); // addition
        tap(320, 762); // easy
        tap(320, 340); // a tile

        Tovaro.enterBackground();
        check(!Tovaro.frame(2), "nothing is drawn in the background");
        Tovaro.enterForeground();
        Tovaro.frame(0);
        Tovaro.frame(2);
        Tovaro.frame(Double.NaN);

        for (int question = 2; question <= 15; question++) {
            tap(560, 180); // skip
        }
        Tovaro.frame(Double.POSITIVE_INFINITY);
        tap(327, 248); // the popup's home button
        Tovaro.key(Tovaro.KEY_BACK, true);
        Tovaro.key(Tovaro.KEY_BACK, false);
        Tovaro.frame(0);
    }

    private static void typeAName() {
        tap(320, 265); // Play
        tap(320, 468); // two players
        tap(320, 862); // the first name
        check(Tovaro.wantsText(), "the keyboard is wanted");
        int empty = pixels.hashCode();
        Tovaro.type("\uD83D\uDE00");
        Tovaro.frame(0);
        check(pixels.hashCode() != empty, "the typed character is drawn");
        Tovaro.key(Tovaro.KEY_BACKSPACE, true);
        Tovaro.frame(0);
        check(pixels.hashCode() == empty, "one backspace removes it");
    }

    private static void failWithoutThrowing(Path assets, Path folder) throws Exception {
        for (ByteBuffer unfit : new ByteBuffer[] {
                null, ByteBuffer.allocate(1 << 20), ByteBuffer.allocateDirect(16), pixels.asReadOnlyBuffer()}) {
            check(!Tovaro.launch(assets.toString(), folder.toString(), unfit, WIDTH, HEIGHT), "an unfit buffer");
        }
        Path withoutFont = Files.createDirectory(folder.resolve("assets"));
        for (String name : assets.toFile().list((parent, file) -> !file.equals("arial.ttf"))) {
            Files.createSymbolicLink(withoutFont.resolve(name), assets.resolve(name));
        }
        check(Tovaro.launch(withoutFont.toString(), folder.toString(), pixels, WIDTH, HEIGHT), "second launch");
        Tovaro.frame(0);
        tap(320, 265); // Play
        tap(320, 468); // two players, whose names need the font
        check(!Tovaro.isRunning(), "a missing font ends the game");
    }

    /** At a design point, and then waits for things to grow. */
    private static void tap(float x, float y) {
        Tovaro.touch(Tovaro.TOUCH_BEGAN, 0, x / 2, HEIGHT - y / 2);
        Tovaro.touch(Tovaro.TOUCH_ENDED, 0, x / 2, HEIGHT - y / 2);
        Tovaro.frame(0);
        Tovaro.frame(0.4);
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError(what);
        }
    }
}
