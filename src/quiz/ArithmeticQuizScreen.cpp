/*
 * Builds an arithmetic quiz and lays out its questions in a fixed chain: Random_Value_Call_1 ends
 * the game or draws the first operand, Random_Value_Call_2 draws the second, Random_Answer_Call_3
 * writes the equation and the answers, and AddItem places the tiles. Subclasses supply the sign
 * and the answers, and may replace the draws. build creates the nodes before it calls newGame,
 * because laying out a question writes to their labels.
 */
#include "quiz/ArithmeticQuizScreen.h"

#include "app/Fonts.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"

namespace tovaro {
namespace {

constexpr float equationScale = 2;
constexpr std::array<float, 3> tileColumns{105, 290, 475};

constexpr Color cream{249, 250, 192};
constexpr Size textBox{500, 150};
constexpr TextStyle levelStyle{fonts::numbers, 30, cream, {500, 50}};
constexpr TextStyle tileStyle{fonts::numbers, 45, engine::white, textBox};
constexpr TextStyle countStyle{fonts::numbers, 45, cream, textBox};
constexpr ResultPopup::Style popupStyle{
    .panelY = 677, .panelFactor = 1, .title = "Alert_Addition_Text.png", .nextY = -71, .homeY = -194};

} // namespace

void ArithmeticQuizScreen::build() {
    addFrame("BG_Playarea.png");
    levelLabel = &levelPlate->add<Label>({116, 18}, levelStyle);
    levelLabel->setOpacity(0);
    addQuestionPanel();
    addFooter();
    addPopup(popupStyle);
    InterfaceJNI::BannerShow_Footer();
    newGame();
}

void ArithmeticQuizScreen::addQuestionPanel() {
    Sprite& panel = addSprite({320, 590}, "Dash.png");
    operand1Label = &addEquationLabel(panel, {130, 520}, "");
    signNode = &addSign(panel);
    // Read before the first growIn, which sets the scale to 0 and needs this value to grow back
    // to.
    signScale = signNode->scale().x;
    operand2Label = &addEquationLabel(panel, {445, 520}, "");
    equalsLabel = &addEquationLabel(panel, {290, 400}, "=");
    resultLabel = &addEquationLabel(panel, {290, 280}, "?");
    while (tiles.size() < tileColumns.size()) {
        tiles.push_back(&panel.add<Sprite>({}, plainTile));
        tileLabels.push_back(&tiles.back()->add<Label>({77, 15}, tileStyle));
    }
}

void ArithmeticQuizScreen::addFooter() {
    Sprite& footer = addBar({320, 140}, "Footer.png");
    rightCountLabel = &footer.add<Sprite>({105, 122}, "Wright_Ans.png").add<Label>({125, 3}, countStyle);
    wrongCountLabel = &footer.add<Sprite>({300, 122}, "Wrong_ans.png").add<Label>({125, 3}, countStyle);
    skipButton = &footer.add<Sprite>({560, 125}, "BT_Skip.png");
}

Label& ArithmeticQuizScreen::addEquationLabel(Node& panel, Vec2 position, const std::string& text, float fontSize) {
    auto& label = panel.add<Label>(position, TextStyle{fonts::numbers, fontSize, questionRed, textBox}, text);
    label.setScale(equationScale);
    return label;
}

Label& ArithmeticQuizScreen::addSignLabel(Node& panel, const std::string& sign, float fontSize) {
    return addEquationLabel(panel, {290, 520}, sign, fontSize);
}

ArithmeticQuizScreen::Answers ArithmeticQuizScreen::wholeNumbers(int right, int wrong1, int wrong2) {
    return {std::to_string(right), std::to_string(wrong1), std::to_string(wrong2)};
}

int ArithmeticQuizScreen::drawOperand() {
    // Both ends are included, so the range of 1 to 31 gives 31 numbers, just enough for the
    // addition quiz's pool of 31 different ones; a narrower range could not fill it.
    const auto [lowest, highest] = byDifficulty<std::pair<int, int>>({1, 31}, {26, 58}, {52, 98});
    return lowest + randomBelow(highest - lowest + 1);
}

void ArithmeticQuizScreen::newGame() {
    // The question count must be back at 0 before startGame, or Random_Value_Call_1 would take the
    // new game for finished.
    resetGame();
    firstOperands.clear();
    secondOperands.clear();
    usedArrangements.clear();
    startGame();
}

void ArithmeticQuizScreen::Random_Value_Call_1() {
    showCounts();
    if (questionNumber == questionsPerGame) {
        Alert_Call();
        return;
    }
    // Must come before the draw: the addition quiz looks up its operand at questionNumber - 1,
    // which would be -1 for the first question without this count.
    openQuestion();
    operand1 = drawFirstOperand();
    Random_Value_Call_2();
}

void ArithmeticQuizScreen::Random_Value_Call_2() {
    operand2 = drawSecondOperand();
    // The swap changes only what is shown; the lists of used operands stay as drawn. Where the
    // larger goes first, 12 and 30 become 30 and 12, which keeps a quotient at 1 or more.
    if (largerFirst() && operand1 < operand2) {
        std::swap(operand1, operand2);
    }
    Random_Answer_Call_3();
}

void ArithmeticQuizScreen::Random_Answer_Call_3() {
    operand1Label->setText(std::to_string(operand1));
    operand2Label->setText(std::to_string(operand2));
    resultLabel->setText("?");
    const Answers answers = answersFor(operand1, operand2);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        tileLabels[i]->setText(answers[i]);
    }
    for (Label* label : {operand1Label, operand2Label, equalsLabel, resultLabel}) {
        growIn(*label, equationScale);
    }
    growIn(*signNode, signScale);
    AddItem();
}

void ArithmeticQuizScreen::AddItem() {
    const auto arrangement = static_cast<std::size_t>(drawInBlocks(usedArrangements, tileColumns.size()));
    const float y = operand1 <= 20 && operand2 <= 20 ? 90 : 140;
    for (std::size_t column = 0; column < tileColumns.size(); ++column) {
        // An arrangement of 1 puts tiles 1, 2 and 0 in the columns from left to right, so the
        // right answer stands in the last one.
        Sprite& tile = *tiles[(column + arrangement) % tiles.size()];
        tile.setPosition({tileColumns[column], y});
        // Clears the mark that the last verdict left on the tile.
        tile.setPicture(plainTile);
        growIn(tile, 1);
    }
    levelLabel->setText("Level: " + std::to_string(static_cast<int>(state.Level_Index)));
}

void ArithmeticQuizScreen::showCounts() {
    rightCountLabel->setText(std::to_string(state.CurrectAns));
    wrongCountLabel->setText(std::to_string(state.WrongAns));
}

void ArithmeticQuizScreen::onAnswered(std::size_t chosen) {
    // A wrong choice is written into the equation too. The counts are already current, as answer
    // raises them before this call.
    resultLabel->setText(tileLabels[chosen]->text());
    showCounts();
}

void ArithmeticQuizScreen::OnSkip() {
    // An answered question is in the footer's counts already.
    if (!answerLocked) {
        SoloRound::OnSkip();
    }
}

void ArithmeticQuizScreen::OnBack() {
    SceneManager::OnEasyMediamHard_SinglePlayer();
}

} // namespace tovaro
