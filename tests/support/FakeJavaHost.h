#pragma once

#include <string>
#include <vector>

namespace support {

/// Stands in for the Java machine while it lives, and notes the activity methods that the real bridge calls on it.
class FakeJavaHost final {
public:
    FakeJavaHost();
    FakeJavaHost(const FakeJavaHost&) = delete;
    FakeJavaHost& operator=(const FakeJavaHost&) = delete;
    ~FakeJavaHost();

    std::vector<std::string> calls;
    bool refusesThreads = false;
};

} // namespace support
