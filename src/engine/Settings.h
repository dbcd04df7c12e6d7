#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// Named switches that outlast the process. An unreadable file counts as empty, and when the file cannot be written
/// the switches still hold for this run.
class Settings final {
public:
    /// An empty path keeps nothing.
    explicit Settings(std::filesystem::path file);

    /// False for a switch that was never set.
    bool get(const std::string& name) const;
    void set(const std::string& name, bool value);
    /// Replaces the file in one step, so that a crash leaves either the old or the new switches.
    void flush() const;

private:
    std::filesystem::path file_;
    std::map<std::string, bool> values_;
};

} // namespace engine
