/*
 * Wears the chick house down over five hits and then sends up to three chicks to cells near the
 * top of the board. The last hit in ClearChickHouse starts the ChickHouseRelease routine, which
 * draws targets from InitTopList, flies a bird view to each and has Landed put the real chick into
 * the grid through CreateChickAt. From launch to landing a target is marked in Jump_Arr, and the
 * piece on it by m_jumping. m_pendingFills stays raised during the release, which ends with
 * FillBox.
 */
#include "obstacles/ChickHouseObs.h"

#include <string>

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/Cage.h"
#include "level/ChickElement.h"
#include "level/Element.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "obstacles/BigClearing.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

using level::ElementKind;
using level::GameControl;

constexpr int kGoal = 26;
constexpr int kFullLevel = 5;
constexpr int kChicks = 3;
constexpr size_t kTopCells = 8;
constexpr float kJumpSeconds = 0.8f;
constexpr float kJumpPower = 150;

// The goal a piece replaced by a landing chick counts, and whether it counts from the house.
int ReplacedGoal(const level::Element& piece, bool& fromHouse) {
    // Egg type 10 and vase type 2 have fixed goals and count from the house's anchor. An ordinary
    // piece counts the goal numbered like its type, from its own cell; 0 means nothing to count.
    fromHouse = true;
    if (piece.m_kind == ElementKind::egg && piece.m_type == 10) return 10;
    if (piece.m_kind == ElementKind::vase && piece.m_type == 2) return 35;
    fromHouse = false;
    if (piece.m_kind == ElementKind::nomal) return piece.m_type;
    return 0;
}

void Landed(GameControl& gc, int ax, int ay, int x, int y, engine::Ref<level::Element> held) {
    core::AudioManager::Instance().PlaySound("m_jumpdown");
    gc.Jump_Arr[x][y] = 0;
    // `held` is the piece that was on the cell at launch. It is released through its own reference
    // because the cell may hold a different piece by now; whatever is there is what gets counted
    // and replaced.
    if (level::Element* p = held.Get()) p->m_jumping = false;
    if (level::Element* piece = gc.Element_Arr[x][y].Get()) {
        bool fromHouse = false;
        const int goal = ReplacedGoal(*piece, fromHouse);
        if (goal > 0) specials::CollectTarget(gc, fromHouse ? ax : x, fromHouse ? ay : y, goal);
        piece->node().Destroy();
        gc.Element_Arr[x][y] = {};
    }
    // Something else took the cell while the chick was in the air: it lands nowhere.
    if (gc.Obstacle_Arr[x][y]) return;
    CreateChickAt(gc, x, y);
}

}  // namespace

void ChickHouseObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = kFullLevel;
    m_kind = 5;
    SetLevel();
}

void ChickHouseObs::SetLevel() {
    if (m_level >= 1 && m_level <= kFullLevel)
        ShowSprite("element/chick_house_" + std::to_string(m_level));
    // The full level is the first picture and appears without a shake.
    if (m_level < kFullLevel && m_texture) ShakePart(m_texture->GetNode(), 2, 4);
    ObstacleView::SetLevel();
}

void ClearChickHouse(GameControl& gc, level::Obstacle& o, int x, int y) {
    // The release runs after the house has left the board, so it gets the anchor as plain numbers.
    const int ax = o.m_row, ay = o.m_col;
    o.m_level -= 1;
    ResetBlock(gc, o);
    HitSound("match_bookshelf");
    if (o.m_level > 0) {
        o.SetLevel();
        // Hits one and two (levels 4 and 3) have effects of their own, hits three and four share
        // the egg, and the fifth skips this branch.
        if (o.m_level == 4)
            HenDoorAction(gc, ax, ay);
        else if (o.m_level == 3)
            HenHouseAction(gc, ax, ay);
        else
            EggAction(gc, ax, ay);
        return;
    }
    specials::CollectTarget(gc, x, y, kGoal);
    HenHouseAction(gc, ax, ay);
    ShrinkBlock(gc, o);
    engine::Engine::Current().scheduler.Start(
        &gc, ChickHouseRelease(engine::Ref<GameControl>(&gc), ax, ay));
}

// Up to eight landing cells, taken from the highest y downward and from left to right. A cell
// qualifies with an ordinary piece that is not jumping, or when it is empty with Board_Arr 0 and
// no obstacle. If all cells of a nine-wide top line qualify, the list is x 0 to 7 of that line.
std::vector<BoardCell> InitTopList(const GameControl& gc) {
    std::vector<BoardCell> cells;
    for (int y = gc.Col_InMap - 1; y >= 0 && cells.size() < kTopCells; --y) {
        for (int x = 0; x < gc.Row_InMap && cells.size() < kTopCells; ++x) {
            if (gc.Window_Arr[x][y] > 0 || gc.Jump_Arr[x][y] > 0 || gc.Rubber_Arr[x][y] ||
                gc.Cage_Arr[x][y])
                continue;
            const level::Element* piece = gc.Element_Arr[x][y].Get();
            const bool plain = piece && piece->m_kind == ElementKind::nomal && !piece->m_jumping;
            const bool empty = !piece && gc.Board_Arr[x][y] == 0 && !gc.Obstacle_Arr[x][y];
            if (plain || empty) cells.push_back({x, y});
        }
    }
    return cells;
}

// Null, with the grid and the chick count untouched, off the board, without an element root or
// when the view cannot be made. An occupied cell is simply overwritten, so the caller removes the
// old piece first.
level::Element* CreateChickAt(GameControl& gc, int x, int y) {
    if (!gc.OnBoard(x, y) || !gc.m_elementRoot) return nullptr;
    engine::Node* view = engine::Engine::Current().Resources().InstantiateFromBundle(
        "element_prefabs", "chick", gc.m_elementRoot.Get());
    if (!view) return nullptr;
    view->localPosition = gc.GetPoint(x, y);
    auto* chick = view->GetOrAddComponent<level::ChickElement>();
    chick->InitBird(x, y);
    gc.Element_Arr[x][y] = chick;
    gc.m_chickOnBoard += 1;
    return chick;
}

engine::Routine ChickHouseRelease(engine::Ref<GameControl> control, int ax, int ay) {
    GameControl* gc = control.Get();
    if (!gc) co_return;
    gc->m_pendingFills += 1;
    co_await engine::Wait{0.2};
    // The controller may be gone after a wait, so it is looked up again each time before use.
    if (!(gc = control.Get())) co_return;
    std::vector<BoardCell> list = InitTopList(*gc);
    auto& random = engine::Engine::Current().random;
    for (int i = 0; i < kChicks && !list.empty(); ++i) {
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(list.size())));
        const BoardCell t = list[pick];
        // Taking the pick out of the list keeps the targets distinct; with fewer than three
        // candidates, fewer chicks fly.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
        engine::Ref<level::Element> held(gc->Element_Arr[t.x][t.y].Get());
        // Marked at launch, not at landing: InitTopList skips marked cells, so another house
        // released meanwhile cannot choose the same target.
        if (held) held->m_jumping = true;
        gc->Jump_Arr[t.x][t.y] = 1;
        core::AudioManager::Instance().PlaySound("fly_bird");
        level::Element* flyer = gc->m_actionRoot ? gc->NewPieceView(ax, ay) : nullptr;
        // Captured by value, since the tween runs this after the loop's variables are gone.
        auto land = [control, ax, ay, t, held] {
            if (GameControl* g = control.Get()) Landed(*g, ax, ay, t.x, t.y, held);
        };
        // Without a flying view the chick lands at once, which also takes the marks off again.
        if (!flyer) {
            land();
            continue;
        }
        engine::Node* fly = flyer->GetNode();
        fly->SetParent(gc->m_actionRoot.Get());
        fly->localPosition = gc->GetPoint(ax, ay);
        flyer->InitBird22(ax, ay);
        engine::NodeRef self(fly);
        engine::tween::LocalJump(fly, gc->GetPoint(t.x, t.y), kJumpPower, 1, kJumpSeconds)
            .OnComplete([self, land] {
                if (self) self->Destroy();
                land();
            });
    }
    // All jumps start together and last 0.8 s, so after 1.8 s the chicks have landed before the
    // board is refilled.
    co_await engine::Wait{kJumpSeconds + 1};
    if (!(gc = control.Get())) co_return;
    gc->m_pendingFills -= 1;
    level::FillBox(*gc);
}

}  // namespace obstacles
