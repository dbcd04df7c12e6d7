#pragma once

#include "app/GameState.h"
#include "app/SceneManager.h"
#include "app/Screen.h"

#include <array>
#include <vector>

namespace tovaro {

/// The single player's hub: ten topics on two pages, and the way to the history.
class Level_Screen final : public Screen {
private:
    struct Topic {
        const char* picture;
        int page;
        Vec2 position;
        Seconds entranceDelay;
        void (*handler)();
    };
    static const std::array<Topic, 10> topics;

    void build() override;
    void TouchOnSprite() override;
    void showPage();
    void turnTo(int page, Sprite& arrow);

    static void OnAddition() { chooseQuiz(Operation::Addition); }
    static void OnSubtraction() { chooseQuiz(Operation::Subtraction); }
    static void OnMul() { chooseQuiz(Operation::Multiplication); }
    static void OnDiv() { chooseQuiz(Operation::Division); }
    static void OnEvenOdd() { SceneManager::OnEvenOdd_Screen(); }
    static void OnGeometry() { SceneManager::OnGeometry_Screen(); }
    static void OnNearest() { SceneManager::OnNearest_Screen(); }
    static void OnHighLow() { SceneManager::OnHightestLowest_Screen(); }
    static void OnOrder() { SceneManager::OnSorted_Screen(); }
    static void OnSerise() { SceneManager::OnCompaire_Screen(); }
    static void chooseQuiz(Operation operation);

    Sprite* backButton = nullptr;
    Sprite* prevArrow = nullptr;
    Sprite* nextArrow = nullptr;
    Sprite* historyButton = nullptr;
    /// In the order of `topics`. Each icon is its own tap area, so what opens is always what is pictured.
    std::vector<Button*> topicIcons;
};

} // namespace tovaro
