#include "obstacles/LittleObstacle.h"

#include <array>

#include "engine/ui/Image.h"

namespace obstacles {

namespace {

// The box art spells blue as the artists did.
constexpr std::array<const char*, 5> kBoxColours = {"red", "yellow", "bule", "green", "pink"};

}  // namespace

void LittleObstacle::InitBox(int level) {
    m_kind = 0;
    m_type = 0;
    m_level = level;
    ShowSprite("element/BoxItem_box_" + std::to_string(level - 1));
    SetLevel();
}

void LittleObstacle::InitColorBox(int colour, int level) {
    m_kind = 0;
    m_type = colour;
    m_level = level;
    const size_t i = colour >= 1 && colour <= 5 ? static_cast<size_t>(colour - 1) : 0;
    ShowSprite(std::string("element/BoxItem_box_") + kBoxColours[i] + std::to_string(level - 1));
    SetLevel();
}

void LittleObstacle::InitCup(int /*x*/, int /*y*/, int group) {
    m_type = group;
    m_level = 1;
    m_kind = 5;
    ShowSprite("element/pan", {70, 70});
    if (m_texture) m_texture->node().localPosition = {-2, -3, 0};
    SetLevel();
}

void LittleObstacle::InitIcetorpedo(int /*x*/, int /*y*/, int group) {
    m_type = group;
    m_level = 5;
    m_kind = 6;
    ShowSprite("element/icetorpedo", {80, 80});
    SetLevel();
}

void LittleObstacle::InitStone(int level) {
    m_kind = 2;
    m_level = level;
    ShowSprite("element/stone_carving_dog" + std::to_string(level));
    SetLevel();
}

void LittleObstacle::InitToaster() {
    m_kind = 1;
    m_type = 1;
    m_level = 5;
    ShowSprite("element/Toaster", {88, 88});
    SetLevel();
}

bool LittleObstacle::MatchObs(int colour) {
    return m_type == 0 || colour == m_type;
}

}  // namespace obstacles
