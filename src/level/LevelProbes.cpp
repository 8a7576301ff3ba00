#include "level/LevelProbes.h"

#include <string>

#include "core/GameGlobals.h"
#include "level/BoardLegend.h"
#include "level/GameControl.h"

namespace level {

nlohmann::json BoardJson(const GameControl& gc) {
    nlohmann::json rows = nlohmann::json::array();
    for (int y = gc.Col_InMap - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < gc.Row_InMap; ++x) {
            const int code = gc.Board_Arr[x][y];
            if (code < 0) {
                row += BoardCodeChar(code);
            } else if (const Element* p = gc.Element_Arr[x][y].Get(); p && !p->IsDying()) {
                row += PieceChar(p->m_kind, p->m_type, p->m_specialType);
            } else {
                row += '.';
            }
        }
        rows.push_back(row);
    }
    return {{"w", gc.Row_InMap}, {"h", gc.Col_InMap}, {"rows", rows}};
}

nlohmann::json LevelStateJson(const GameControl& gc) {
    nlohmann::json goals = nlohmann::json::array();
    for (size_t i = 0; i < gc.m_collectTargets.size(); ++i) {
        const int left = i < gc.m_targetCounts.size() ? gc.m_targetCounts[i] : 0;
        goals.push_back({{"type", gc.m_collectTargets[i].type}, {"left", left}});
    }
    return {{"level", core::GameGlobals::CurrentLevel},
            {"moves", gc.m_moveNum},
            {"goals", goals},
            {"won", gc.m_levelWon},
            {"lost", gc.m_outOfMovesShown && !gc.m_levelWon}};
}

std::optional<engine::Vec2> CellCanvasPoint(const GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y) || !gc.m_elementRoot) return std::nullopt;
    return gc.m_elementRoot->LocalToWorld(gc.GetPoint(x, y).XY());
}

}  // namespace level
