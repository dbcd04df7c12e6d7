/*
 * Replaces the shown screen by a new one, created afresh at each call. The methods take no
 * arguments, so whatever the next screen is to know has to be in `state` before the call. They
 * differ in whether the texture cache is emptied first, and the last two pick their screen by the
 * chosen operation.
 */
#include "app/SceneManager.h"

#include "app/GameState.h"
#include "duel/Addition_Screen.h"
#include "duel/Division.h"
#include "duel/Multiplication.h"
#include "duel/RingAlert.h"
#include "duel/Subtraction_Screen.h"
#include "engine/Engine.h"
#include "history/History.h"
#include "menus/ChooseBunch.h"
#include "menus/ChooseBunch_Operation.h"
#include "menus/EasyMediamHard.h"
#include "menus/EasyMediamHard_SinglePlayer.h"
#include "menus/Level_Screen.h"
#include "menus/MainMenu.h"
#include "puzzles/Compaire_Screen.h"
#include "puzzles/EvenOdd_Screen.h"
#include "puzzles/Geometry_Screen.h"
#include "puzzles/HightestLowest_Screen.h"
#include "puzzles/Nearest_Screen.h"
#include "puzzles/Sorted_Screen.h"
#include "quiz/Addition_Screen_SiglePlayer.h"
#include "quiz/Division_Screen_SiglePlayer.h"
#include "quiz/Multiplication_Screen_SiglePlayer.h"
#include "quiz/Subtraction_Screen_SiglePlayer.h"

namespace tovaro {
namespace {

// Leaves the cache as it is, so textures that the new screen shares with earlier ones need not be
// loaded again. The screen is created before show() is entered.
template <class Destination>
void openKeepingTextures() {
    engine::director().show(Screen::create<Destination>());
}

// Empties the cache before the new screen is created. In the other order, the textures that the
// screen had just loaded would be dropped from the cache as well.
template <class Destination>
void open() {
    engine::textures().clear();
    openKeepingTextures<Destination>();
}

} // namespace

void SceneManager::OnMainMenu() {
    open<MainMenu>();
}

// Keeps the textures, unlike the way to the main menu or to ChooseBunch_Operation.
void SceneManager::OnChooseBunch() {
    openKeepingTextures<ChooseBunch>();
}

void SceneManager::OnChooseBunch_Operation() {
    open<ChooseBunch_Operation>();
}

// Also keeps the textures, while its single-player counterpart below clears them.
void SceneManager::OnEasyMediamHard() {
    openKeepingTextures<EasyMediamHard>();
}

void SceneManager::OnEasyMediamHard_SinglePlayer() {
    open<EasyMediamHard_SinglePlayer>();
}

void SceneManager::OnLevel_Screen() {
    open<Level_Screen>();
}

void SceneManager::OnHistory() {
    open<History>();
}

void SceneManager::OnAddition_Screen_SiglePlayer() {
    open<Addition_Screen_SiglePlayer>();
}

void SceneManager::OnSubtraction_Screen_SiglePlayer() {
    open<Subtraction_Screen_SiglePlayer>();
}

void SceneManager::OnMultiplication_Screen_SiglePlayer() {
    open<Multiplication_Screen_SiglePlayer>();
}

void SceneManager::OnDivision_Screen_SiglePlayer() {
    open<Division_Screen_SiglePlayer>();
}

void SceneManager::OnAddition_Screen() {
    open<Addition_Screen>();
}

void SceneManager::OnSubtraction_Screen() {
    open<Subtraction_Screen>();
}

void SceneManager::OnMultiplication() {
    open<Multiplication>();
}

void SceneManager::OnDivision() {
    open<Division>();
}

// The one duel screen here that is opened with the cache left full.
void SceneManager::OnRingAlert() {
    openKeepingTextures<RingAlert>();
}

void SceneManager::OnEvenOdd_Screen() {
    open<EvenOdd_Screen>();
}

void SceneManager::OnGeometry_Screen() {
    open<Geometry_Screen>();
}

void SceneManager::OnNearest_Screen() {
    open<Nearest_Screen>();
}

void SceneManager::OnHightestLowest_Screen() {
    open<HightestLowest_Screen>();
}

void SceneManager::OnCompaire_Screen() {
    open<Compaire_Screen>();
}

void SceneManager::OnSorted_Screen() {
    open<Sorted_Screen>();
}

// Leads to the single-player screen of the chosen operation: Division opens
// Division_Screen_SiglePlayer. With None nothing happens and the current screen stays. The switch
// has no default, so a compiler can warn when a new operation is left out.
void SceneManager::OnChosenQuiz() {
    switch (state.Choose_Math) {
    case Operation::Addition: return OnAddition_Screen_SiglePlayer();
    case Operation::Subtraction: return OnSubtraction_Screen_SiglePlayer();
    case Operation::Multiplication: return OnMultiplication_Screen_SiglePlayer();
    case Operation::Division: return OnDivision_Screen_SiglePlayer();
    case Operation::None: return;
    }
}

// The same choice for two players, where Division opens the screen named Division. A new operation
// needs a case in both switches.
void SceneManager::OnChosenDuel() {
    switch (state.Choose_Math) {
    case Operation::Addition: return OnAddition_Screen();
    case Operation::Subtraction: return OnSubtraction_Screen();
    case Operation::Multiplication: return OnMultiplication();
    case Operation::Division: return OnDivision();
    case Operation::None: return;
    }
}

} // namespace tovaro
