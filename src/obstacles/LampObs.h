#pragma once
// The lamp board, a big obstacle of 3 x 3 cells with six lamps that all show its current
// colour; the level file gives the cycle of colours it steps through.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "obstacles/ObstacleView.h"

namespace obstacles {

class LampObs : public ObstacleView {
public:
    std::vector<engine::NodeRef> m_lampList;  // six lamps
    std::vector<std::string> m_lampSps1;      // even lamps, by colour - 1
    std::vector<std::string> m_lampSps2;      // odd lamps, by colour - 1
    engine::NodeRef m_bg;
    std::vector<int> m_colors;  // the cycle
    int m_colorIndex = 0;       // where m_type stands in it

    // One colour per character ('1' to '5'), appended to the cycle.
    void SetSpecified(const std::string& text);
    // `colour` is the starting colour; then the lamps show it.
    void Init(int x, int y, int colour);
    void SyncColorIndex();
    void RefreshLamps();

    // Only a match of the current colour reaches it.
    bool MatchObs(int colour) override;
    // One lamp lit per level left.
    void SetLevel() override;

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace obstacles
