#pragma once
// The fixture of the clear-pass tests: the level fixture with the real special-pieces library
// installed (the obstacle services still record their calls), and the helpers a whole move
// needs: firing a special, a swap run until it lands, the first swap that matches, and
// running the clock until the board is still or something holds.

#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "level/MatchFinding.h"
#include "level/MoveTest.h"
#include "level/TouchSwap.h"
#include "specials/ClearPass.h"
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
        return RunUntil([this] { return Still(); }, seconds) >= 0;
    }
    // Runs frames until `done` holds, at most `seconds`: the seconds it took (0 when it
    // already held), or -1 when it never did.
    double RunUntil(const std::function<bool()>& done, double seconds = 10) {
        double t = 0;
        for (; !done(); t += engine::Engine::kStep) {
            if (t >= seconds) return -1;
            engine.Frame(engine::Engine::kStep);
        }
        return t;
    }
    // Marks the piece on (x, y) and runs the clear pass on it, as a tap or a hit does.
    void Fire(int x, int y) {
        At(x, y)->m_matching = true;
        specials::DoClear(*gc, true);
    }
    // Drags the piece on (x, y) onto its neighbour (x2, y2) and runs until the swap has landed.
    void SwapTo(int x, int y, int x2, int y2) {
        engine::Ref<level::Element> piece(At(x, y));
        level::SwapElement(*gc, *piece, x2, y2);
        RunUntil([piece] { return !piece || !piece->m_swaping; }, 1);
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
