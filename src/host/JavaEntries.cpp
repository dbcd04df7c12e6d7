// The native side of org.tovaro.Tovaro, where each entry is described.

#include "app/AppLifecycle.h"
#include "engine/Engine.h"
#include "engine/JavaMachine.h"
#include "engine/Log.h"
#include "engine/sdl/MemoryView.h"
#include "engine/sdl/Mixer.h"

#include <array>
#include <utility>

namespace {

using engine::director;
using tovaro::application;

// Null while no game runs; the entries test this before they reach for the director.
std::unique_ptr<engine::Engine> game;
/// Keeps the host's pixel buffer from being collected while the game draws there.
jobject pixelBuffer = nullptr;

void shutDown(JNIEnv& env) {
    // The engine goes first, because its view draws into the memory that the reference below keeps
    // alive. A second call finds both empty and does nothing.
    game.reset();
    if (pixelBuffer != nullptr) {
        env.DeleteGlobalRef(std::exchange(pixelBuffer, nullptr));
    }
}

/// No C++ exception may cross into Java. One that gets this far is logged and ends the game.
void guarded(JNIEnv* env, auto entry) noexcept {
    try {
        entry();
    } catch (const std::exception& error) {
        engine::logError("tovaro", error.what());
        // Leaves `game` null, so later entries do nothing and isRunning() tells Java that the game
        // has ended.
        shutDown(*env);
    }
}

// Makes an entry a no-op before start(), after shutDown() and after a failure, so Java may call in
// any of these states.
void whileRunning(JNIEnv* env, auto entry) noexcept {
    if (game) {
        guarded(env, entry);
    }
}

// Takes bytes rather than a jstring, since JNI's own UTF functions use a modified encoding that
// differs for NUL and for characters beyond the basic plane. The region call copies, so nothing
// has to be released.
std::string textOf(JNIEnv& env, jbyteArray utf8) {
    std::string text(static_cast<std::size_t>(env.GetArrayLength(utf8)), '\0');
    env.GetByteArrayRegion(utf8, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

std::span<std::byte> bytesOf(JNIEnv& env, jobject buffer) {
    // JNI returns null for a buffer that is not direct. The exception below must not reach Java,
    // so this may only be called inside guarded().
    void* const address = buffer != nullptr ? env.GetDirectBufferAddress(buffer) : nullptr;
    if (address == nullptr) {
        throw std::invalid_argument("the pixels must be a writable direct buffer");
    }
    // Covers the buffer from its start to its capacity, whatever its position and limit. The span
    // owns nothing: pixelBuffer has to hold the buffer for as long as it is used.
    return {static_cast<std::byte*>(address), static_cast<std::size_t>(env.GetDirectBufferCapacity(buffer))};
}

} // namespace

extern "C" {

// Java runs this when it loads the library, before any other entry, so the application exists even
// for surfaceAttributes(), which needs no running game.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::javaMachine = machine;
    // Keeps SDL from installing its own handlers for SIGINT and SIGTERM, which the Java machine
    // handles itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    tovaro::loadApplication();
    return JNI_VERSION_1_6;
}

JNIEXPORT jintArray JNICALL Java_org_tovaro_Tovaro_surfaceAttributes(JNIEnv* env, jclass) {
    application().querySurfaceAttributes();
    const engine::SurfaceAttributes& wanted = engine::View::attributes;
    // Java reads these by position, so the order is part of the interface.
    const std::array<jint, 7> bits{wanted.red,   wanted.green,   wanted.blue,   wanted.alpha,
                                   wanted.depth, wanted.stencil, wanted.samples};
    jintArray result = env->NewIntArray(bits.size());
    // On null an OutOfMemoryError is already pending. Java throws it once this returns, and no
    // array may be filled before then.
    if (result != nullptr) {
        env->SetIntArrayRegion(result, 0, bits.size(), bits.data());
    }
    return result;
}

JNIEXPORT void JNICALL Java_org_tovaro_Tovaro_start(JNIEnv* env, jclass, jbyteArray assetFolder,
                                                    jbyteArray writableFolder, jobject pixels, jint width,
                                                    jint height) {
    guarded(env, [&] {
        // Starting again replaces the running game. Without this, the old global reference would
        // be overwritten and never freed.
        shutDown(*env);
        const std::filesystem::path assets = textOf(*env, assetFolder);
        // `pixels` is a local reference that ends with this call, while the view goes on drawing
        // in the buffer.
        pixelBuffer = env->NewGlobalRef(pixels);
        game = std::make_unique<engine::Engine>(
            engine::Platform{assets, textOf(*env, writableFolder), std::make_unique<engine::sdl::Mixer>(assets)});
        // bytesOf() throws for an unsuitable buffer. guarded() then takes the new engine down
        // again, and Java finds out through isRunning().
        director().setView(std::make_unique<engine::sdl::MemoryView>(bytesOf(*env, pixels), width, height));
        application().launchFinished();
    });
}

JNIEXPORT jboolean JNICALL Java_org_tovaro_Tovaro_isRunning(JNIEnv*, jclass) {
    return game ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_tovaro_Tovaro_enterBackground(JNIEnv* env, jclass) {
    whileRunning(env, [] { application().enteredBackground(); });
}

JNIEXPORT void JNICALL Java_org_tovaro_Tovaro_enterForeground(JNIEnv* env, jclass) {
    whileRunning(env, [] { application().willEnterForeground(); });
}

JNIEXPORT void JNICALL Java_org_tovaro_Tovaro_shutDown(JNIEnv* env, jclass) {
    shutDown(*env);
}

JNIEXPORT jboolean JNICALL Java_org_tovaro_Tovaro_frame(JNIEnv* env, jclass, jdouble seconds) {
    bool drawn = false;
    // If the frame throws, the assignment is never reached and Java gets false, just as when no
    // game runs.
    whileRunning(env, [&] { drawn = director().frame(engine::Seconds(seconds)); });
    return drawn ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_tovaro_Tovaro_touch(JNIEnv* env, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    // Java's numbers for the phase have to match the enumerators of engine::Touch::Phase.
    whileRunning(env, [&] { director().touch({static_cast<engine::Touch::Phase>(phase), finger, {x, y}}); });
}

JNIEXPORT void JNICALL Java_org_tovaro_Tovaro_key(JNIEnv* env, jclass, jint code, jboolean down) {
    const auto key = static_cast<engine::Key>(code);
    whileRunning(env, [&] { down == JNI_TRUE ? director().pressKey(key) : director().releaseKey(key); });
}

JNIEXPORT jboolean JNICALL Java_org_tovaro_Tovaro_wantsText(JNIEnv*, jclass) {
    // The order matters: the director is asked only once a game is known to exist.
    return game && director().textTarget() != nullptr ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_tovaro_Tovaro_typeUtf8(JNIEnv* env, jclass, jbyteArray text) {
    whileRunning(env, [&] { director().typeText(textOf(*env, text)); });
}

} // extern "C"
