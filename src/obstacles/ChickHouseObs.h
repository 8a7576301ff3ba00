#pragma once
// The chick house, a big obstacle of 2 x 2 cells and five levels, one hit per pass: each hit
// shows the next stage of the house, and the last lets three chicks out. They jump onto free
// cells near the top of the board and become chick pieces there, which the player leads to the
// exits. The level's creators drop three chicks fewer for each house.

#include <vector>

#include "engine/Scheduler.h"
#include "obstacles/ObstacleView.h"

namespace level {
class Element;
class GameControl;
}  // namespace level

namespace obstacles {

class ChickHouseObs : public ObstacleView {
public:
    void Init(int x, int y);
    // The picture of the stage ("element/chick_house_5" shut to "element/chick_house_1").
    void SetLevel() override;
};

void ClearChickHouse(level::GameControl& gc, level::Obstacle& o, int x, int y);

struct BoardCell {
    int x, y;
};
// Up to eight cells a released chick may land on, rows from the top, each from the left: no
// closed window, nothing flying there, no rubber cover or cage, and either a plain piece that
// is not jumping or an empty ordinary cell.
std::vector<BoardCell> InitTopList(const level::GameControl& gc);

// A chick piece on the cell, entered into Element_Arr.
level::Element* CreateChickAt(level::GameControl& gc, int x, int y);

// The release of a house whose anchor was (ax, ay): three chicks (fewer when fewer cells are
// free) jump to cells drawn from InitTopList and replace what stood there, counting a piece's
// goal; 1 s after they land the board refills. The settle step waits for it.
engine::Routine ChickHouseRelease(engine::Ref<level::GameControl> gc, int ax, int ay);

}  // namespace obstacles
