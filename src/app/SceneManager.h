#pragma once

namespace tovaro {

/// The only way from one screen to another. Each operation builds its screen at once and anew; the screen takes over
/// at the next frame, so the caller runs to its end first. There is no stack to go back through.
class SceneManager final {
public:
    SceneManager() = delete;

    static void OnMainMenu();
    static void OnChooseBunch();
    static void OnChooseBunch_Operation();
    static void OnEasyMediamHard();
    static void OnEasyMediamHard_SinglePlayer();
    static void OnLevel_Screen();
    static void OnHistory();

    static void OnAddition_Screen_SiglePlayer();
    static void OnSubtraction_Screen_SiglePlayer();
    static void OnMultiplication_Screen_SiglePlayer();
    static void OnDivision_Screen_SiglePlayer();

    static void OnAddition_Screen();
    static void OnSubtraction_Screen();
    static void OnMultiplication();
    static void OnDivision();
    static void OnRingAlert();

    static void OnEvenOdd_Screen();
    static void OnGeometry_Screen();
    static void OnNearest_Screen();
    static void OnHightestLowest_Screen();
    static void OnCompaire_Screen();
    static void OnSorted_Screen();

    /// The game of the operation in `Choose_Math`, or nothing when none has been chosen.
    static void OnChosenQuiz();
    static void OnChosenDuel();
};

} // namespace tovaro
