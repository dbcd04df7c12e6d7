#pragma once

// What a test file starts with.

#include "support/Database.h"
#include "support/Player.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace support {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A little more than the engine's finest step in a long frame: "just before" and "just after" are this far away.
inline constexpr Seconds instant = 30ms;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.centre.x << ", " << arg.centre.y;
    return std::hypot(double{arg.centre.x} - x, double{arg.centre.y} - y) < 0.01;
}

/// An engine that runs an empty scene.
class EngineTest : public testing::Test, public Rig {
protected:
    EngineTest() {
        auto empty = std::make_unique<engine::Layer>();
        scene = empty.get();
        engine::director().show(std::move(empty));
        wait(0s);
    }

    engine::Layer* scene = nullptr;
};

/// A launched game with a results file of its own.
class GameTest : public testing::Test {
protected:
    TempFolder folder;
    Player child{{.folder = folder.path}};
    Database results{folder.path};
};

} // namespace support
