/*
 * Plays the stages of a wall level on one GameControl. StartWallMode sets the stage flags,
 * InitWallGoal adds up the stage's units in m_wallLeft, and ShowNextMap starts the routine that
 * exchanges the board. That routine lifts the old views into holders, empties the grids, reads the
 * level file again for the new stage and slides both sets up. Hold::WallStage serves as touch lock
 * and as the sign that a change is running, so it is taken before the routine starts and released
 * once the new board stands.
 */
#include "level/WallMode.h"

#include <algorithm>
#include <string>

#include "core/AutoDestroy.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "level/BoardGeometry.h"
#include "level/GameControl.h"
#include "level/LevelDataStore.h"
#include "level/MapGround.h"
#include "level/Shuffle.h"

namespace level {

namespace {

using Hold = GameControl::TouchHold;

// Has to stay below the 1 s wait that ends ShowNextMapRoutine, or touch would come back while the
// board still moves.
constexpr float kSlideSeconds = 0.8f;
constexpr float kWallRootBelowRow = 42;
constexpr float kBurstScale = 3;
constexpr float kBurstSeconds = 2;
constexpr float kScreenHeight = static_cast<float>(engine::Screen::kReferenceHeight);

// The holds that ClearStage carries across AllocateBoard; a reason missing from this list is not
// put back there.
constexpr Hold kEveryHold[] = {Hold::Combination, Hold::BringIns,  Hold::EarlyLevel, Hold::LevelEnd,
                               Hold::Shuffle,     Hold::WallStage, Hold::BringingIn};

engine::Engine& Eng() {
    return engine::Engine::Current();
}

// The roots of everything the board build puts on the board, drawn in this order.
std::vector<engine::NodeRef> BoardRoots(GameControl& gc) {
    // Null roots are left out here, so ShowNextMapRoutine can use each entry at once. They are
    // references because the routine keeps them across a wait.
    std::vector<engine::NodeRef> roots;
    for (engine::Node* n :
         {gc.m_mapGround ? gc.m_mapGround->GetNode() : nullptr, gc.m_floorRoot.Get(),
          gc.m_grassGround ? gc.m_grassGround->GetNode() : nullptr, gc.m_elementRoot.Get(),
          gc.m_jamGround ? gc.m_jamGround->GetNode() : nullptr, gc.m_obstcaleRoot.Get(),
          gc.m_smokeRoot.Get()})
        if (n) roots.emplace_back(n);
    return roots;
}

// The old stage's views leave their root for a holder just above it that slides them away:
// each view then goes exactly once, with its holder, however many cells it covered.
engine::NodeRef LiftOldViews(engine::Node& root) {
    // A root without a parent gets no holder: its views stay under it, and the caller receives an
    // empty reference that it skips when it destroys the holders.
    engine::Node* parent = root.Parent();
    if (!parent) return {};
    engine::Node* holder = parent->CreateChild(root.Name() + "Old");
    // The holder takes over the root's placement, size and anchor, so the views stand in the same
    // frame after the move and don't jump before the slide.
    holder->localPosition = root.localPosition;
    holder->localRotation = root.localRotation;
    holder->localScale = root.localScale;
    holder->size = root.size;
    holder->anchor = root.anchor;
    holder->SetSiblingIndex(root.SiblingIndex() + 1);
    holder->SetActive(root.ActiveSelf());
    // The children are listed first because SetParent takes them out of the root; moving them
    // while counting up the index would pass over every second one.
    std::vector<engine::Node*> views;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        views.push_back(root.Child(i));
    for (engine::Node* v : views)
        v->SetParent(holder);
    engine::tween::LocalMoveY(holder, kScreenHeight, kSlideSeconds);
    return holder;
}

void ShowWallLeft(GameControl& gc) {
    if (gc.m_wallText) gc.m_wallText->text = std::to_string(gc.m_wallLeft);
}

void Burst(GameControl& gc) {
    // The burst hangs on m_actionRoot and not on the counter panel, which is hidden by then; the
    // panel's text only gives the position.
    if (!gc.m_actionRoot || !gc.m_wallText) return;
    engine::Node* burst =
        Eng().Resources().InstantiateFromBundle("effect", "wallLizi", gc.m_actionRoot.Get());
    if (!burst) return;
    burst->SetWorldPosition(gc.m_wallText->GetNode()->WorldPosition());
    burst->localScale = engine::Vec3::All(kBurstScale);
    burst->AddComponent<core::AutoDestroy>()->time = kBurstSeconds;
}

// The goal bar as the level started it: no ticks, counts shown.
void ResetGoalBoxes(GameControl& gc) {
    for (size_t i = 0; i < gc.m_targetBox.size(); ++i) {
        engine::Node* box = gc.m_targetBox[i].Get();
        if (!box) continue;
        box->SetActive(false);
        if (engine::Node* tick = box->Find("Gou")) tick->SetActive(false);
        if (i < gc.m_targeText.size() && gc.m_targeText[i]) gc.m_targeText[i]->SetActive(true);
    }
}

// Every grid back to its start and the stage's own counters to 0; what the player carries
// from stage to stage (moves, generator lists, tools, coins, bring-ins) stays, and so does
// every reason that holds touch.
void ClearStage(GameControl& gc) {
    // Holds are noted before AllocateBoard and taken again after it, so touch stays off for the
    // same reasons while the new board is built, Hold::WallStage among them.
    std::vector<Hold> held;
    for (Hold h : kEveryHold)
        if (gc.TouchHeld(h)) held.push_back(h);
    gc.AllocateBoard();
    for (Hold h : held)
        gc.HoldTouch(h);
    gc.m_chickMax = gc.m_chickOnBoard = gc.m_chickLeft = 0;
    gc.m_magicBoxLimit = gc.m_magicBoxSpawned = 0;
    gc.m_carrotLimit = gc.m_carrotSpawned = 0;
    gc.m_jumpGrassLimit = gc.m_jumpGrassSpawned = 0;
    // InitWallGoal adds to this counter, so it must be 0 before the goals are read again: goals of
    // 10 and 15 units then show 25.
    gc.m_wallLeft = 0;
    gc.m_windowList.clear();
    gc.m_windowSortList.clear();
    gc.m_missileList.clear();
    gc.m_macaroonTracks.clear();
    gc.m_autoMoves.clear();
    gc.m_shuffleCount = 0;
    gc.m_comboCount = 0;
    // A unit that set the win flag met only this stage's goals.
    gc.m_isWin = false;
    for (MapGround* ground : {gc.m_grassGround.Get(), gc.m_jamGround.Get()}) {
        if (!ground) continue;
        ground->Reset();
        ground->node().SetActive(false);
    }
    if (engine::Node* cells = gc.m_boardLayer.Get())
        for (size_t i = 0; i < cells->ChildCount(); ++i)
            cells->Child(i)->Destroy();
    ResetGoalBoxes(gc);
}

// The build steps of the board, on the stage's reading of the level file.
bool BuildStage(GameControl& gc) {
    const int level = core::GameGlobals::CurrentLevel;
    const MapData* data = LevelDataStore::Instance().LoadStageMapData(level, gc.m_wallStage);
    // Leaves before size, creators or goals are written. The grids are empty by then all the same,
    // as ClearStage runs first.
    if (!data) return false;
    // Row_InMap is the width and Col_InMap the height: grids are indexed [x][y], with x below
    // Row_InMap and y below Col_InMap.
    gc.Row_InMap = data->width;
    gc.Col_InMap = data->height;
    gc.m_creators = data->creators;
    gc.ReadBoardCodes(*data);
    gc.InitTargets(data->targets);
    gc.InitGround(*data);
    gc.InitObstacles(data->objObstacles);
    gc.InitBigObstacles(data->objBigObstacles);
    gc.InitFloors(data->objFloor);
    gc.InitBoxes(data->objBoxes);
    gc.InitSetupLayer(data->objSetup);
    gc.InitTpLayer(data->objTp);
    gc.InitCages(data->objCage);
    gc.InitRubberLayer(data->objRubber);
    // Colours are planned once all the layers above are down, and before the pieces are placed.
    gc.PlanInitialColors();
    gc.PlaceInitialPieces(*data);
    gc.BuildBoardCells();
    if (gc.m_elementRoot)
        gc.m_elementRoot->size = {gc.Row_InMap * kCellSize, gc.Col_InMap * kCellSize};
    return true;
}

float WallRootY(const GameControl& gc) {
    return gc.GetPoint(0, 2).y - kWallRootBelowRow;
}

}  // namespace

// The first marker decides. Goals of type 47 with count 3 and type 53 with count 4 give 4; a
// marker with count 0 gives 1.
int WallStageCount(const std::vector<Target>& targets) {
    for (const Target& t : targets)
        if (t.type == kWallMarkerGoal) return std::max(t.num, 1);
    return 0;
}

// Must run before the goals are read, since InitWallGoal tests m_isWallMode and adds to
// m_wallLeft. With 3 stages the mode is on; with 1 or fewer the target becomes 1 and the mode is
// off.
void StartWallMode(GameControl& gc, int stages) {
    auto& res = Eng().Resources();
    gc.m_wallRoot =
        gc.m_actionRoot ? res.Instantiate("game_prefabs/wallRoot", gc.m_actionRoot.Get()) : nullptr;
    gc.m_wallTop = gc.m_topBg ? res.Instantiate("game_prefabs/wallTop", gc.m_topBg.Get()) : nullptr;
    gc.m_wallText =
        gc.m_wallRoot ? gc.m_wallRoot->GetComponentInChildren<engine::Text>(true) : nullptr;
    gc.m_wallStage = 1;
    gc.m_wallTarget = std::max(stages, 1);
    gc.m_isWallMode = gc.m_wallTarget > 1;
    gc.m_wallLeft = 0;
    // A single stage is an ordinary level with its goal bar.
    if (!gc.m_isWallMode) {
        if (gc.m_wallRoot) gc.m_wallRoot->SetActive(false);
        if (gc.m_wallTop) gc.m_wallTop->SetActive(false);
    }
    Eng().scheduler.Start(&gc, WallFrontRoutine(&gc));
}

engine::Routine WallFrontRoutine(engine::Ref<GameControl> control) {
    co_await engine::Wait{2};
    // The control may have gone during the wait, so it is looked up only now.
    GameControl* gc = control.Get();
    if (!gc) co_return;
    // The tool bar is moved last and so ends up in front of the bottom background.
    if (gc->bottom_bg) gc->bottom_bg->SetAsLastSibling();
    if (gc->m_toolBg) gc->m_toolBg->SetAsLastSibling();
}

void PlaceWallRoot(GameControl& gc) {
    if (gc.m_wallRoot) gc.m_wallRoot->localPosition = {0, WallRootY(gc), 0};
}

void InitWallGoal(GameControl& gc, size_t i, const Target& t) {
    engine::Node* box = i < gc.m_targetBox.size() ? gc.m_targetBox[i].Get() : nullptr;
    // The marker is handled before the mode test, so its box is hidden in a single-stage level too
    // and its number of stages never gets into m_wallLeft.
    if (t.type == kWallMarkerGoal) {
        if (i < gc.m_targetCounts.size()) gc.m_targetCounts[i] = gc.m_targetCounts2[i] = 0;
        if (box) box->SetActive(false);
        return;
    }
    // On the last stage the mode is already off, so the goal keeps its box and nothing is added to
    // the panel.
    if (!gc.m_isWallMode) return;
    if (box) box->SetActive(false);
    gc.m_wallLeft += t.num;
    ShowWallLeft(gc);
}

bool ChangingStage(const GameControl& gc) {
    return gc.TouchHeld(Hold::WallStage);
}

void ShowNextMap(GameControl& gc) {
    if (ChangingStage(gc)) return;
    // Taken here and not left to the routine, so that a second call finds ChangingStage true and
    // can't skip a stage.
    gc.HoldTouch(Hold::WallStage);
    Eng().scheduler.Start(&gc, ShowNextMapRoutine(&gc));
}

engine::Routine ShowNextMapRoutine(engine::Ref<GameControl> control) {
    GameControl* gc = control.Get();
    if (!gc) co_return;
    core::GameLog::Log("ShowNextMap ShowNextMap ShowNextMap");
    gc->HoldTouch(Hold::WallStage);
    gc->m_wallStage += 1;
    // Stages count from 1: with a target of 3, the change from 2 to 3 is the last one. The mode
    // goes off before the build, so InitWallGoal leaves that stage's goals to the goal bar.
    const bool last = gc->m_wallStage >= gc->m_wallTarget;
    if (last) {
        gc->m_isWallMode = false;
        if (gc->m_wallTop) gc->m_wallTop->SetActive(false);
    }
    if (gc->m_wallRoot) gc->m_wallRoot->SetActive(false);
    Burst(*gc);
    co_await engine::Wait{1};

    // The control is looked up again after each wait, and the routine ends if it has gone.
    if (!(gc = control.Get())) co_return;
    std::vector<engine::NodeRef> roots = BoardRoots(*gc), holders;
    std::vector<float> homeY;
    for (const engine::NodeRef& root : roots) {
        // The holder copies the root's position, so it is made before the root drops a screen
        // height. homeY keeps the resting height, at the same index as the root.
        holders.push_back(LiftOldViews(*root));
        homeY.push_back(root->localPosition.y);
        root->localPosition.y -= kScreenHeight;
    }
    if (!last && gc->m_wallRoot) {
        gc->m_wallRoot->SetActive(true);
        gc->m_wallRoot->localPosition.y -= kScreenHeight;
    }
    co_await engine::Wait{0.3};

    if (!(gc = control.Get())) co_return;
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i]) engine::tween::LocalMoveY(roots[i].Get(), homeY[i], kSlideSeconds);
    ClearStage(*gc);
    // The roots are already on their way home at this point, so they return to homeY whether or
    // not the build succeeds.
    if (!BuildStage(*gc)) {
        // The store has logged the fault; the stages played are the level.
        core::GameLog::Error("Wall stage " + std::to_string(gc->m_wallStage) +
                             " could not be built; the level ends on the stage before");
        // Steps back to the last stage that was built: a failure on stage 2 of 3 leaves
        // m_wallStage at 1, and with the mode off no stage counts as remaining.
        gc->m_wallStage -= 1;
        gc->m_isWallMode = false;
        if (gc->m_wallRoot) gc->m_wallRoot->SetActive(false);
    } else if (!last && gc->m_wallRoot) {
        // The height is worked out afresh, as the new stage may have another board size than the
        // one the panel was placed for.
        engine::tween::LocalMoveY(gc->m_wallRoot.Get(), WallRootY(*gc), kSlideSeconds);
    }
    // Outlasts the 0.8 s slide of the roots. The holders set off 0.3 s earlier, so they have
    // arrived too and can be destroyed.
    co_await engine::Wait{1};

    if (!(gc = control.Get())) co_return;
    for (const engine::NodeRef& holder : holders)
        if (holder) holder->Destroy();
    // Released before the checks below, so ChangingStage is already false for whatever they start.
    gc->ReleaseTouch(Hold::WallStage);
    // The new board stands: the settle step's last questions, asked of it (a stage may start
    // without a move, or with none left).
    if (!gc->m_levelWon && NeedsShuffle(*gc)) {
        gc->ExchangeBox();
        co_return;
    }
    gc->CheckGameOver();
}

}  // namespace level
