/*
 * Sets up each sort of small obstacle by writing its kind and level, then showing the picture and
 * calling SetLevel. The kind number later picks the routine that clears it. When a box is hit, the
 * clearing code lowers m_level first and DoBox then draws what is left.
 */
#include "obstacles/LittleObstacle.h"

#include <array>

#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/Wobble.h"

namespace obstacles {

namespace {

// The box art spells blue as the artists did.
constexpr std::array<const char*, 5> kBoxColours = {"red", "yellow", "bule", "green", "pink"};

}  // namespace

// The number in the name is one below the level: colour 3 at level 2 gives
// "element/BoxItem_box_bule1", a plain box at level 1 "element/BoxItem_box_0".
std::string BoxSprite(int colour, int level) {
    std::string name = "element/BoxItem_box_";
    if (colour >= 1 && colour <= 5) name += kBoxColours[static_cast<size_t>(colour - 1)];
    return name + std::to_string(level - 1);
}

void LittleObstacle::Awake() {
    m_matching = false;
    m_closing = false;
}

void LittleObstacle::InitBox(int level) {
    m_kind = 0;
    // Type 0 lets a match of any colour through MatchObs.
    m_type = 0;
    m_level = level;
    ShowSprite(BoxSprite(0, level));
    SetLevel();
}

void LittleObstacle::InitColorBox(int colour, int level) {
    m_kind = 0;
    m_type = colour;
    m_level = level;
    ShowSprite(BoxSprite(colour >= 1 && colour <= 5 ? colour : 1, level));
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
    ShowSprite("element/icetorpedo_5", {80, 80});
    SetLevel();
}

void LittleObstacle::DoIcetorpedo() {
    // At level 0 the last picture stays.
    if (m_level > 0) ShowSprite("element/icetorpedo_" + std::to_string(m_level));
    SetLevel();
}

// Also the redraw after a hit: ClearStone calls it again with the level left.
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
    // Its level counts nothing: a toaster stays until its goal is met.
    ShowLevelText(false);
}

bool LittleObstacle::MatchObs(int colour) {
    return m_type == 0 || colour == m_type;
}

void LittleObstacle::DoBox() {
    engine::Node* picture = m_texture ? &m_texture->node() : nullptr;
    // A hit during the shake skips only the wobble; the sprite and level below are still updated.
    // The Ref tells the callback whether the box still exists.
    if (picture && !shaking_) {
        shaking_ = true;
        engine::Ref<LittleObstacle> self(this);
        level::Wobble(picture, 7, 11).OnComplete([self] {
            if (self) self->shaking_ = false;
        });
    }
    ShowSprite(BoxSprite(m_type, m_level));
    SetLevel();
}

void LittleObstacle::CloseToaster() {
    // Set before the animation, so ClearToaster turns hits away at once, picture or not.
    m_closing = true;
    engine::Node* picture = m_texture ? &m_texture->node() : nullptr;
    if (!picture) return ShowSprite("element/Toaster_close");
    engine::Ref<LittleObstacle> self(this);
    const engine::Vec3 home = picture->localPosition;
    engine::tween::NewSequence(this)
        .Append(engine::tween::Scale(picture, engine::Vec3{0.95f, 1.08f, 1}, 0.3f))
        .AppendCallback([self] {
            if (self) self->ShowSprite("element/Toaster_close");
        })
        .Append(engine::tween::Scale(picture, engine::Vec3{1.05f, 0.95f, 1}, 0.2f))
        .Append(engine::tween::Scale(picture, engine::Vec3{1, 1, 1}, 0.2f));
    // Runs beside the 0.7 s sequence, not inside it. The position was read before the jump, so the
    // picture lands where it stood.
    engine::tween::LocalJump(picture, home, 20, 1, 0.5f).SetEase(engine::Ease::OutSine);
}

}  // namespace obstacles
