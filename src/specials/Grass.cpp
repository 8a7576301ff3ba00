#include "specials/Grass.h"

#include "level/Element.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"

namespace specials {

void SetGrassBg(level::GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y) || gc.Board_Arr[x][y] != level::kCellOrdinary) return;
    if (gc.Window_Arr[x][y] > 0 || gc.Roof_Arr[x][y] || gc.Rubber_Arr[x][y] ||
        gc.Obstacle_Arr[x][y])
        return;
    if (const level::Element* piece = gc.Element_Arr[x][y].Get(); piece && piece->m_kind > 0)
        return;
    gc.GrassBg_Arr[x][y] = true;
}

}  // namespace specials
