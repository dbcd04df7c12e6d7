#pragma once

#include "menus/DifficultyChooser.h"

namespace tovaro {

/// The difficulty chooser before a quiz. Its choice also sets the numbers of every puzzle played afterwards.
class EasyMediamHard_SinglePlayer final : public DifficultyChooser {
private:
    void build() override;
    void openGame() override;
    void OnBack() override;
};

} // namespace tovaro
