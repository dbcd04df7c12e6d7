/*
 * Gives a test a uniquely named folder that goes away with its owner, and reads whole files into
 * strings.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

/// An empty folder that is removed with all it holds.
class TempFolder final {
public:
    TempFolder() {
        // mkdtemp writes the unique name over the X's, so path is set only afterwards.
        std::string name = std::filesystem::temp_directory_path() / "tovaro-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("cannot make " + name);
        }
        path = name;
    }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing a filesystem error out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

inline std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

} // namespace support
