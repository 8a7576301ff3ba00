#pragma once
// The refrigerator, a big obstacle of 2 x 2 cells with four doors, one colour each, from its
// level-file text of four digits.

#include <string>
#include <vector>

#include "obstacles/ObstacleView.h"

namespace obstacles {

class RefrigeratorObs : public ObstacleView {
public:
    std::vector<int> m_colors;  // one per door
    int m_hitColor = 0;         // the colour of the match that reached it last

    // A text that is not exactly four characters reads as "1234".
    void Init(int x, int y, const std::string& text);

    // True for a colour of one of its doors; that colour is then the one being hit.
    bool MatchObs(int colour) override;
};

}  // namespace obstacles
