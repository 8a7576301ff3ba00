/*
 * Turns a zero-based index into a medal or a number (2 gives medal 2, 3 the text "4") and finds
 * the player's row by id.
 */
#include "teams/Rankings.h"

namespace teams {

RankLook RankOf(int index) {
    if (index >= 0 && index < 3) return {index, {}};
    return {-1, std::to_string(index + 1)};
}

int OwnRow(const std::vector<int>& ids, int ownId) {
    if (ownId == 0) return -1;
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == ownId) return static_cast<int>(i);
    return -1;
}

}  // namespace teams
