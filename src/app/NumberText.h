#pragma once

#include <string>

namespace tovaro {

/// 7 reads "07".
std::string twoDigits(int number);
/// 75 reads "01:15".
std::string minutesAndSeconds(int seconds);
/// 7/3 reads "2.3", whatever the locale.
std::string oneDecimal(float number);

} // namespace tovaro
