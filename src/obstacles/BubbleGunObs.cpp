/*
 * Moves the heads of a bubble gun along its path and closes the gun when they meet. The path is
 * stored nowhere as a list: a head's level is its direction, and each step looks up the
 * neighbouring cell in Obstacle_Arr. A hit goes from ClearBubbleGun to BubbleGunMoveNext, which
 * turns the head at a corner, removes the segment in front, puts the head in its cell and then
 * lets CheckBuubleGunEnd look for the other head.
 */
#include "obstacles/BubbleGunObs.h"

#include <optional>

#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "obstacles/CellEffects.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

using level::GameControl;

constexpr int kBubbleGun = 13, kHead = 1, kBody = 2, kCorner = 3;
constexpr int kBubbleGoal = 49;

// How the head picture is placed for one direction. Turning the right-facing picture by 180
// degrees would leave it upside down, so the look for left also flips it in y.
struct HeadLook {
    engine::Vec3 offset;
    engine::Vec3 scale;
    float rotation;
};
// By direction 1 down, 2 up, 3 right, 4 left; the picture faces right.
constexpr HeadLook kHeadLooks[] = {
    {{-10, -9, 0}, {1, 1, 1}, -90},
    {{10, 9, 0}, {1, 1, 1}, 90},
    {{5, -5, 0}, {1, 1, 1}, 0},
    {{-5, -5, 0}, {1, -1, 1}, 180},
};
constexpr engine::Vec3 kCornerOffsets[] = {{5.5f, 9, 0}, {-9, 5.5f, 0}, {9, -5, 0}, {-10, -9, 0}};

std::optional<std::pair<int, int>> Front(int x, int y, int d) {
    switch (d) {
        case 1:
            return std::pair{x, y - 1};
        case 2:
            return std::pair{x, y + 1};
        case 3:
            return std::pair{x + 1, y};
        case 4:
            return std::pair{x - 1, y};
        default:
            return std::nullopt;
    }
}

// The new direction of a head entering a corner, by its direction and the corner's shape.
int Turn(int d, int shape) {
    // The head leaves by the corner's other open side. Shape 1 (top and right): travelling down
    // (1) it enters at the top and leaves to the right (3); travelling left (4) it enters at the
    // right and leaves upward (2). The corner is taken to be open on the side the head comes from.
    switch (d) {
        case 1:
            return shape == 1 ? 3 : 4;
        case 2:
            return shape == 3 ? 3 : 4;
        case 3:
            return shape == 2 ? 2 : 1;
        case 4:
            return shape == 3 ? 1 : 2;
        default:
            return d;
    }
}

// The gun cell on (x, y), or null off the board, on an empty cell and for other obstacles. Big and
// small obstacles number their kinds separately (9 is both the cactus and the carrot pot), so the
// kind alone does not identify a gun.
BubbleGunObs* GunAt(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y)) return nullptr;
    level::Obstacle* o = gc.Obstacle_Arr[x][y].Get();
    if (!o || o->m_bigObj || o->m_kind != kBubbleGun) return nullptr;
    return dynamic_cast<BubbleGunObs*>(o);
}

void BubbleAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "bubble", x, y);
}

}  // namespace

void BubbleGunObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_headSp", m_headSp);
    b("m_bodySp", m_bodySp);
    b("m_cornerSp", m_cornerSp);
}

void BubbleGunObs::Init(int x, int y, int type, int level) {
    // The fields go in before the pictures, since the picture methods read m_level as direction,
    // body orientation or corner shape.
    m_row = x;
    m_col = y;
    m_type = type;
    m_level = level;
    m_kind = kBubbleGun;
    // The picture tells the level; the number stays hidden.
    ObstacleView::SetLevel();
    ShowLevelText(false);
    if (type == kBody)
        InitBody();
    else if (type == kHead)
        InitHead(false);
    else
        InitCornor();
}

void BubbleGunObs::InitBody() {
    ShowSprite(m_bodySp + "_" + std::to_string(m_level == 2 ? 2 : 1));
}

void BubbleGunObs::InitCornor() {
    // A shape outside 1 to 4 becomes 1, which also keeps the offset index below inside its table.
    const int shape = m_level >= 1 && m_level <= 4 ? m_level : 1;
    ShowSprite(m_cornerSp + "_" + std::to_string(shape));
    if (m_texture) m_texture->node().localPosition = kCornerOffsets[shape - 1];
}

void BubbleGunObs::InitHead(bool animate) {
    ShowSprite(m_headSp);
    if (!m_texture || m_level < 1 || m_level > 4) return;
    const HeadLook& look = kHeadLooks[m_level - 1];
    engine::Node* picture = &m_texture->node();
    picture->localPosition = look.offset;
    picture->localScale = look.scale;
    if (animate)
        engine::tween::Rotate(picture, engine::Vec3{0, 0, look.rotation}, 0.1f);
    else
        picture->localRotation.z = look.rotation;
}

void ClearBubbleGun(GameControl& gc, level::Obstacle& o, int x, int y) {
    if (o.m_type == kHead && !o.m_closing) BubbleGunMoveNext(gc, x, y);
}

void BubbleGunMoveNext(GameControl& gc, int x, int y) {
    BubbleGunObs* head = GunAt(gc, x, y);
    if (!head || head->m_type != kHead) return;
    const int d = head->m_level;
    const auto f = Front(x, y, d);
    if (!f) return;
    BubbleGunObs* next = GunAt(gc, f->first, f->second);
    // A broken path: the head has nowhere to go.
    if (!next) return;
    // Face to face already (a path laid with the heads touching).
    if (next->m_type == kHead) return CheckBuubleGunEnd(gc, x, y);
    // The turn is taken before the step, so the end check and the next hit already use the new
    // direction. A head at (2, 5) going down into a shape 1 corner at (2, 4) gets level 3, and its
    // next front cell is (3, 4).
    if (next->m_type == kCorner) {
        head->m_level = Turn(d, next->m_level);
        head->InitHead(true);
    }
    next->node().Destroy();
    gc.Obstacle_Arr[f->first][f->second] = {};
    BubbleAction(gc, f->first, f->second);
    engine::tween::LocalMove(&head->node(), gc.GetPoint(f->first, f->second), 0.1f);
    // The grid changes at once while the view is still gliding, so another hit in that 0.1 s finds
    // the head in its new cell.
    head->m_row = f->first;
    head->m_col = f->second;
    gc.Obstacle_Arr[f->first][f->second] = head;
    gc.Obstacle_Arr[x][y] = {};
    // Checked from the new cell, so eating the last segment between the heads closes the gun in
    // the same hit.
    CheckBuubleGunEnd(gc, f->first, f->second);
}

void CheckBuubleGunEnd(GameControl& gc, int x, int y) {
    BubbleGunObs* head = GunAt(gc, x, y);
    if (!head || head->m_type != kHead) return;
    const auto f = Front(x, y, head->m_level);
    if (!f) return;
    BubbleGunObs* other = GunAt(gc, f->first, f->second);
    if (!other || other->m_type != kHead) return;
    // The mark makes ClearBubbleGun ignore both heads from here on, and the cells are free before
    // the goal is counted. Each head counts separately, two units for one gun.
    head->m_closing = other->m_closing = true;
    gc.Obstacle_Arr[x][y] = {};
    gc.Obstacle_Arr[f->first][f->second] = {};
    specials::CollectTarget(gc, x, y, kBubbleGoal, &head->node());
    specials::CollectTarget(gc, f->first, f->second, kBubbleGoal, &other->node());
}

}  // namespace obstacles
