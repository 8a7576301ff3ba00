#pragma once
// One tile of a board outline, on a corner point of the board. Its code is orientation x 10
// + sprite index: the index picks the picture, the orientation turns and mirrors it.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace level {

class Ground : public engine::Component {
public:
    int type = 0;
    std::vector<std::string> groundSps;

    // Draws the tile from `type`.
    void Init();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override { Init(); }
};

}  // namespace level
