/*
 * Reads the command line into Options and finds the folder for the user's data. Bad arguments are
 * thrown as std::invalid_argument, whereas a missing or unwritable data folder is not an error.
 */
#include "host/Options.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace tovaro {
namespace {

constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    // from_chars stops at the first character that is not part of the number, so "640px" parses as
    // 640 but fails the test of `end`. A number too large for int sets `error`.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool valid = error == std::errc() && end == text.end() && side >= shortestSide && side <= longestSide;
    return valid ? std::optional(static_cast<float>(side)) : std::nullopt;
}

engine::Size parseSize(const std::string& text) {
    const std::size_t x = text.find('x');
    // "800x600" splits into "800" and "600". Without an x, the whole text is tried as the width
    // and the height stays empty. In "800x600x2" the height is "600x2", which is refused.
    const auto width = parseSide(text.substr(0, x));
    const auto height = x != std::string::npos ? parseSide(text.substr(x + 1)) : std::nullopt;
    if (!width || !height) {
        throw std::invalid_argument("bad --size \"" + text + "\": expected WxH, each from " +
                                    std::to_string(shortestSide) + " to " + std::to_string(longestSide));
    }
    return {*width, *height};
}

std::filesystem::path pathFromEnvironment(const char* name) {
    const char* const value = std::getenv(name);
    // A path must not be made from null, so an unset variable counts as an empty one.
    return value != nullptr ? value : "";
}

} // namespace

const char* const Options::usage = R"(Usage: tovaro [--size WxH] [--help]

A maths practice game for young children.

  --size WxH  The frame that the game lays itself out for, in pixels (default 640x1136).
              The window shows it one to one where that fits the display. Otherwise, or when
              the window is resized, the frame is scaled and keeps its proportions.
  --help      Show this text.

Play with the mouse or a touch screen. Escape is the back key.
Results are kept in $XDG_DATA_HOME/tovaro/, by default under ~/.local/share.
)";

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help") {
            options.help = true;
        } else if (arguments[i] == "--size") {
            // Steps on to the value. When "--size" comes last, parseSize() gets an empty text and
            // reports it like any other bad size.
            options.frameSize = parseSize(++i < arguments.size() ? arguments[i] : "");
        } else {
            throw std::invalid_argument("unknown argument \"" + arguments[i] + "\": try --help");
        }
    }
    return options;
}

std::filesystem::path userDataFolder() {
    // XDG_DATA_HOME wins; otherwise a HOME of /home/u leads to /home/u/.local/share/tovaro.
    std::filesystem::path dataHome = pathFromEnvironment("XDG_DATA_HOME");
    if (dataHome.empty()) {
        const std::filesystem::path home = pathFromEnvironment("HOME");
        if (home.empty()) {
            return {};
        }
        dataHome = home / ".local/share";
    }
    std::filesystem::path folder = dataHome / "tovaro";
    std::error_code playedWithout;
    // The overload with an error code does not throw. If the folder cannot be made, its path is
    // returned all the same.
    std::filesystem::create_directories(folder, playedWithout);
    return folder;
}

} // namespace tovaro
