#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

/// The characters of `text`, without control characters and without bytes that are not well-formed UTF-8.
std::vector<std::string> printableCharacters(std::string_view text);

/// As many whole characters from the start of `text` as fit into `maxBytes`.
std::string cut(std::string_view text, std::size_t maxBytes);

} // namespace engine::utf8
