#pragma once
// The one-character legend of board pictures: what the headless "board" step prints and what
// tests write to state a board (LevelFromPicture). Rows are printed top row first.
//
//   R Y B G P   plain pieces of colour 1 to 5 (red, yellow, blue, green, pink)
//   - | T L F   special pieces: row rocket, column rocket, TNT, light ball, propeller
//   k           a paw, or a piece of a kind without a letter of its own
//   $ v a e     a coin, a vase, a carrot (printed only: carrot pots throw them), a shell
//   c m u i     a chick, a monster, a bear, a ring box
//   w j o q     a flower pot, a rock, an oven, a props bag
//   n z h       a lantern, a pizza box, a honey bottle
//   d           a jelly duck: pictures show it on its four cells (two by two)
//   .           an ordinary cell without a piece
//   #           a gap (board code -1): no cell, pieces fall through
//   S           a spawn point (-2): new pieces come in here over the cell below
//   X           a closed cell (-3)
//   ?           pictures only: an ordinary cell the initial fill colours
//
// Floors, covers, cages and obstacles are not shown. A picture's kind pieces start with
// the level of the table in BoardLegend.cpp; a test changes the level record to vary it.

#include <optional>

#include "level/MapData.h"

namespace level {

// The letter of a plain colour 1 to 5; '?' for any other value.
char ColourChar(int colour);
// The character of a piece: plain by colour, special by its special type, a kind by its
// letter, else 'k'.
char PieceChar(int kind, int type, int specialType);
// The character of a cell that is not ordinary (board code below 0); '.' for code 0.
char BoardCodeChar(int code);

// What a picture character stands for.
struct LegendCell {
    int boardCode = 0;       // 0 ordinary, or -1, -2, -3
    int colour = 0;          // 1 to 5 for a plain piece
    int specialType = 0;     // 1 to 5 for a special piece
    bool kindPiece = false;  // a kind piece: `entry` is its level-file entry (cell unset)
    ObjElement entry;
    bool jellyDuck = false;  // 'd': one cell of a jelly duck, placed as a big obstacle
    bool leftEmpty = false;  // '.': the initial fill leaves the cell empty
};
std::optional<LegendCell> ReadLegendChar(char c);

}  // namespace level
