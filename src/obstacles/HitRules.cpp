#include "obstacles/HitRules.h"

#include "level/Cage.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"

namespace obstacles {

namespace {

using level::GameControl;
using level::Obstacle;

// How an adjacent match reaches an obstacle; an effect reaches every kind unless `effects` is
// false.
enum class Adjacent { Any, MatchObs, Never };

struct HitRule {
    int kind;
    Adjacent adjacent;
    bool effects = true;
    // Rulers take their hit through the flag as well as the cell's state.
    bool flags = false;
};

// Kinds not listed take every hit.
constexpr HitRule kSmallRules[] = {
    {0, Adjacent::MatchObs},           // boxes; a colour box only its colour's matches
    {2, Adjacent::Never},              // stone
    {3, Adjacent::Any, true, true},    // ruler
    {7, Adjacent::Never, false},       // missile
    {8, Adjacent::Never, true, true},  // steel ruler
    {12, Adjacent::Never},             // coffee machine
};

constexpr HitRule kBigRules[] = {
    {1, Adjacent::MatchObs},  // refrigerator
    {3, Adjacent::Never},     // trunk
    {4, Adjacent::MatchObs},  // firework
    {6, Adjacent::MatchObs},  // lamp
};

const HitRule* RuleOf(const Obstacle& o) {
    auto find = [&o](const auto& table) -> const HitRule* {
        for (const HitRule& r : table)
            if (r.kind == o.m_kind) return &r;
        return nullptr;
    };
    return o.m_bigObj ? find(kBigRules) : find(kSmallRules);
}

constexpr int kBubbleGun = 13, kBubbleGunHead = 1;
constexpr int kBasketBall = 7, kAlien = 11, kFlowerFruit = 12;

// The big kinds whose level decides which hits reach them.
bool LevelAllows(const Obstacle& o, bool effect) {
    if (!o.m_bigObj) return true;
    switch (o.m_kind) {
        case kBasketBall:
            return o.m_level < 7 || (o.m_level == 7 && effect);
        case kAlien:
            return o.m_level != 4 || effect;
        case kFlowerFruit:
            return o.m_level > 4 || effect;
        default:
            return true;
    }
}

}  // namespace

bool HitReaches(Obstacle& o, int colour) {
    const bool effect = colour == 0;
    // A bubble gun takes hits at its head only.
    if (!o.m_bigObj && o.m_kind == kBubbleGun && o.m_type != kBubbleGunHead) return false;
    if (!LevelAllows(o, effect)) return false;
    const HitRule* rule = RuleOf(o);
    if (!rule) return true;
    if (effect) return rule->effects;
    switch (rule->adjacent) {
        case Adjacent::Any:
            return true;
        case Adjacent::MatchObs:
            return o.MatchObs(colour);
        case Adjacent::Never:
            return false;
    }
    return false;
}

void HitObstacleAt(GameControl& gc, int x, int y, int colour) {
    if (!gc.OnBoard(x, y) || gc.Window_Arr[x][y] > 0 || gc.Board_Arr[x][y] < 0) return;
    if (gc.Rubber_Arr[x][y]) {
        gc.HitState_Arr[x][y] = GameControl::_Prepare_To_Clear_;
        return;
    }
    if (gc.Roof_Arr[x][y]) return;
    if (level::Cage* cage = gc.Cage_Arr[x][y].Get()) {
        if (colour == 0) cage->m_matching = true;
        return;
    }
    Obstacle* o = gc.Obstacle_Arr[x][y].Get();
    if (!o || !HitReaches(*o, colour)) return;
    gc.HitState_Arr[x][y] = GameControl::_Prepare_To_Clear_;
    if (const HitRule* rule = RuleOf(*o); rule && rule->flags) o->m_matching = true;
}

void MatchObstacle(GameControl& gc, int x, int y, int colour) {
    HitObstacleAt(gc, x + 1, y, colour);
    HitObstacleAt(gc, x - 1, y, colour);
    HitObstacleAt(gc, x, y - 1, colour);
    HitObstacleAt(gc, x, y + 1, colour);
}

void MatchObstacle(GameControl& gc) {
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (const level::Element* p = gc.Element_Arr[x][y].Get();
                p && p->m_kind == level::ElementKind::nomal && p->m_matching)
                MatchObstacle(gc, x, y, p->m_type);
}

}  // namespace obstacles
