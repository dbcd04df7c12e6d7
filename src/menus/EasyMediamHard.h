#pragma once

#include "app/SceneManager.h"
#include "menus/DifficultyChooser.h"

namespace tovaro {

/// The difficulty chooser before a duel.
class EasyMediamHard final : public DifficultyChooser {
private:
    void openGame() override { SceneManager::OnChosenDuel(); }
    void OnBack() override { SceneManager::OnChooseBunch_Operation(); }
};

} // namespace tovaro
