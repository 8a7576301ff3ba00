#pragma once
// What the clear pass hands to the rest of the library: floors, goal units, the clearing of
// kind pieces, the building of specials and their effects. They are not written yet; these
// are stand-ins doing the least that keeps a level playing: a goal takes its unit without the
// flight of its icon, a built special and a fired effect leave nothing behind, floors and kind
// pieces take no hits. Each is replaced where its own code lands.

#include "level/Element.h"

namespace level {
class GameControl;
}

namespace specials {

// A floor under (x, y) takes the pass's hit.
void HitFloor(level::GameControl& gc, int x, int y);

// Offers one unit of a goal type from (x, y); true when an open goal took it.
bool CollectTarget(level::GameControl& gc, int x, int y, int goalType);
// The floating number of collection-event pieces cleared in one pass.
void ShowBookPieces(level::GameControl& gc, int x, int y, int count);

// A marked kind piece loses a level, and goes with its last.
void ClearElement(level::GameControl& gc, int x, int y);

// Builds a special of the type on (x, y).
void MakeCombine(level::GameControl& gc, int x, int y, level::ClearType type);

// The effects of a fired special at (x, y).
void MatchRow(level::GameControl& gc, int x, int y, bool withEffect);
void MatchCol(level::GameControl& gc, int x, int y, bool withEffect);
void MatchArea(level::GameControl& gc, int x, int y);
void MatchColor(level::GameControl& gc, int x, int y, int colour);
void MatchFly(level::GameControl& gc, int x, int y, int eff, bool fromColor);
// The colour a light ball fired by another effect takes.
int GetMostCommonColor(const level::GameControl& gc);

}  // namespace specials
