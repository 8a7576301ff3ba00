#pragma once
// The macaroon that travels along its track of macaroon track pieces.

#include <string>
#include <vector>

#include "obstacles/ObstacleView.h"

namespace obstacles {

class MacaroonObs : public ObstacleView {
public:
    std::vector<std::string> m_sprites;

    void Init(int x, int y);

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace obstacles
