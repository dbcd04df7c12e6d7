#pragma once

#include "support/Player.h"

#include <functional>

namespace support {

/// Goes from the title screen through every screen and popup and back to the title screen. `arrived` is called at each
/// stop, once it stands still.
void tourEveryScreen(Player& child, const std::function<void(const std::string& stop)>& arrived);

} // namespace support
