#pragma once
// What the three throwing obstacles share on screen: a picture per level ("<base>_1" to
// "<base>_3", the full one again once it has thrown) and a closed picture ("<base>_closed"),
// with the level number hidden since the picture tells it.

#include <string>

#include "obstacles/ObstacleView.h"

namespace obstacles {

class SpawnerView : public ObstacleView {
public:
    void SetLevel() override;
    // Stops working for good and shows it.
    void ShowClosed();

protected:
    virtual std::string PictureBase() const = 0;
    // A short squash of the picture as a hit lands, unless one still runs.
    void Squash();

private:
    bool squashing_ = false;
};

}  // namespace obstacles
