/*
 * Turns each request into a call of a static Java method without arguments or result. callHost()
 * finds the JNI environment of the current thread, and callActivity() looks up the class and
 * method by name at every call.
 */
#include "app/InterfaceJNI.h"

#include "engine/JavaMachine.h"

namespace tovaro {

const char* const AppActivityClassName = TOVARO_APP_ACTIVITY_CLASS_NAME;

namespace {

void callActivity(JNIEnv& env, const char* methodName) {
    if (jclass activity = env.FindClass(AppActivityClassName)) {
        if (jmethodID method = env.GetStaticMethodID(activity, methodName, "()V")) {
            env.CallStaticVoidMethod(activity, method);
        }
        // On a thread that Java owns, local references would pile up until control returns to
        // Java.
        env.DeleteLocalRef(activity);
    }
    // A failed look-up throws in Java, as the method itself may.
    env.ExceptionClear();
}

void callHost(const char* methodName) {
    JavaVM* const machine = engine::javaMachine;
    if (machine == nullptr) {
        return;
    }
    void* env = nullptr;
    // A thread that Java already knows is used as it is and must stay attached. Only one attached
    // here is detached again.
    if (machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) {
        callActivity(*static_cast<JNIEnv*>(env), methodName);
    } else if (machine->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        callActivity(*static_cast<JNIEnv*>(env), methodName);
        machine->DetachCurrentThread();
    }
}

} // namespace

void InterfaceJNI::BannerHide() {
    callHost("BannerHide");
}

void InterfaceJNI::BannerShow_Footer() {
    callHost("BannerShow_Footer");
}

void InterfaceJNI::IntertialCall() {
    callHost("IntertialCall");
}

void InterfaceJNI::MoreGame() {
    callHost("MoreGame");
}

} // namespace tovaro
