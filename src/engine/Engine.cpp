/*
 * Keeps one running engine and lets free functions reach its services through `current`. The
 * constructor sets that pointer and the destructor clears it last, so scenes can still use the
 * services while they are torn down.
 */
#include "engine/Engine.h"

#include <stdexcept>

namespace engine {
namespace {

Engine* current = nullptr;

Engine& running() {
    if (current == nullptr) {
        throw std::logic_error("the engine is not running");
    }
    return *current;
}

std::filesystem::path fileIn(const std::filesystem::path& folder, const std::string& name) {
    // Joining a name to an empty folder would give a path in the working directory, so empty stays
    // empty.
    return folder.empty() ? folder : folder / name;
}

} // namespace

Engine::Engine(Platform platform)
    : platform_(std::move(platform)), settings_(fileIn(platform_.writableFolder, "settings.txt")) {
    // Throwing leaves `current` with the first engine, as the destructor of a half-built one does
    // not run.
    if (current != nullptr) {
        throw std::logic_error("the engine is running already");
    }
    current = this;
}

Engine::~Engine() {
    director_.endScenes(); // Nodes call on the engine as they go.
    settings_.flush();
    current = nullptr;
}

const Platform& platform() {
    return running().platform_;
}

Director& director() {
    return running().director_;
}

Settings& settings() {
    return running().settings_;
}

TextureCache& textures() {
    return director().textures();
}

Audio& audio() {
    return *platform().audio;
}

std::filesystem::path assetFile(const std::string& name) {
    return platform().assetFolder / name;
}

std::filesystem::path writableFile(const std::string& name) {
    return fileIn(platform().writableFolder, name);
}

} // namespace engine
