#include "obstacles/RulerClearing.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/GameLog.h"
#include "engine/Node.h"
#include "level/GameControl.h"
#include "level/Obstacle.h"
#include "obstacles/CellEffects.h"
#include "obstacles/ObstacleClearing.h"
#include "obstacles/RulerObs.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

using level::GameControl;
using level::Obstacle;

constexpr float kGoneSeconds = 0.05f;

// What sets the two kinds apart.
struct RulerKind {
    int kind;
    int goal;
    void (*shortened)(GameControl&, int, int);
    void (*gone)(GameControl&, int, int);
    bool shrinkFirst;  // the view shrinks before the shortened effect plays
    const char* log;   // a developer line per hit taken, or null
};
constexpr RulerKind kRulerKinds[] = {
    {3, 20, RulerAction, RulerDoneAction, false, nullptr},
    {8, 32, SteelRulerAction, SteelRulerDoneAction, true, "obj.m_matching"},
};

const RulerKind* KindOf(const Obstacle& o) {
    for (const RulerKind& k : kRulerKinds)
        if (k.kind == o.m_kind) return &k;
    return nullptr;
}

// The cell `n` cells from the head along the ruler's direction.
std::pair<int, int> Along(const Obstacle& o, int n) {
    switch (o.m_type) {
        case 1:
            return {o.m_row - n, o.m_col};
        case 2:
            return {o.m_row + n, o.m_col};
        case 3:
            return {o.m_row, o.m_col + n};
        default:
            return {o.m_row, o.m_col - n};
    }
}

void Free(GameControl& gc, const Obstacle& o, int x, int y) {
    if (gc.OnBoard(x, y) && gc.Obstacle_Arr[x][y].Get() == &o) gc.Obstacle_Arr[x][y] = {};
}

// Every cell still pointing at the ruler, so that no later hit finds it while its view goes.
void FreeAll(GameControl& gc, const Obstacle& o) {
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            Free(gc, o, x, y);
}

}  // namespace

void ClearRuler(GameControl& gc, Obstacle& o, int x, int y) {
    const RulerKind* kind = KindOf(o);
    auto* view = dynamic_cast<RulerObs*>(&o);
    if (!kind || !o.m_matching || (view && view->m_doingRuler)) return;
    o.m_matching = false;
    // Its last hit was taken already: the ruler counts once.
    if (o.m_level <= 0) return;
    const int left = o.m_level - 1;
    o.m_level = left;
    if (kind->log) core::GameLog::Log(kind->log);
    core::AudioManager::Instance().PlaySoundAndVibrate("ruler");
    if (left >= 2) {
        if (!kind->shrinkFirst) kind->shortened(gc, o.m_row, o.m_col);
        if (view) view->DoRuler();
        if (kind->shrinkFirst) kind->shortened(gc, o.m_row, o.m_col);
        const auto [fx, fy] = Along(o, left);
        Free(gc, o, fx, fy);
        return;
    }
    kind->gone(gc, x, y);
    specials::CollectTarget(gc, x, y, kind->goal);
    o.m_level = 0;
    FreeAll(gc, o);
    ShrinkAway(o, kGoneSeconds);
}

void RulerAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "ruler", x, y);
}
void RulerDoneAction(GameControl& gc, int x, int y) {
    engine::Node* effect = PlayCellEffect(gc, "ruler", x, y);
    if (engine::Node* done = effect ? effect->Child(1) : nullptr) done->SetActive(true);
}
void SteelRulerAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "MentalRuler_3", x, y, {30, 0, 0});
}
void SteelRulerDoneAction(GameControl& gc, int x, int y) {
    PlayCellEffect(gc, "MentalRuler", x, y);
}

}  // namespace obstacles
