#pragma once
// What the headless program reads of a level being played: the board as a picture (legend
// in BoardLegend.h), the moves and goals, and where a cell is on the canvas.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace level {

class GameControl;

// {"w": W, "h": H, "rows": [top row first, one character per cell]}.
nlohmann::json BoardJson(const GameControl& gc);
// What lies on the cells besides their pieces, one entry per cell that holds anything, in the
// rows' order: {"x", "y", "obstacle": {"kind", "type", "level", "big", "closed"}, "rubber",
// "roof", "cage": level, "window": key, "floor": {"type", "level"}}, each key only when present.
nlohmann::json CellLayersJson(const GameControl& gc);
// {"level", "moves", "goals": [{"type", "left"}], "won", "lost", "tool" (the armed in-level
// tool, -1 none), "tools" (the four tools' counts)}, and while a tutorial step shows "guide":
// {"cells": [[x, y]] it lets the player touch, "tap": a tap closes it, "tool": it offers a
// tool}. The harvest spends moves below zero to mark its end; the moves shown stay at 0.
nlohmann::json LevelStateJson(const GameControl& gc);
// Canvas position of the centre of cell (x, y); nothing off the board.
std::optional<engine::Vec2> CellCanvasPoint(const GameControl& gc, int x, int y);
// Why a player's drag of cell (x, y) towards its neighbour (x + dx, y + dy) would not be tried
// as a swap now: "off the board", "level over", "board busy", "blocked" (a cell that can't
// take part) or "not the guided swap"; empty when the board would try it (and it may still
// slide back for want of a match).
std::string SwapRefusal(const GameControl& gc, int x, int y, int dx, int dy);

// What keeps a board from going still or handing touch back, and the board itself, one line
// a row: what a stalled game prints.
std::string StallDetail(const GameControl& gc);

}  // namespace level
