/*
 * Shows a figure and asks for its number of edges, with the answer and two wrong counts on three
 * tiles. A table holds each figure's picture and counts, and a question is simply the number of a
 * row not yet asked. The tile labels come from the base class; the figure is an extra sprite on
 * the question panel.
 */
#include "puzzles/Geometry_Screen.h"

#include "app/Random.h"
#include "app/SceneManager.h"
#include "engine/Engine.h"

#include <array>

namespace tovaro {
namespace {

// The counts are shown in this order, so edges must be the right answer, and the wrong ones must
// differ from it and from each other.
struct Shape {
    const char* picture;
    int edges;
    int wrong1;
    int wrong2;
};

// The size is tied to the length of a game, so there is a new figure for each question. With too
// few rows the rest would have null pictures; with too many it doesn't compile.
constexpr std::array<Shape, questionsPerGame> shapes{{
    {"Shape_1.png", 4, 3, 5},
    {"Shape_2.png", 3, 4, 2},
    {"Shape_3.png", 4, 5, 6},
    {"Shape_4.png", 4, 3, 8},
    {"Shape_5.png", 5, 7, 6},
    {"Shape_6.png", 0, 1, 2},
    {"Shape_7.png", 2, 1, 3},
    {"Shape_8.png", 0, 1, 2},
    {"Shape_9.png", 10, 5, 8},
    {"Shape_10.png", 7, 8, 5},
    {"Shape_11.png", 2, 3, 1},
    {"Shape_12.png", 4, 3, 2},
    {"Shape_13.png", 4, 5, 6},
    {"Shape_14.png", 8, 7, 6},
    {"Shape_15.png", 12, 11, 10},
}};

} // namespace

Geometry_Screen::Geometry_Screen()
    : PuzzleScreen({.code = GameCode::Geometry,
                    .board = Board::threeTiles({{105, 100}, {290, 100}, {475, 100}}),
                    .questionSize = 60,
                    .questionY = 640,
                    .openNext = SceneManager::OnNearest_Screen}) {}

void Geometry_Screen::addContents() {
    // The base version has to run, because showOnTiles() writes to the labels it creates.
    PuzzleScreen::addContents();
    questionLabel->setText("How many edges in\nbelow figure?");
    shapeSprite = &questionPanel->add<Sprite>({290, 400}, plainTile);
}

void Geometry_Screen::Random_Value_Call_1() {
    const int Shape_Number = drawNew(Asked_List, [] { return randomUpTo(shapes.size()); });
    // Figures are numbered from 1 and rows from 0, so a draw of 1 takes the first row.
    const Shape& shape = shapes.at(static_cast<std::size_t>(Shape_Number - 1));
    showOnTiles({shape.edges, shape.wrong1, shape.wrong2});
    growIn(*shapeSprite, 1);
    // Without its picture the game goes on, but the last figure must not stand over this one's answers.
    shapeSprite->setVisible(engine::textures().isReadable(shape.picture));
    if (shapeSprite->isVisible()) {
        shapeSprite->setPicture(shape.picture);
    }
}

} // namespace tovaro
