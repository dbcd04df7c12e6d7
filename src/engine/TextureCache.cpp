/*
 * Serves pictures from two maps: sizes_, filled once from the list, and images_, filled as
 * pictures are first asked for. isReadable() goes through get() and so leaves the image cached,
 * while clear() and dropUnused() empty images_ alone and keep the sizes.
 */
#include "engine/TextureCache.h"

#include "engine/AssetError.h"

#include <fstream>

namespace engine {

TextureCache::TextureCache(View& view, std::filesystem::path folder) : view_(view), folder_(std::move(folder)) {
    const std::filesystem::path listFile = folder_ / "pictures.txt";
    std::ifstream list(listFile);
    std::string name;
    Size size;
    while (list >> name >> size.width >> size.height) {
        sizes_[name] = size;
    }
    if (sizes_.empty()) {
        throw AssetError(listFile, "the list of pictures is missing or unreadable");
    }
}

Texture TextureCache::get(const std::string& name) {
    const auto size = sizes_.find(name);
    if (size == sizes_.end()) {
        throw AssetError(folder_ / name, "not in the list of pictures");
    }
    auto image = images_.find(name);
    if (image == images_.end()) {
        // If loading throws, nothing is stored, and the next request tries again.
        image = images_.emplace(name, view_.loadPicture(folder_ / name)).first;
    }
    return {image->second, size->second};
}

bool TextureCache::isReadable(const std::string& name) {
    try {
        get(name).image->verify();
        return true;
    } catch (const AssetError&) {
        return false;
    }
}

void TextureCache::clear() {
    images_.clear();
}

void TextureCache::dropUnused() {
    // A count of 1 means that this map is the image's last holder.
    std::erase_if(images_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
