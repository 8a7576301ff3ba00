#pragma once
// The hits of the big obstacles: ClearBigObstacle takes one level off the block that covers a
// cell, by the block's kind, and the helpers every big kind shares: its block of cells, the
// reset of the block's hit marks (so a block takes one hit per pass however many of its cells
// were reached), its removal, and the cell effects of the big kinds.

#include "engine/Math.h"
#include "engine/Node.h"

namespace level {
class GameControl;
class Obstacle;
}  // namespace level

namespace obstacles {

// Cells from (x0, y0) to (x1, y1), corners included.
struct Block {
    int x0, y0, x1, y1;
};

// The cells a big obstacle covers: from its anchor (top-left) rightward and downward. Only the
// anchor cell for a kind that is not placed as a block.
Block BlockOf(const level::Obstacle& o);
// Every cell of the block back to hit state 1.
void ResetBlock(level::GameControl& gc, const level::Obstacle& o);
// The block's cells that still refer to the obstacle no longer do.
void FreeBlock(level::GameControl& gc, const level::Obstacle& o);
// Frees the block and destroys the view at once.
void RemoveBlock(level::GameControl& gc, level::Obstacle& o);
// Frees the block at once; the view shrinks away in 0.1 s.
void ShrinkBlock(level::GameControl& gc, level::Obstacle& o);

// One hit on the big obstacle covering (x, y), any cell of its block; the cell's hit state is
// 1 afterwards. Nothing but that reset for a cell without a big obstacle.
void ClearBigObstacle(level::GameControl& gc, int x, int y);

// The shake of a hit picture: its rotation back to zero, then a punch of r degrees, r drawn
// from [minDegrees, maxDegrees].
void ShakePart(engine::Node* part, int minDegrees, int maxDegrees);

// Sound of a hit, with the phone's buzz where it is on.
void HitSound(const char* name);

// Cell effects of the big kinds, from the "effect" bundle, gone after 2 s. The (x, y) forms
// sit on the cell's centre (+ (40, -40), the middle of a 2 x 2 block, where said); the
// position forms at a board position.
void BookShelfAction1(level::GameControl& gc, int x, int y);
void BookShelfAction2(level::GameControl& gc, int x, int y);
void BookShelfAction3(level::GameControl& gc, int x, int y);  // block middle
void GrassAction0(level::GameControl& gc, int x, int y);      // block middle
void GrassAction1(level::GameControl& gc, engine::Vec3 position);
void GrassAction2(level::GameControl& gc, engine::Vec3 position);
void GrassAction3(level::GameControl& gc, engine::Vec3 position);
void TrunkAction2(level::GameControl& gc, int x, int y);
void TrunkAction3(level::GameControl& gc, int x, int y);
void HenHouseAction(level::GameControl& gc, int x, int y);  // block middle
void HenDoorAction(level::GameControl& gc, int x, int y);   // block middle
void EggAction(level::GameControl& gc, int x, int y);       // block middle
void BasketAction1(level::GameControl& gc, engine::Vec3 position);
void BasketAction2(level::GameControl& gc, engine::Vec3 position);
void BasketBallAction(level::GameControl& gc, engine::Vec3 position);
void ApplePieceAction(level::GameControl& gc, engine::Vec3 position);
void LeafPieceAction(level::GameControl& gc, engine::Vec3 position);
void PetalPieceAction(level::GameControl& gc, engine::Vec3 position);

// Grass floors of level 2 on the cleared grass obstacle's block and the ring of cells around
// it (anchor (x, y)): only on ordinary cells of the board, never under a toaster, a magic box
// or a carrot pot; a floor already there turns to grass.
void SpreadGrassAround(level::GameControl& gc, int x, int y);

}  // namespace obstacles
