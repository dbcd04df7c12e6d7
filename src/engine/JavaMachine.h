#pragma once

#include <jni.h>

namespace engine {

/// The Java machine that loaded the library. The desktop program has none.
inline JavaVM* javaMachine = nullptr;

} // namespace engine
