package org.tovaro;

/** An activity that notes every request. */
public final class AppActivity {
    public static void BannerHide() {
        HostTest.requests.add("BannerHide");
    }

    public static void BannerShow_Footer() {
        HostTest.requests.add("BannerShow_Footer");
    }

    public static void IntertialCall() {
        HostTest.requests.add("IntertialCall");
    }

    public static void MoreGame() {
        HostTest.requests.add("MoreGame");
    }
}
