#pragma once
// The fixture of the clear-pass tests: the level fixture with the real special-pieces library
// installed (the obstacle services still record their calls), and the helpers a whole move
// needs: the first swap that matches, and running the clock until the board is still.

#include <optional>

#include "engine/Engine.h"
#include "level/MatchFinding.h"
#include "level/MoveTest.h"
#include "level/TouchSwap.h"
#include "specials/SpecialPieces.h"

namespace specials::test {

using level::Element;
using level::GameControl;

struct SpecialsTest : level::test::MoveTest {
    SpecialsTest() { SpecialPieces::Install(); }

    // The board is still: no pass, fill, swap or hold left, touch on.
    bool Still() const {
        return !gc->m_boardBusy && gc->m_pendingFills == 0 && !gc->m_game_swaping &&
               gc->m_touchEnble;
    }
    // Runs frames until the board is still, at most `seconds`; false when it never was.
    bool RunUntilStill(double seconds = 20) {
        for (double t = 0; t < seconds; t += engine::Engine::kStep) {
            engine.Frame(engine::Engine::kStep);
            if (Still()) return true;
        }
        return false;
    }
};

struct Swap {
    int x, y;
    level::SwipeDirection dir;
};

// The first swap to the right or up, x from the left and y from the bottom, that matches.
inline std::optional<Swap> FirstMatchingSwap(GameControl& gc) {
    using level::SwipeDirection;
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            Element* piece = gc.Element_Arr[x][y].Get();
            if (!piece || piece->m_kind != level::ElementKind::nomal) continue;
            for (SwipeDirection dir : {SwipeDirection::Right, SwipeDirection::Up}) {
                auto target = level::GetElementByDirection(gc, *piece, dir);
                if (!target || !gc.Element_Arr[target->x][target->y]) continue;
                level::ChangeElementData(gc, *piece, target->x, target->y);
                const bool match = level::CheckMatchAt(gc, x, y, false) ||
                                   level::CheckMatchAt(gc, target->x, target->y, false);
                level::ChangeElementData(gc, *piece, x, y);
                if (match) return Swap{x, y, dir};
            }
        }
    }
    return std::nullopt;
}

}  // namespace specials::test
