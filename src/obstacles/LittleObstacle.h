#pragma once
// A small obstacle of one cell made from the controller's small-obstacle template: a box or a
// coloured box, a stone, a toaster, a cupboard cell or an ice cell.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class LittleObstacle : public ObstacleView {
public:
    void InitBox(int level);
    // colour 1 to 5
    void InitColorBox(int colour, int level);
    void InitCup(int x, int y, int group);
    void InitIcetorpedo(int x, int y, int group);
    void InitStone(int level);
    void InitToaster();

    // A match reaches it when its colour is the obstacle's, or the obstacle takes any colour.
    bool MatchObs(int colour) override;

    // A box took a hit and keeps a level: it shakes (once, however often it is hit while
    // shaking) and shows the level left.
    void DoBox();
    // An ice cell took a hit and keeps a level: it shows the level left.
    void DoIcetorpedo();
    // The toaster's goal is met: it closes and takes no further hits.
    void CloseToaster() override;

    bool Shaking() const { return shaking_; }

protected:
    void Awake() override;

private:
    bool shaking_ = false;
};

// The box sprite of a level (1 and up); colour 0 a plain box, 1 to 5 a colour box.
std::string BoxSprite(int colour, int level);

}  // namespace obstacles
