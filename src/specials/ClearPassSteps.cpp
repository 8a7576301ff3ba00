#include "specials/ClearPassSteps.h"

#include <string>

#include "engine/ui/Text.h"
#include "level/GameControl.h"

namespace specials {

void HitFloor(level::GameControl&, int, int) {}

bool CollectTarget(level::GameControl& gc, int, int, int goalType) {
    for (size_t i = 0; i < gc.m_collectTargets.size() && i < gc.m_targetCounts.size(); ++i) {
        if (gc.m_collectTargets[i].type != goalType || gc.m_targetCounts[i] < 1) continue;
        gc.m_targetCounts[i] -= 1;
        if (i < gc.m_targetCounts2.size()) {
            gc.m_targetCounts2[i] -= 1;
            if (i < gc.m_targeText.size() && gc.m_targeText[i])
                if (auto* text = gc.m_targeText[i]->GetComponent<engine::Text>())
                    text->text = std::to_string(gc.m_targetCounts2[i]);
        }
        return true;
    }
    return false;
}

void ShowBookPieces(level::GameControl&, int, int, int) {}

void ClearElement(level::GameControl&, int, int) {}

void MakeCombine(level::GameControl&, int, int, level::ClearType) {}

void MatchRow(level::GameControl&, int, int, bool) {}
void MatchCol(level::GameControl&, int, int, bool) {}
void MatchArea(level::GameControl&, int, int) {}
void MatchColor(level::GameControl&, int, int, int) {}
void MatchFly(level::GameControl&, int, int, int, bool) {}

int GetMostCommonColor(const level::GameControl&) {
    return 0;
}

}  // namespace specials
