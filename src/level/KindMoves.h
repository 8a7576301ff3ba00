#pragma once
// What the board does with kind pieces besides clearing them: the hit a neighbouring match
// or an effect gives a kind piece, and the two steps run once per counted move (lanterns go
// dark again, monsters jump).

namespace level {

class GameControl;

// A hit on (x, y); colour 0 from an effect, 1 to 5 from an adjacent match of that colour. A
// kind piece there is marked for the clear pass, unless a cover, roof, cage, obstacle or
// curtain window takes the hit, the piece is a chick or monster, or it is a bear or rock at
// level 2 hit by a match (only effects crack those).
void HitKindPiece(GameControl& gc, int x, int y, int colour);
// The four neighbours of (x, y) take the hit of a match of that colour.
void HitKindNeighbours(GameControl& gc, int x, int y, int colour);
// Every marked plain piece's neighbours take the hit of its match.
void HitKindsNextToMatches(GameControl& gc);

// Lanterns lit before this move and not hit since go dark (level 2) again; then no lantern
// counts as hit in this move any more.
void ResetLatern(GameControl& gc);

// Every monster that may jumps one cell up, exchanging cells with the piece above it; rows
// from the top down.
void MonsterJump(GameControl& gc);

}  // namespace level
