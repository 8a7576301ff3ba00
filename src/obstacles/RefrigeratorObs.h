#pragma once
// The refrigerator, a big obstacle of 2 x 2 cells holding four cans, one colour each, from
// its level-file text of four digits. A match beside it counts only with the colour of a can
// still there, and takes that can; a blast takes the first can left. Every hit feeds goal
// 11; the fridge goes with its last can.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class RefrigeratorObs : public ObstacleView {
public:
    engine::NodeRef m_root;                       // the part that shakes
    std::vector<engine::NodeRef> m_cansObjects;   // four cans
    std::vector<std::string> m_cansSprite1;       // cans 0 and 1, by colour - 1
    std::vector<std::string> m_cansSprite2;       // cans 2 and 3, by colour - 1
    std::vector<int> m_needColors;  // one per can; -1 once the can is taken
    int m_hitColor = 0;             // the colour of the match that reached it last; 0 none

    // The text must be four digits 1 to 5; any other text reads as "1234" (logged).
    void Init(int x, int y, const std::string& text);
    void SetCans(const std::string& text);
    static bool IsCansText(const std::string& text);

    // True for the colour of a can still there; that colour is then the one being hit.
    bool MatchObs(int colour) override;
    // Takes a can: the first of the colour that hit it, or the first left after a blast.
    void SetLevel() override;

    void Fields(engine::FieldBinder& b) override;
};

// One hit on the fridge covering (x, y).
void ClearRefrigerator(level::GameControl& gc, RefrigeratorObs& fridge, int x, int y);

}  // namespace obstacles
