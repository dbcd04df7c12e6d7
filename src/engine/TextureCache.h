#pragma once

#include "engine/View.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// Loads packaged pictures by name and keeps them for the next user. Their sizes come from the folder's
/// "pictures.txt", which has a line "name width height" for each.
class TextureCache final {
public:
    TextureCache(View& view, std::filesystem::path folder);

    /// The size is in picture units, however many pixels the file has. Throws `AssetError`.
    Texture get(const std::string& name);
    /// For a picture that the caller can do without.
    bool isReadable(const std::string& name);

    /// Pictures still in use stay alive with their users, but are loaded anew for the next one.
    void clear();
    void dropUnused();

private:
    View& view_;
    std::filesystem::path folder_;
    std::map<std::string, Size> sizes_;
    std::map<std::string, std::shared_ptr<Image>> images_;
};

} // namespace engine
