#pragma once
// The cactus, a big obstacle of 2 x 2 cells with four heads. Each hit bends a head down, shows
// a flower in its place and feeds goal 44; after a move without a hit ("ExtendCactusAction")
// one head grows back and the goal gets its unit back. The last hit removes it.

#include <any>
#include <vector>

#include "engine/Node.h"
#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class CactusObs : public ObstacleView {
public:
    engine::NodeRef bg;                     // pot and body: the part that shakes
    std::vector<engine::NodeRef> headObjs;  // one per level 0 to 3
    std::vector<engine::NodeRef> flowerObjs;
    int m_shownLevel = 4;  // the lowest level shown so far
    bool isExtend = false;  // hit during the current move

    // Starts listening to the settle step's "ExtendCactusAction" until it is destroyed.
    void Init(int x, int y);
    // Bends the head of the new level down and opens its flower, once per level.
    void SetLevel() override;
    // Between moves: one head back when nothing hit it in the move.
    void OnExtendCactus(const std::any&);

    void Fields(engine::FieldBinder& b) override;

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};

// One hit on the cactus covering (x, y).
void ClearCactus(level::GameControl& gc, CactusObs& cactus, int x, int y);
// Every goal 44 one unit higher again, open again if it was met.
void UpdateCactusTarget(level::GameControl& gc);

}  // namespace obstacles
