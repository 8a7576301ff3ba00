#include "level/BoardMask.h"

#include <algorithm>

#include "engine/ui/RectMask.h"

namespace level {

void FitBoardMask(engine::Node& elementRoot, int w, int h) {
    if (!elementRoot.GetComponent<engine::RectMask>()) elementRoot.AddComponent<engine::RectMask>();
    // The root stays where the pieces' positions are measured from: the board's centre.
    elementRoot.size = {static_cast<float>(std::max(w, 0)) * 80 + 2 * kBoardMaskMargin,
                        static_cast<float>(std::max(h, 0)) * 80 + 2 * kBoardMaskMargin};
}

}  // namespace level
