#pragma once

#include "engine/Director.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

namespace engine {

/// Holds the engine's services for as long as it lives. There is one at a time, and the functions below reach it.
class Engine final {
public:
    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

private:
    friend const Platform& platform();
    friend Director& director();
    friend Settings& settings();

    Platform platform_;
    Settings settings_;
    Director director_;
};

const Platform& platform();
Director& director();
Settings& settings();
TextureCache& textures();
Audio& audio();

std::filesystem::path assetFile(const std::string& name);
/// Empty when there is no writable folder.
std::filesystem::path writableFile(const std::string& name);

} // namespace engine
