#pragma once
// The firework, a big obstacle of 2 x 2 cells with eight rockets, two of each of four colours;
// a match of one of those colours reaches it.

#include <array>

#include "obstacles/ObstacleView.h"

namespace obstacles {

class FireworkObs : public ObstacleView {
public:
    std::array<int, 8> m_colors{};
    std::array<bool, 8> m_fired{};  // per rocket, set as it goes off
    int m_hitColor = 0;             // the colour of the match that reached it last

    void Init(int x, int y);

    // True for one of its colours, which is then the one being hit.
    bool MatchObs(int colour) override;
};

}  // namespace obstacles
