#pragma once
// The level's goals take their units here. Whatever removes something a goal may count (a
// plain piece of a colour, a floor, a hit on an obstacle, a chick at the bottom) offers it
// with its cell and goal type: the first open goal of the type takes it, its remaining count
// (m_targetCounts, what the win test reads) drops at once, and its shown count
// (m_targetCounts2) when the unit's icon has flown to the goal bar, or at once for units
// without one. Colour units are first offered to curtain windows and missiles, which collect
// on their own. When a unit meets the last open goal, m_isWin is set.

#include "engine/Scheduler.h"

namespace engine {
class Node;
}
namespace level {
class GameControl;
}

namespace specials {

// One unit of the goal type from (x, y); true when a goal took it. Types 17 (coins) count up
// and never close.
bool CollectTarget(level::GameControl& gc, int x, int y, int goalType);
// The same for the goals whose own view flies (18 chicks, 31 monsters, 49 bubble-gun ends);
// no window or missile is offered anything. The goal takes the view.
bool CollectTarget(level::GameControl& gc, int x, int y, int goalType, engine::Node* view);

// Shows one unit goal `a` took: the icon's flight to the goal's box, or the count at once
// without one (null); in wall mode the unit goes to the wall counter instead.
void FlyToTargetBox(level::GameControl& gc, int a, int x, int y, engine::Node* icon);
void FlyCandyPotTarget(level::GameControl& gc, int a, int x, int y, engine::Node* icon);
void FlyCoinTarget(level::GameControl& gc, int a, int x, int y, engine::Node* icon);
void FlyMonsterTarget(level::GameControl& gc, int a, int x, int y, engine::Node* view);
// The tick of a met goal replaces its count.
void DaGouAction(level::GameControl& gc, int a);

// The unit goes to the first open curtain window (missile) that wants it; the window opens,
// the missile launches, when its last unit lands.
void CollectWindowTarget(level::GameControl& gc, int x, int y, int goalType);
void CollectMissileTarget(level::GameControl& gc, int x, int y, int goalType);
// Wall mode: a trail to the wall counter, which drops by one.
void WallTargetCollect(level::GameControl& gc, int x, int y);

// What the board does once these goals are met, 1 s later: toasters close, candy pots and
// coffee machines go.
engine::Routine CloseToasters(engine::Ref<level::GameControl> gc);
engine::Routine RemoveCandyPots(engine::Ref<level::GameControl> gc);
engine::Routine RemoveCoffeeMachines(engine::Ref<level::GameControl> gc);

// Goals that can still grow: a honey bottle (rubber), a flower pot or a grass obstacle (grass
// floors) stands on the board.
bool CheckJellyInBroad(const level::GameControl& gc);
bool CheckFlowerInBroad(const level::GameControl& gc);

// The floating number of collection-event pieces cleared in one pass.
void ShowBookPieces(level::GameControl& gc, int x, int y, int count);

}  // namespace specials
