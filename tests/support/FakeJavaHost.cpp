/*
 * Fills in just enough of the JNI tables for native code to call static void Java methods without
 * a Java machine. The constructor publishes the fake machine in engine::javaMachine; a caller then
 * gets the environment, looks a method up and calls it, which adds its name to the host's list.
 */
#include "support/FakeJavaHost.h"

#include "engine/JavaMachine.h"

namespace support {
namespace {

// The table's functions cannot capture anything and reach the host through here, so one host
// should live at a time.
FakeJavaHost* host = nullptr;
_jclass activity;
std::string method;

constexpr JNINativeInterface_ environmentCalls = [] {
    JNINativeInterface_ calls{};
    calls.FindClass = [](JNIEnv*, const char*) { return &activity; };
    calls.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char*) {
        // Just the last name looked up is kept, so each lookup must come directly before its call.
        method = name;
        return reinterpret_cast<jmethodID>(&method);
    };
    calls.CallStaticVoidMethodV = [](JNIEnv*, jclass, jmethodID, va_list) { host->calls.push_back(method); };
    calls.DeleteLocalRef = [](JNIEnv*, jobject) {};
    calls.ExceptionClear = [](JNIEnv*) {};
    return calls;
}();
JNIEnv environment{&environmentCalls};

constexpr JNIInvokeInterface_ machineCalls = [] {
    JNIInvokeInterface_ calls{};
    calls.GetEnv = [](JavaVM*, void** result, jint) {
        *result = host->refusesThreads ? nullptr : &environment;
        // When threads are refused, attaching fails as well, so a caller gets no environment
        // either way.
        return host->refusesThreads ? JNI_EDETACHED : JNI_OK;
    };
    calls.AttachCurrentThread = [](JavaVM*, void**, void*) { return JNI_ERR; };
    return calls;
}();
JavaVM machine{&machineCalls};

} // namespace

FakeJavaHost::FakeJavaHost() {
    host = this;
    engine::javaMachine = &machine;
}

FakeJavaHost::~FakeJavaHost() {
    engine::javaMachine = nullptr;
    host = nullptr;
}

} // namespace support
