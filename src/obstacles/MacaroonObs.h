#pragma once
// The macaroon on its track: two hits take it, and its cell stays closed afterwards.

#include <string>
#include <vector>

#include "obstacles/ObstacleView.h"

namespace obstacles {

class MacaroonObs : public ObstacleView {
public:
    std::vector<std::string> m_sprites;  // by level, from 1

    void Init(int x, int y);
    void SetLevel() override;

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace obstacles
