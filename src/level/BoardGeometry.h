#pragma once
// Where the board's cells are and how the level scene fits the screen. A cell is 80 x 80
// units and the board is centred on the origin of the board roots.

#include "engine/Math.h"

namespace level {

constexpr float kCellSize = 80.f;

// Centre of cell (x, y) on a W x H board, with W / 2 and H / 2 as real halves.
engine::Vec3 CellPoint(int x, int y, int width, int height);

// The level scene's fit to a screen of the given pixel size.
struct ScreenFit {
    float screenScale = 1;  // (1280 x width) / (720 x height)
    float touchScale = 1;   // screen distances to board units for the drag
    bool narrow = false;    // narrower than 9:16: the board roots are scaled
    // Scales applied on a narrow screen.
    float BoardScale() const { return screenScale * 0.98f; }
    // Scale of "Canvas/bg": the inverse on a narrow screen, the scale itself otherwise.
    float BackgroundScale() const { return narrow ? 1 / screenScale : screenScale; }
};
ScreenFit FitScreen(float screenWidth, float screenHeight);

// Entry of the background list a level shows: 0 up to level 50, then 1, 2, ... past 200, 500,
// 1000 and 2000.
int BackgroundEntry(int level);

// The remote level speed is used only strictly between 0.5 and 5.
bool AcceptsGameRate(float rate);

}  // namespace level
