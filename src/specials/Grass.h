#pragma once
// Grass ground and floors. Grass ground is a flag per cell drawn as one continuous ground: it
// only grows, carried by matches, effects, combinations and tools from a grass cell to the
// cells they reach, and each cell counts once for goal 42 when it first shows. Floors are the
// tiles under pieces (grass, pink grass, plain): clears take their levels off, and the last
// level counts a unit of the floor's goal (7, 27 or 50).

namespace level {
class GameControl;
}

namespace specials {

// (x, y) gets grass ground when it is an ordinary cell of the board without curtain window,
// roof, rubber cover or obstacle, and holds no piece or a plain or special one. Grass set here
// shows, and counts, at the next DoGrass.
void SetGrassBg(level::GameControl& gc, int x, int y);
// A marked run through (x, y) along x (GrassX) or y (GrassY) carries grass over the free
// pieces of the run's colour on both sides, each walk stopping at its first other cell; the
// start cell takes grass whatever holds it.
void GrassX(level::GameControl& gc, int x, int y);
void GrassY(level::GameControl& gc, int x, int y);
// SetGrassBg on a whole column or row (the tools that clear one).
void SetGrassCol(level::GameControl& gc, int x);
void SetGrassRow(level::GameControl& gc, int y);
// Counts the grass grown since the last call, one unit of goal 42 per new cell, bottom row
// first, and redraws the ground when any was counted. A caged cell waits for its cage to go.
void DoGrass(level::GameControl& gc);
// Redraws the grass ground from GrassBg_Arr.
void JihuoGrassBorad(level::GameControl& gc);

// One hit on the floor of (x, y). A plain floor of level 2 gives way only to an effect (its
// m_matching set by the pass's marking), never to a match above it.
void HitFloor(level::GameControl& gc, int x, int y);
// Pink grass floors on the ordinary cells of the 3 x 3 block around (x, y), over any floor
// there; toasters, candy pots, magic boxes and carrot pots keep theirs off. The caller
// recounts the floor goals.
void SpreadPinkGrass(level::GameControl& gc, int x, int y);

// The effects of a floor's hits: a grass floor gone, a pink one gone, a grass floor losing a
// level.
void GrassAction4(level::GameControl& gc, int x, int y);
void GrassPurpleAction(level::GameControl& gc, int x, int y);
void GrassAction5(level::GameControl& gc, int x, int y);

}  // namespace specials
