#pragma once
// The colour plan of a level's initial fill (the controller's ElementType_Arr): -1 a cell
// that gets no plain piece, 0 a cell still to plan, 1 to 5 a colour. Planned cells never
// complete a run of three or a 2 x 2 square with the colours around them.

#include <vector>

#include "engine/Random.h"
#include "level/BoardGrid.h"

namespace level {

// Whether `colour` at (x, y) completes a run of three along x or y, or a 2 x 2 square, with
// the colours already in the plan.
bool CompletesMatch(const Grid<int>& plan, int width, int height, int x, int y, int colour);

// Plans every cell holding 0, rows from the bottom and each row from the left. A cell draws
// from `colours` (the generator's colour list, weighted by repetition), dropping each colour
// that would complete a match; when every colour is refused it takes any colour of the list.
// With an empty list the cell gets -1.
void PlanColours(Grid<int>& plan, int width, int height, const std::vector<int>& colours,
                 engine::Random& rng);

// Whether the plan holds a run of three or a 2 x 2 square of one colour anywhere.
bool HasReadyMatch(const Grid<int>& plan, int width, int height);

}  // namespace level
