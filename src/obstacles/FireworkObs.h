#pragma once
// The firework, a big obstacle of 2 x 2 cells: a box of eight cans, two of each of the colours
// 1 to 4. A match next to it takes a can of the match's colour while one is left, an effect
// takes the last can still listed (so blasts empty it from colour 4 down); one can per pass.
// With the last can gone it bursts and hits every cell of the board.

#include <array>
#include <vector>

#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class FireworkObs : public ObstacleView {
public:
    std::vector<int> m_needColors;  // colours of the cans still there, one entry per can
    std::array<engine::NodeRef, 8> m_cansObjects;  // cans 2c - 2 and 2c - 1 have colour c
    std::array<bool, 8> m_canUsed{};
    int m_hitColor = 0;  // colour of the match that reached it in this pass, 0 for none

    void Init(int x, int y);

    // True for a colour one of its cans still has, which is then the one to take.
    bool MatchObs(int colour) override;
    // Takes one can: of m_hitColor, or the last listed after an effect.
    void SetLevel() override;

    void Fields(engine::FieldBinder& b) override;
};

void ClearFirework(level::GameControl& gc, level::Obstacle& o, int x, int y);

// The burst of an emptied firework: its view swings and goes, and 0.6 s later every cell of
// the board takes an effect's hit in one clear pass. The settle step waits for it.
engine::Routine FireworkBurst(engine::Ref<level::GameControl> gc, engine::NodeRef view);

}  // namespace obstacles
