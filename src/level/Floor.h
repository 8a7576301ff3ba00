#pragma once
// The floor tile under a cell's piece: grass, pink grass or a floor tile that takes hits.
// The clear pass decides when it is hit; the tile keeps its level and shows it.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

namespace level {

class Floor : public engine::Component {
public:
    engine::Ref<engine::Image> m_texture;
    int m_type = 0;  // 1 grass, 2 pink grass, 3 floor tile
    int m_level = 0;
    bool m_matching = false;

    void InitGrass(int level);
    void InitPinkGrass();
    void InitFloor(int level);
    // The picture pops in.
    void ShowGrass();

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace level
