#pragma once
// Which hits reach what lies on a cell. A hit only marks: a rubber cover, roof or obstacle it
// reaches gets hit state 3 (resolved by the next clear pass's DoObstacle), a cage its
// m_matching. Kind pieces under no cover are the level's own (level::HitKindPiece).

namespace level {
class GameControl;
class Obstacle;
}  // namespace level

namespace obstacles {

// Whether a hit reaches the obstacle: colour 0 an effect on its cell, 1 to 5 an adjacent match
// of that colour. Small and big obstacles number their kinds apart.
bool HitReaches(level::Obstacle& o, int colour);

// A hit on (x, y): nothing off the board, under a closed curtain window or on a cell outside
// play; else the first of rubber cover, roof (never by a hit: effects reach it through the
// clear pass's marking), cage (effects only) and obstacle takes it.
void HitObstacleAt(level::GameControl& gc, int x, int y, int colour);
// The four neighbours of (x, y) take the hit of a match of that colour.
void MatchObstacle(level::GameControl& gc, int x, int y, int colour);
// Every matched plain piece hits its neighbours, rows from the bottom. A cell next to several
// of them is marked once, so it takes one hit in the pass.
void MatchObstacle(level::GameControl& gc);

}  // namespace obstacles
