#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// A packaged file is missing or unreadable. The message is one line that names it.
class AssetError final : public std::runtime_error {
public:
    AssetError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error("cannot load " + file.string() + ": " + reason) {}
};

} // namespace engine
