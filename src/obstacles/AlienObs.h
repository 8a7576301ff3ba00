#pragma once
// The alien, a big obstacle of 3 x 2 cells. A blast opens it and shows which special it holds;
// each further hit lights one of its three charge icons, but a move without a hit
// ("AlienRollback") takes it back to open with a new special drawn. Charged full it bursts,
// feeds goal 47 and throws three specials of the shown type onto free cells near the top.

#include <any>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class AlienObs : public ObstacleView {
public:
    std::vector<engine::NodeRef> boosters;    // the three charge icons
    std::vector<std::string> specialSprites;  // row rocket, column rocket, TNT, light ball
    engine::NodeRef m_held;                   // the special it holds, shown once it is open
    std::vector<std::string> m_looks;         // closed, open, charged full
    bool isReset = false;                     // hit during the current move

    // `type` 0 to 3 is the special it holds until it opens (any other reads as 0).
    void Init(int x, int y, int type);
    // Level 3 opens it with a special drawn; 2 to 0 light icons 2 to 0.
    void SetLevel() override;
    // Between moves: back to open, all icons out, when nothing hit it in the move.
    void OnAlienRollback(const std::any&);

    void Fields(engine::FieldBinder& b) override;

protected:
    void OnDestroy() override;

private:
    void DrawSpecial();
    void ShowLook(size_t i);
    bool listening_ = false;
};

// One hit on the alien covering (x, y); at its last it starts the burst.
void ClearAlien(level::GameControl& gc, AlienObs& alien, int x, int y);

// Up to eight cells near the top that a thrown piece may land on, top row first: plain
// pieces not in a jump and empty ordinary cells, none closed, covered, caged or aimed at.
std::vector<std::pair<int, int>> TopLandingCells(const level::GameControl& gc);

}  // namespace obstacles
