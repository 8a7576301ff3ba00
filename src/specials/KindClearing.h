#pragma once
// Clearing pieces of the kinds: the clear pass hands every marked kind piece here instead of
// removing it. One hit takes one level off, plays the kind's sound and effect, and with the
// last level the piece goes and counts its goal unit. Some kinds act as they go: a flower
// pot spreads pink grass, a honey bottle rubber covers, a props bag leaves a special piece.

#include <string>

#include "engine/Math.h"
#include "engine/Random.h"
#include "level/Element.h"

namespace level {
class GameControl;
}

namespace specials {

// One hit on the kind piece of (x, y); nothing when the cell holds none.
void ClearElement(level::GameControl& gc, int x, int y);

// A new special of the type on the cell, entered into Element_Arr; with `popIn` it pops in.
level::Element* CreateSpecialAt(level::GameControl& gc, int x, int y, level::ClearType t,
                                bool popIn);

// What a props bag of the content code releases: 0 any of the five specials, 1 to 5 that
// one, above 10 one of its digits (thousands to units) drawn at random. Only the clear types
// 1 to 5 are specials: a code or digits naming none release nothing (No_Clear).
level::ClearType BagRelease(int content, engine::Random& random);

// A burst honey bottle covers the 3 x 3 cells around (x, y) with rubber where nothing but a
// box or a stone stands, and redraws the rubber ground.
void SpreadJam(level::GameControl& gc, int x, int y);
// Goals of type 14 count the rubber-covered cells of the board, which may raise them again.
void RecountRubberTarget(level::GameControl& gc);

// The kinds' effects, each a template of the bundle "effect" at the cell for 2 s.
void PawAction(level::GameControl& gc, int x, int y);
void VaseAction(level::GameControl& gc, int x, int y);
void CarrotAction(level::GameControl& gc, int x, int y);
void BearAction(level::GameControl& gc, int x, int y);
void BearAction2(level::GameControl& gc, int x, int y);
void BearAction1(level::GameControl& gc, int x, int y);
void RingBoxAction(level::GameControl& gc, int x, int y);
void RingBoxOpenAction(level::GameControl& gc, int x, int y);
void FlowerPotAction(level::GameControl& gc, int x, int y);
void FlowerPotAction2(level::GameControl& gc, int x, int y);
void JaditeAction(level::GameControl& gc, int x, int y);
void OvenAction(level::GameControl& gc, int x, int y);
void PouchAction1(level::GameControl& gc, int x, int y);
void PouchAction2(level::GameControl& gc, int x, int y);
void LanternAction(level::GameControl& gc, int x, int y);
void PizzaAction1(level::GameControl& gc, int x, int y);
void PizzaAction2(level::GameControl& gc, int x, int y);
// The jelly duck's effect at a position of the effect root.
void JellyAction(level::GameControl& gc, engine::Vec3 position);

}  // namespace specials
