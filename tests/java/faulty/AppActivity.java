package org.tovaro;

/** An activity that lacks two of the methods and throws from another. */
public final class AppActivity {
    public static void BannerHide() {
        throw new IllegalStateException("no banner today");
    }

    public static void IntertialCall() {
        HostTest.requests.add("IntertialCall");
    }
}
