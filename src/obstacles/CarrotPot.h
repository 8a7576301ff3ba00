#pragma once
// The carrot pot, a small obstacle that throws carrots (Spawners.h).

#include "obstacles/SpawnerViews.h"

namespace obstacles {

class CarrotPot : public SpawnerView {
public:
    void Init(int x, int y);
    void SetLevel() override;
    void Close() { ShowClosed(); }

protected:
    std::string PictureBase() const override { return "element/carrot_pot"; }
};

}  // namespace obstacles
