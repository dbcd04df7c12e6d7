#pragma once

namespace tovaro {

/// The host activity's class in JNI's form, such as "org/tovaro/AppActivity". It is a build setting.
extern const char* const AppActivityClassName;

/// The game's requests to its Java host: each calls the activity's static method of the same name. They may come from
/// any thread, report nothing and leave no Java exception behind. Without a Java machine they do nothing.
class InterfaceJNI final {
public:
    InterfaceJNI() = delete;

    static void BannerHide();
    static void BannerShow_Footer();
    /// A full-screen advert.
    static void IntertialCall();
    /// The maker's other apps.
    static void MoreGame();
};

} // namespace tovaro
