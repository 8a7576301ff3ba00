#pragma once
// What the headless program reads of a level being played: the board as a picture (legend
// in BoardLegend.h), the moves and goals, and where a cell is on the canvas.

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace level {

class GameControl;

// {"w": W, "h": H, "rows": [top row first, one character per cell]}.
nlohmann::json BoardJson(const GameControl& gc);
// {"level", "moves", "goals": [{"type", "left"}], "won", "lost"}.
nlohmann::json LevelStateJson(const GameControl& gc);
// Canvas position of the centre of cell (x, y); nothing off the board.
std::optional<engine::Vec2> CellCanvasPoint(const GameControl& gc, int x, int y);

}  // namespace level
