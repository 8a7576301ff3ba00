#pragma once
// Where released things land and what they do there: the candidate cells of thrown pieces and
// of grass, the random draw from such a list, the piece a landing replaces, and the flight of
// one thrown view from an obstacle to its cell. Shared by the magic box, the carrot pot and
// the flower bed, the popcorn bags and the popcorn machine.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {
class Node;
}
namespace level {
class Element;
class GameControl;
}  // namespace level

namespace obstacles {

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};
using Cells = std::vector<Cell>;

// Cells a thrown piece may land on, rows from the bottom: free cells (no rubber, closed window,
// roof, nor a flight heading there) holding a free plain piece of another colour than
// `colour`, or empty ordinary cells. Fewer than 3 of those: every other cell with a plain piece
// of any colour or nothing is added, each cell still listed once.
Cells InitBoxListNotType(const level::GameControl& gc, int colour);
// Cells grass may land on: ordinary, free cells with no obstacle and no floor.
Cells InitGrassVec(const level::GameControl& gc);
// Draws one cell at random and takes it out of the list; nothing once the list is empty.
std::optional<Cell> GetVectorList(Cells& list);
// How many of `wanted` a list can serve.
int Draws(const Cells& list, int wanted);

// Counts and destroys the piece of a cell before something lands there: a plain piece for its
// colour, a carrot for goal 35, a claw item for goal 10. The grid entry is the caller's.
void ReplaceElement(level::GameControl& gc, int x, int y);
// A new carrot piece on the cell, entered into Element_Arr.
level::Element* CreateCarrotAt(level::GameControl& gc, int x, int y);
// Grass of level 2 on an ordinary cell without a toaster, magic box or carrot pot.
void GrowGrassAt(level::GameControl& gc, int x, int y);

// Aims a flight at a cell: the cell takes no falling piece and the piece there stays put (the
// returned handle) until Unaim at the landing.
engine::Ref<level::Element> Aim(level::GameControl& gc, const Cell& t);
void Unaim(level::GameControl& gc, const Cell& t, const engine::Ref<level::Element>& aimed);

// One thrown view: it grows to `grow` in 0.2 s, back to 1 in 0.3 s from 0.7 s, and jumps
// `power` units high onto the cell's centre in `seconds` (in-sine), all `delay` seconds late.
// `trail` (an "effect" template, may be empty) rides along and is left behind to finish. At the
// landing the view is destroyed and `land` runs; without a view `land` runs when it would have.
struct Throw {
    engine::Vec3 from;
    Cell to;
    float delay = 0;
    float grow = 1.2f;
    float power = 300;
    float seconds = 0.8f;
    std::string trail;
};
void ThrowView(level::GameControl& gc, engine::Node* view, const Throw& t,
               std::function<void()> land);

}  // namespace obstacles
