#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The dictionary of an XML property list. What is missing or of another type, in an unreadable file everything,
/// reads as zero or empty.
class PropertyList final {
public:
    explicit PropertyList(const std::filesystem::path& file);

    float number(const std::string& key) const;
    std::string text(const std::string& key) const;
    std::vector<std::string> texts(const std::string& key) const;

private:
    std::shared_ptr<void> root_;
};

} // namespace engine
