#pragma once
// The flower bed, a small obstacle that throws grass (Spawners.h).

#include "obstacles/SpawnerViews.h"

namespace obstacles {

class FlowerBed : public SpawnerView {
public:
    void Init(int x, int y);
    void Close() { ShowClosed(); }

protected:
    std::string PictureBase() const override { return "element/flower_bed"; }
};

}  // namespace obstacles
