#pragma once
// The roof over one cell, drawn to join the roofs of its neighbours: its two side parts and
// the two halves of its top edge change with the cells beside and above it, and it casts a
// shadow when no roof lies below.

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"

namespace engine {
class Image;
}

namespace level {

class RoofItem : public engine::Component {
public:
    // Whether the neighbour in that direction has a roof.
    bool up = false, down = false, right = false, left = false;
    // 0 and 1 the left and right sides, 2 and 3 the left and right halves of the top edge.
    std::array<engine::Ref<engine::Image>, 4> m_roofImages;
    std::vector<std::string> leftSprites, righSprites, midSprites;
    engine::NodeRef m_shadowObj1, m_shadowObj2, m_shadowObj3;

    void Init(bool up, bool down, bool right, bool left);
    // Draws the cover from the flags; run again when a neighbour's roof goes.
    void Refresh();

    void Fields(engine::FieldBinder& b) override;

private:
    std::array<float, 4> baseY_{};  // the top parts' template heights, before any shift
    bool based_ = false;
};

}  // namespace level
