/*
 * Splits and shortens UTF-8 text at character boundaries. printableCharacters() advances by what
 * printableLength() reports, or by one byte where that is 0. cut() merely steps back to a boundary
 * and does not check that the text is well formed.
 */
#include "engine/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

bool isContinuation(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

/// The length of the printable character that `text` starts with, or 0.
std::size_t printableLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, two to four for longer characters. A
    // single one marks a continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    }
    if (length == 1 || length > 4 || length > text.size()) {
        return 0;
    }
    // Drops the length bits. For E2 82 AC the mask is 0x0F, and the code grows from 0x2 to 0x82 to
    // 0x20AC, the euro sign.
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte)) {
            return 0;
        }
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    // By length: anything lower is a control character or has a shorter form.
    constexpr std::array<char32_t, 5> lowest{0, 0, 0xA0, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowest[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

} // namespace

std::vector<std::string> printableCharacters(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        const std::size_t length = printableLength(text);
        if (length > 0) {
            characters.emplace_back(text.substr(0, length));
        }
        // After a rejected lead byte, its continuation bytes are rejected one by one in the same
        // way.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return characters;
}

std::string cut(std::string_view text, std::size_t maxBytes) {
    std::size_t length = std::min(text.size(), maxBytes);
    // The byte at `length` is the first to be left out; if it continues a character, the cut would
    // split that one. An "a" and a euro sign take 4 bytes, so a limit of 3 steps back to 1 and
    // leaves "a".
    while (length > 0 && length < text.size() && isContinuation(text[length])) {
        --length;
    }
    return std::string(text.substr(0, length));
}

} // namespace engine::utf8
