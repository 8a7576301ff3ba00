#pragma once
// One cell of a bubble gun, a small obstacle laid out as a track: a head, a body segment or a
// corner.

#include <string>

#include "obstacles/ObstacleView.h"

namespace obstacles {

class BubbleGunObs : public ObstacleView {
public:
    std::string m_headSp, m_bodySp, m_cornerSp;

    // type 2 a body segment, 1 the head, any other a corner
    void Init(int x, int y, int type, int level);

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace obstacles
