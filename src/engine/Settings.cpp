/*
 * Loads switches from a text file into a map and writes them back in flush(). Each entry is a name
 * followed by true or false, so a name must contain no white space. set() changes memory alone:
 * without a later flush() the change ends with the process.
 */
#include "engine/Settings.h"

#include "engine/Handle.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

void closeFile(std::FILE* file) {
    (void)std::fclose(file);
}

bool writeToDisk(const std::filesystem::path& path, const std::string& text) {
    const Handle<std::FILE, closeFile> file(std::fopen(path.c_str(), "w"));
    // The text must reach the disk before flush() renames the file, or a crash could leave the
    // final name on incomplete content.
    return file && std::fputs(text.c_str(), file.get()) >= 0 && std::fflush(file.get()) == 0 &&
           fsync(fileno(file.get())) == 0;
}

} // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream stream(file_);
    std::string name;
    bool value = false;
    // Reading ends at the first malformed entry and keeps those before it; of duplicates the last
    // one counts.
    while (stream >> name >> std::boolalpha >> value) {
        values_[name] = value;
    }
}

bool Settings::get(const std::string& name) const {
    const auto found = values_.find(name);
    return found != values_.end() && found->second;
}

void Settings::set(const std::string& name, bool value) {
    values_[name] = value;
}

void Settings::flush() const {
    if (file_.empty()) {
        return;
    }
    std::string text;
    for (const auto& [name, value] : values_) {
        text += name + (value ? " true\n" : " false\n");
    }
    // The draft lies beside the target because a rename replaces a file in one step only within a
    // file system.
    const std::filesystem::path draft = file_.string() + ".new";
    std::error_code ignored;
    if (writeToDisk(draft, text)) {
        std::filesystem::rename(draft, file_, ignored);
    } else {
        std::filesystem::remove(draft, ignored);
    }
}

} // namespace engine
