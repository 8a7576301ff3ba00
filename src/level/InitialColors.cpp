/*
 * Fills the colour plan cell by cell in PlanColours, which tests each draw with CompletesMatch,
 * while HasReadyMatch scans a whole plan for matches. Both tests read cells through ColourAt, and
 * colours start at 1, so the plan's 0 and -1 match nothing.
 */
#include "level/InitialColors.h"

#include <algorithm>

namespace level {

namespace {

int ColourAt(const Grid<int>& plan, int width, int height, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return plan[x][y];
}

}  // namespace

bool CompletesMatch(const Grid<int>& plan, int width, int height, int x, int y, int colour) {
    // Without this, colour 0 would equal the 0 that ColourAt gives off the board, and the runs
    // below would never end.
    if (colour < 1) return false;
    auto same = [&](int cx, int cy) { return ColourAt(plan, width, height, cx, cy) == colour; };
    auto run = [&](int dx, int dy) {
        // The 1 is the cell itself, whose own entry is not read; one equal neighbour on each side
        // makes 3.
        int n = 1;
        for (int i = 1; same(x + i * dx, y + i * dy); ++i)
            ++n;
        for (int i = 1; same(x - i * dx, y - i * dy); ++i)
            ++n;
        return n;
    };
    if (run(1, 0) >= 3 || run(0, 1) >= 3) return true;
    for (int dx : {-1, 1})
        for (int dy : {-1, 1})
            if (same(x + dx, y) && same(x, y + dy) && same(x + dx, y + dy)) return true;
    return false;
}

void PlanColours(Grid<int>& plan, int width, int height, const std::vector<int>& colours,
                 engine::Random& rng) {
    std::vector<int> candidates;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (plan[x][y] != 0) continue;
            if (colours.empty()) {
                plan[x][y] = -1;
                continue;
            }
            candidates = colours;
            int colour = 0;
            while (!candidates.empty()) {
                int drawn = candidates[rng.Range(0, static_cast<int>(candidates.size()))];
                if (!CompletesMatch(plan, width, height, x, y, drawn)) {
                    colour = drawn;
                    break;
                }
                // Drops every copy of the colour, so each distinct colour is tried once at most:
                // refusing 1 in {1, 1, 2} leaves {2}.
                std::erase(candidates, drawn);
            }
            // Every colour refused: the board is too tight for a match-free start here.
            if (colour == 0) colour = colours[rng.Range(0, static_cast<int>(colours.size()))];
            plan[x][y] = colour;
        }
    }
}

bool HasReadyMatch(const Grid<int>& plan, int width, int height) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            int c = plan[x][y];
            if (c < 1) continue;
            auto at = [&](int cx, int cy) { return ColourAt(plan, width, height, cx, cy) == c; };
            // Looking right and up is enough, since the scan reaches the lower left cell of every
            // match.
            if (at(x + 1, y) && at(x + 2, y)) return true;
            if (at(x, y + 1) && at(x, y + 2)) return true;
            if (at(x + 1, y) && at(x, y + 1) && at(x + 1, y + 1)) return true;
        }
    }
    return false;
}

}  // namespace level
