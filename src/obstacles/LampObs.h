#pragma once
// The lamp board, a big obstacle of 3 x 3 cells with six lamps that all show its current
// colour; the level file gives the cycle of colours it steps through, one step after every
// player move ("ChangeColor"). Each hit puts out one lamp and feeds goal 30; the board goes
// with its last lamp.

#include <any>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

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
    // `colour` is the starting colour; then the lamps show it. The lamp steps its colour on
    // every "ChangeColor" from now until it is destroyed.
    void Init(int x, int y, int colour);
    void SyncColorIndex();
    void RefreshLamps();
    // The next colour of the cycle; the lamps still lit fade out of the old one.
    void ChangeColor(const std::any&);
    // The burst of light where lamp `lamp` went out, in `colour`.
    void LightPieceAction(int colour, int lamp);

    // Only a match of the current colour reaches it.
    bool MatchObs(int colour) override;
    // One lamp lit per level left; the lamp that went out flashes.
    void SetLevel() override;

    void Fields(engine::FieldBinder& b) override;

    // A cycle text the lamp can show: one or more digits 1 to 5.
    static bool IsCycleText(const std::string& text);

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};

// One hit on the lamp board covering (x, y).
void ClearLamp(level::GameControl& gc, LampObs& lamp, int x, int y);

}  // namespace obstacles
