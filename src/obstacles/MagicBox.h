#pragma once
// The magic box, a small obstacle that throws pieces of colour 5 (Spawners.h).

#include "obstacles/SpawnerViews.h"

namespace obstacles {

class MagicBox : public SpawnerView {
public:
    void InitMagic(int x, int y);
    void CloseMagicHat() { ShowClosed(); }

protected:
    std::string PictureBase() const override { return "element/magic_box"; }
};

}  // namespace obstacles
