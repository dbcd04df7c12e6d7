/*
 * Builds one player's half from a `Places` table and then changes it in place. A box's index is
 * the index of its answer, while its column changes from question to question. `show` moves the
 * boxes, `boxAt` turns a touch back into an index, and `blink` judges by that index, so none of
 * them has to remember the arrangement.
 */
#include "duel/DuelHalf.h"

#include "app/Fonts.h"

namespace tovaro {
namespace {

// Design x of the three columns, used by both halves. `show` also takes the array's size as its
// modulus, so there must be as many columns as answers.
constexpr std::array<float, 3> boxColumns{195, 384, 565};
constexpr const char* plainBox = "AnswerBox.png";

constexpr TextStyle nameStyle{fonts::plain, 70};
constexpr TextStyle questionStyle{fonts::plain, 100, {255, 0, 0}};
constexpr TextStyle answerStyle{fonts::plain, 75, {50, 80, 255}};
constexpr TextStyle countStyle{fonts::plain, 35};

} // namespace

const DuelHalf::Places DuelHalf::nearSide{.facing = 0,
                                          .name = {70, 300},
                                          .questionBox = {384, 370},
                                          .questionLabel = {205, 62},
                                          .boxRowY = 195,
                                          .boxLabel = {92, 95},
                                          .wrongIcon = {50, 70},
                                          .rightIcon = {660, 70},
                                          .countLabel = {60, 20},
                                          .firstStar = {155, 100},
                                          .starStep = {65, -45},
                                          .lastStar = {605, 75}};

// The far player looks from the other side, so `starStep` is reversed: the stars start at x 615
// and run towards smaller x, which is left to right for that player.
const DuelHalf::Places DuelHalf::farSide{.facing = 180,
                                         .name = {695, 745},
                                         .questionBox = {384, 650},
                                         .questionLabel = {210, 80},
                                         .boxRowY = 830,
                                         .boxLabel = {92, 100},
                                         .wrongIcon = {100, 960},
                                         .rightIcon = {720, 960},
                                         .countLabel = {60, 25},
                                         .firstStar = {615, 925},
                                         .starStep = {-65, 45},
                                         .lastStar = {180, 950}};

// Keeps a reference to `where`, which must outlive the half, as the static `nearSide` and
// `farSide` do.
DuelHalf::DuelHalf(const Places& where, const std::string& name, Vec2 designScale, float minScale)
    : places(where), stretch(designScale), spriteScale(minScale) {
    add<Label>(places.name * stretch, nameStyle, name).setRotation(places.facing - 90);

    // The label is a child of the box, so its place is not multiplied by `stretch`.
    questionLabel =
        &addSprite(places.questionBox, "QuetionBox1.png", 1).add<Label>(places.questionLabel, questionStyle);
    questionLabel->setRotation(places.facing);
    for (const float x : boxColumns) {
        // `boxes` and `boxLabels` grow together, because `show` uses one index for both.
        boxes.push_back(&addSprite({x, places.boxRowY}, plainBox, 0.65F));
        boxLabels.push_back(&boxes.back()->add<Label>(places.boxLabel, answerStyle));
        boxLabels.back()->setRotation(places.facing);
    }

    wrongCountLabel = &addCount(places.wrongIcon, "wrong@2x.png");
    rightCountLabel = &addCount(places.rightIcon, "right@2x.png");
    addStars();
}

// With `arrangement` 2, box 0 goes to column 2 (x 565), box 1 to column 0 (x 195) and box 2 to
// column 1 (x 384). The box pictures are left alone, so repeated calls do not disturb a blink.
void DuelHalf::show(const DuelQuestion& question, int arrangement) {
    questionLabel->setFontSize(question.textSize);
    questionLabel->setText(question.text);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const float x = boxColumns[(i + static_cast<std::size_t>(arrangement)) % boxColumns.size()];
        boxes[i]->setPosition(Vec2{x, places.boxRowY} * stretch);
        boxLabels[i]->setFontSize(question.answerSize);
        boxLabels[i]->setText(question.answers[i]);
    }
}

void DuelHalf::showScore(int right, int wrong) {
    rightCountLabel->setText(": " + std::to_string(right));
    wrongCountLabel->setText(": " + std::to_string(wrong));
}

// Questions count from 1 and stars from 0, so question 1 marks `stars[0]`. A number past the last
// star is ignored; one below 1 would make `at` throw.
void DuelHalf::markStar(int questionNumber, const char* picture) {
    if (questionNumber <= std::ssize(stars)) {
        stars.at(static_cast<std::size_t>(questionNumber - 1))->setPicture(picture);
    }
}

// The result is the answer's index, not the column, and is empty when the point is in no box.
std::optional<std::size_t> DuelHalf::boxAt(Vec2 point) const {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->contains(point)) {
            return i;
        }
    }
    return std::nullopt;
}

// Six pictures of 0.2 s make a blink of 1.2 s after the delay. The list must end with `plainBox`,
// since the last picture stays.
void DuelHalf::blink(std::size_t box, Seconds delay) {
    const char* const marked = box == rightBox ? "RightAnswer.png" : "WrongAnswer.png";
    boxes[box]->run(Action().wait(delay).animate({marked, plainBox, marked, plainBox, marked, plainBox}, 0.2s));
}

Sprite& DuelHalf::addSprite(Vec2 designPoint, const char* picture, float factor) {
    auto& sprite = add<Sprite>(designPoint * stretch, picture);
    sprite.setScale(spriteScale * factor);
    return sprite;
}

// The half's rotation is set on the icon; the label, its child, gets none of its own.
Label& DuelHalf::addCount(Vec2 designPoint, const char* icon) {
    Sprite& sprite = addSprite(designPoint, icon, 1);
    sprite.setRotation(places.facing);
    return sprite.add<Label>(places.countLabel, countStyle, ": 0");
}

// The order of adding is the order of the questions: two rows of seven, then `lastStar`, 15 in
// all. On the near side, column 2 of row 1 is at 155 + 2 * 65 = 285 and 100 - 45 = 55.
void DuelHalf::addStars() {
    const auto addStar = [this](Vec2 point) { stars.push_back(&addSprite(point, "Star_Blank.png", 0.6F)); };
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 7; ++column) {
            addStar(places.firstStar + places.starStep * Vec2{static_cast<float>(column), static_cast<float>(row)});
        }
    }
    addStar(places.lastStar);
}

} // namespace tovaro
