/*
 * Formats numbers and times as short texts for display.
 */
#include "app/NumberText.h"

#include <array>
#include <charconv>

namespace tovaro {

std::string twoDigits(int number) {
    return std::string(number <= 9 ? "0" : "").append(std::to_string(number));
}

// Minutes do not roll over into hours: 3725 reads "62:05".
std::string minutesAndSeconds(int seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string oneDecimal(float number) {
    // At most 39 digits, a sign, the point and one decimal: 42 characters.
    std::array<char, 48> text{}; // Room for the largest float.
    return {text.data(), std::to_chars(text.begin(), text.end(), number, std::chars_format::fixed, 1).ptr};
}

} // namespace tovaro
