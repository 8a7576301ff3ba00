#pragma once
// What the move benches share: a full 9 x 11 board of dealt pieces, the first swap that
// matches as a player would make it, and when the board is still again.

#include "level/GameControl.h"
#include "level/MatchFinding.h"
#include "level/TouchSwap.h"

namespace bench {

using level::GameControl;

inline constexpr const char* kFullBoard = R"(
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ? )";

// The first swap to the right or up that matches, as the player would make it.
inline bool SwapFirstMatch(GameControl& gc) {
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            level::Element* piece = gc.Element_Arr[x][y].Get();
            if (!piece || piece->m_kind != level::ElementKind::nomal) continue;
            for (auto dir : {level::SwipeDirection::Right, level::SwipeDirection::Up}) {
                auto t = level::GetElementByDirection(gc, *piece, dir);
                if (!t || !gc.Element_Arr[t->x][t->y]) continue;
                level::ChangeElementData(gc, *piece, t->x, t->y);
                const bool match = level::CheckMatchAt(gc, x, y, false) ||
                                   level::CheckMatchAt(gc, t->x, t->y, false);
                level::ChangeElementData(gc, *piece, x, y);
                if (!match) continue;
                level::SwapElement(gc, *piece, t->x, t->y);
                return true;
            }
        }
    }
    return false;
}

inline bool Still(const GameControl& gc) {
    return !gc.m_boardBusy && gc.m_pendingFills == 0 && !gc.m_game_swaping && gc.m_touchEnble;
}

}  // namespace bench
