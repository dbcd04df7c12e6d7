// The native methods of HostTest: they use the host bridge in ways that Java cannot bring about.

#include "app/InterfaceJNI.h"
#include "engine/JavaMachine.h"

#include <cstdlib>
#include <jvmti.h>
#include <thread>

namespace {

using tovaro::InterfaceJNI;

// Counts the JNI local references by walking the heap from its roots with JVMTI. A failed walk
// aborts, as a wrong count could pass for no leak.
int localReferences() {
    void* environment = nullptr;
    engine::javaMachine->GetEnv(&environment, JVMTI_VERSION_1_2);
    auto& tools = *static_cast<jvmtiEnv*>(environment);
    jvmtiCapabilities capabilities{};
    // FollowReferences() is refused without this capability.
    capabilities.can_tag_objects = 1;
    tools.AddCapabilities(&capabilities);

    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* count) -> jint {
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL ? 1 : 0;
        // Zero tells the walk not to go on into the object, as local references hang directly from
        // the roots.
        return 0;
    };
    int count = 0;
    if (tools.FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) {
        std::abort();
    }
    return count;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::javaMachine = machine;
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL Java_org_tovaro_HostTest_requestFromUnattachedThread(JNIEnv*, jclass) {
    jint attachment = JNI_OK;
    std::thread([&] {
        // This thread has no JNI environment, so the request has to attach it, and to detach it
        // again for GetEnv() to answer JNI_EDETACHED.
        InterfaceJNI::MoreGame();
        void* environment = nullptr;
        attachment = engine::javaMachine->GetEnv(&environment, JNI_VERSION_1_6);
    }).join();
    return attachment == JNI_EDETACHED ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_org_tovaro_HostTest_referencesLeakedByRequests(JNIEnv*, jclass) {
    const int before = localReferences();
    for (int round = 0; round < 100; ++round) {
        InterfaceJNI::BannerHide();
        InterfaceJNI::BannerShow_Footer();
        InterfaceJNI::IntertialCall();
        InterfaceJNI::MoreGame();
    }
    // A native method's local references are freed when it returns to Java, so they must be
    // counted here, within the call. One left by each round would give 100.
    return localReferences() - before;
}

} // extern "C"
