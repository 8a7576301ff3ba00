#pragma once
// The cell layers over a piece that are not obstacle objects: rubber covers (one hit, goal 14),
// roofs (effects only, one hit, goal 38) and cages (effects only, a level per hit, no goal).
// Each hit handler also plays its cell effect; the two that take a hit state hand it back.

namespace level {
class GameControl;
}

namespace obstacles {

// The cover goes, if there is one; the cell's hit state is 1 either way. The caller redraws
// the covers' ground (RefreshJamGround) once it has removed all it will.
void HitRubberCover(level::GameControl& gc, int x, int y);
// Draws the rubber ground over exactly the covered cells, the first time too (a honey bottle
// may spread rubber on a level that began without any).
void RefreshJamGround(level::GameControl& gc);
// The roof goes, if there is one, and its neighbours' roofs redraw; hit state 1 either way.
void HitRoof(level::GameControl& gc, int x, int y);
// A roof's picture joined to its roofed neighbours; nothing without a roof and its view.
void RefreshRoofShape(level::GameControl& gc, int x, int y);
// The cage loses a level and goes at 0; the piece inside is not touched.
void HitCage(level::GameControl& gc, int x, int y);

// Cell effects of the "effect" bundle: rubber, roof and cage giving way.
void JamBgAction(level::GameControl& gc, int x, int y);
void RoofAction(level::GameControl& gc, int x, int y);
void ChainAction(level::GameControl& gc, int x, int y);

}  // namespace obstacles
