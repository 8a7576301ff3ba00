/*
 * Holds one level's board as a set of cell grids, fills them from the level data, and passes the
 * steps of play on to free functions and two service objects. Awake publishes the instance and
 * takes the services installed by then; Start clears the grids, loads the level layer by layer,
 * and only then starts the tools, the hint timer and the guide. The layers share the grids, so
 * their order counts: the colour plan and the first pieces go by what obstacles and boxes have
 * left there. Touch is governed by a set of hold bits.
 */
#include "level/GameControl.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LoadingLayer.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Board.h"
#include "level/BoardGeometry.h"
#include "level/BoardMask.h"
#include "level/BoardOutline.h"
#include "level/Cage.h"
#include "level/CurtainWindow.h"
#include "level/Floor.h"
#include "level/GuideCtrl.h"
#include "level/InLevelTools.h"
#include "level/InitialColors.h"
#include "level/JellyDuck.h"
#include "level/KindCreation.h"
#include "level/KindMoves.h"
#include "level/LevelDataStore.h"
#include "level/LevelEnd.h"
#include "level/LevelFile.h"
#include "level/MacaroonBg.h"
#include "level/MapGround.h"
#include "level/MissileObs.h"
#include "level/Obstacle.h"
#include "level/ObstacleServices.h"
#include "level/PossibleMoves.h"
#include "level/RoofItem.h"
#include "level/Shuffle.h"
#include "level/SpecialServices.h"
#include "level/Tutorial.h"
#include "level/WallMode.h"
#include "platform/AnalyticsFacade.h"
#include "platform/AnalyticsService.h"
#include "platform/RemoteConfigData.h"

namespace level {

namespace {

// A static inside a function is built at the first call, so the slot is ready whichever file's
// static objects are set up first.
engine::Ref<GameControl>& InstanceSlot() {
    static engine::Ref<GameControl> instance;
    return instance;
}

std::shared_ptr<ObstacleServices>& InstalledObstacles() {
    static std::shared_ptr<ObstacleServices> installed;
    return installed;
}

// One shared object of the base class, so Obstacles() can hand out a reference even when nothing
// is installed and its callers need no null test.
ObstacleServices& NoObstacles() {
    static ObstacleServices none;
    return none;
}

std::shared_ptr<SpecialServices>& InstalledSpecials() {
    static std::shared_ptr<SpecialServices> installed;
    return installed;
}

SpecialServices& NoSpecials() {
    static SpecialServices none;
    return none;
}

// The store has logged the file and its fault already.
void BackToMap(int /*level*/, const std::string& /*fault*/) {
    auto& scenes = engine::Engine::Current().scenes;
    // Where no MainScene is registered nothing is loaded, and the refused level stays on screen.
    if (scenes.Has("MainScene")) scenes.Load("MainScene");
}

GameControl::RefusedHandler& RefusedSlot() {
    static GameControl::RefusedHandler handler = BackToMap;
    return handler;
}

}  // namespace

GameControl::GameControl() {
    m_toolFree.fill(false);
    m_columnSpawnCounts.fill(0);
}

GameControl::~GameControl() = default;

// Null before the first Awake and after OnDestroy; an object in the slot that is no longer alive
// counts as none. Callers have to test the result.
GameControl* GameControl::Instance() {
    auto& slot = InstanceSlot();
    return slot.Alive() ? slot.Get() : nullptr;
}

// Takes effect at the next Awake, which picks up the installed pointer. A level that is already
// running keeps the services it started with.
void GameControl::SetObstacleServices(std::shared_ptr<ObstacleServices> services) {
    InstalledObstacles() = std::move(services);
}

ObstacleServices& GameControl::Obstacles() const {
    return obstacles_ ? *obstacles_ : NoObstacles();
}

void GameControl::SetSpecialServices(std::shared_ptr<SpecialServices> services) {
    InstalledSpecials() = std::move(services);
}

SpecialServices& GameControl::Specials() const {
    return specials_ ? *specials_ : NoSpecials();
}

// An empty handler brings BackToMap back, so Refuse has something to call whatever was passed in.
void GameControl::SetLevelRefusedHandler(RefusedHandler handler) {
    RefusedSlot() = handler ? std::move(handler) : RefusedHandler(BackToMap);
}

void GameControl::Fields(engine::FieldBinder& b) {
    b("m_actionRoot", m_actionRoot);
    b("m_targetRoot", m_targetRoot);
    b("m_elementRoot", m_elementRoot);
    b("m_floorRoot", m_floorRoot);
    b("m_obstcaleRoot", m_obstcaleRoot);
    b("m_boardLayer", m_boardLayer);
    b("m_smokeRoot", m_smokeRoot);
    b("m_element", m_element);
    b("m_obstcle", m_obstcle);
    b("m_floor", m_floor);
    b("m_geziObj", m_geziObj);
    b("m_mapGround", m_mapGround);
    b("m_jamGround", m_jamGround);
    b("m_grassGround", m_grassGround);
    b("m_targetBg", m_targetBg);
    b("m_targetBox", m_targetBox);
    b("m_targeText", m_targeText);
    b("m_moveText", m_moveText);
    b("m_roleBg", m_roleBg);
    b("m_roleAnim", m_roleAnim);
    b("m_topBg", m_topBg);
    b("m_toolBg", m_toolBg);
    b("bottom_bg", bottom_bg);
    b("TouchPanel", TouchPanel);
    b("m_toolPanel", m_toolPanel);
    b("m_toolBtns", m_toolBtns);
    b("m_toolBgSps", m_toolBgSps);
    b("m_addSps", m_addSps);
    b("m_guideMaskTemplate", m_guideMaskTemplate);
}

// The instance goes into the slot first, so code reached from the later steps can already find it.
// Without a scene both UI roots are null.
void GameControl::Awake() {
    InstanceSlot() = this;
    obstacles_ = InstalledObstacles();
    specials_ = InstalledSpecials();
    engine::Scene* scene = node().GetScene();
    core::GameGlobals::UIRoot = scene ? scene->Find("Canvas/UIRoot") : nullptr;
    core::GameGlobals::UIRoot2 = scene ? scene->Find("Canvas/UIRoot2") : nullptr;
    core::GameGlobals::InLevelScene = true;
    auto& res = engine::Engine::Current().Resources();
    // A bundle that is still loaded is not loaded again. NewBundleView takes its prefabs from
    // element_prefabs, so it has to be there before Start builds the level.
    for (const char* bundle : {"element_prefabs", "effect"})
        if (!res.IsBundleLoaded(bundle)) res.LoadBundle(bundle);
    FitScreen();
}

// The grids must be cleared before LoadLevel writes into them. A refused level returns at once, so
// no tools, overlay, hint timer or guide are started for it.
void GameControl::Start() {
    core::GameGlobals::CurrentLevel = core::SaveManager::Instance().GetWalletData().curLevel;
    platform::AnalyticsFacade::LevelStart(core::GameGlobals::CurrentLevel);
    platform::AnalyticsService::Instance().OnLevelBegin();
    AllocateBoard();
    if (!LoadLevel()) return;
    InitTool();
    RevealUnderLoadingLayer();
    // The idle counter of the hint.
    engine::Engine::Current().scheduler.Every(
        this, 1.0, [this] { HintTick(); }, 1.0);
    SetBackground();
    if (core::GameGlobals::DebugMode) {
        FillGrid(AutoMark_Arr, 0);
        m_autoCountsMoves = std::any_of(m_collectTargets.begin(), m_collectTargets.end(),
                                        [](const Target& t) { return t.type == 17; });
    }
    // The remote level speed runs every tween and timed step of the level faster or slower.
    float rate = platform::RemoteConfigData::Instance().GameRate;
    // A rate that is not accepted leaves the engine's time scale as it is.
    if (AcceptsGameRate(rate)) {
        std::ostringstream line;
        line << "[RemoteConfig] game_rate " << rate;
        core::GameLog::Log(line.str());
        engine::Engine::Current().time.SetTimeScale(rate);
    }
    // The first tutorial step shows over the board as dealt; when the tool set-up has shown
    // it already, this finds it on screen and leaves it.
    ShowGuide();
}

void GameControl::RevealUnderLoadingLayer() {
    // The scene arrives opaque under a fresh overlay, which fades away on its own.
    engine::Scene* scene = node().GetScene();
    engine::Node* canvas = scene ? scene->Find("Canvas") : nullptr;
    // Without a scene or a Canvas no overlay is made, and the board simply shows at once.
    engine::Node* overlay =
        canvas ? engine::Engine::Current().Resources().Instantiate("UI/layer/LoadingLayer", canvas)
               : nullptr;
    if (auto* layer = overlay ? overlay->GetComponent<core::LoadingLayer>() : nullptr)
        layer->Hide();
}

void GameControl::OnDestroy() {
    auto& slot = InstanceSlot();
    // The slot is emptied only while it still holds this object. If another GameControl has
    // already run Awake, clearing it would make Instance() return null for the level now in play.
    if (slot.Get() == this) slot.Reset();
    // The event centre is a singleton and does not end with the level, so the listeners that name
    // this object are taken out here.
    auto& events = core::EventCenter::Instance();
    events.RemoveListener(core::events::BuyToolAction, this, &GameControl::OnBuyToolAction);
    events.RemoveListener(core::events::ChangeCoin, this, &GameControl::OnChangeCoin);
    events.RemoveListener(core::events::HidePanel, this, &GameControl::HideToolPanelEvent);
    events.RemoveListener(core::events::BoostClick, this, &GameControl::OnBoostClick);
}

void GameControl::InitTool() {
    level::InitTool(*this);
}
void GameControl::UseTool(int tool) {
    level::UseTool(*this, tool);
}
void GameControl::ShowToolPanel(int tool) {
    level::ShowToolPanel(*this, tool);
}
void GameControl::OnHidePanel() {
    level::OnHidePanel(*this);
}
void GameControl::HideToolPanelEvent(const std::any&) {
    level::OnHidePanel(*this);
}
void GameControl::OnChangeCoin(const std::any&) {
    level::OnChangeCoin(*this);
}
void GameControl::ClearToolFree(int tool) {
    level::ClearToolFree(*this, tool);
}

void GameControl::OnBoostClick(const std::any& position) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so a wrong event ends in the warning below.
    const auto* p = std::any_cast<engine::Vec3>(&position);
    // Truncated toward zero; what no board could hold is refused before it indexes anything.
    auto index = [](float v) -> std::optional<int> {
        // For example 3.9 gives 3 and -0.4 gives 0, while -1 and 1000 give nothing. The isfinite
        // test is needed as well: a NaN passes both comparisons, and casting it to int is
        // undefined.
        if (!std::isfinite(v) || v <= -1 || v >= 1000) return std::nullopt;
        return static_cast<int>(v);
    };
    const auto x = p ? index(p->x) : std::nullopt, y = p ? index(p->y) : std::nullopt;
    if (!x || !y) {
        core::GameLog::Warning("BoostClick without a cell position: ignored");
        return;
    }
    level::OnBoostClick(*this, *x, *y);
}

void GameControl::OnBuyToolAction(const std::any& index) {
    // The payload has to be exactly an int; a long or a float fails the cast and the event is
    // dropped.
    const int* row = std::any_cast<int>(&index);
    if (!row) {
        core::GameLog::Warning("BuyToolAction without a row: ignored");
        return;
    }
    level::OnBuyToolAction(*this, *row);
}

engine::Node* GameControl::AddJianTou(engine::Node* parent) {
    if (!parent) return nullptr;
    return engine::Engine::Current().Resources().Instantiate("guide/jiantou", parent);
}

void GameControl::SetBackground() {
    engine::Scene* scene = node().GetScene();
    engine::Node* bg = scene ? scene->Find("Canvas/bg") : nullptr;
    if (!bg) return;
    // The remote list is checked to six pictures 1 to 6 when it is read.
    const auto& pictures = platform::RemoteConfigData::Instance().BgImageIndexes;
    // A negative entry turns into a very large size_t, so the single test against the list's size
    // catches both ends.
    size_t entry = static_cast<size_t>(BackgroundEntry(core::GameGlobals::CurrentLevel));
    if (entry >= pictures.size()) return;
    if (auto* img = bg->GetComponent<engine::Image>())
        img->sprite = "bgs/bg" + std::to_string(pictures[entry]);
}

void GameControl::HintTick() {
    level::HintTick(*this);
}

// Each reason is a bit of its own, so holding twice for the same reason still takes only one
// release.
void GameControl::HoldTouch(TouchHold why) {
    touchHolds_ |= static_cast<unsigned>(why);
    m_touchEnble = false;
}

// Touch comes back only when the last reason is gone. With bits 1 and 2 held the set is 3;
// releasing bit 1 leaves 2 and touch stays off, and releasing bit 2 leaves 0 and turns it on.
void GameControl::ReleaseTouch(TouchHold why) {
    touchHolds_ &= ~static_cast<unsigned>(why);
    m_touchEnble = touchHolds_ == 0;
}

bool GameControl::TouchHeld(TouchHold why) const {
    return (touchHolds_ & static_cast<unsigned>(why)) != 0;
}

void GameControl::DoClear(bool flagDown) {
    Specials().DoClear(*this, flagDown);
}

// The role clip plays at exactly 5 moves left, not below, and not once the level is won. LoadLevel
// writes the text itself instead of calling this, so loading a level that starts with 5 moves does
// not play the clip.
void GameControl::SetMove() {
    if (m_moveText) m_moveText->text = std::to_string(m_moveNum);
    if (m_moveNum == 5 && !m_isWin) PlayRoleClip(*this, "1");
}

// While GuideSwitch is on, only cells marked in Guide_Arr accept a touch. While it is off the
// answer is true for any coordinates, even outside the grid, so this is no bounds check.
bool GameControl::IsGruideTouch(int x, int y) const {
    return !GuideSwitch || (InGrid(x, y) && Guide_Arr[x][y] != 0);
}

// Only this cell's mark is cleared here. With GuideSwitch off, IsGruideTouch no longer looks at
// the marks of the others.
void GameControl::HideGuide(int x, int y) {
    GuideSwitch = false;
    if (InGrid(x, y)) Guide_Arr[x][y] = 0;
    HideGuide();
}

void GameControl::HideGuide() {
    level::HideGuide(*this);
}
bool GameControl::ShowGuide() {
    return level::ShowGuide(*this);
}
bool GameControl::LoadGuideConfig() {
    return level::LoadGuideConfig(*this);
}
GuideCtrl* GameControl::EnsureGuideCtrl() {
    return level::EnsureGuideCtrl(*this);
}
void GameControl::ShowBoardGuideStep() {
    level::ShowBoardGuideStep(*this);
}
void GameControl::ShowGoalGuideStep() {
    level::ShowGoalGuideStep(*this);
}
void GameControl::ShowToolGuideStep(int tool) {
    level::ShowToolGuideStep(*this, tool);
}
void GameControl::MarkToolFree(int tool) {
    level::MarkToolFree(*this, tool);
}

bool GameControl::FindPossibleMove(bool show) {
    return level::FindPossibleMove(*this, show);
}
void GameControl::ExchangeBox() {
    level::ExchangeBox(*this);
}
bool GameControl::CheckGameOver() {
    return level::CheckGameOver(*this);
}

// The point depends on the board's size, so Row_InMap and Col_InMap must be set before any view is
// placed.
engine::Vec3 GameControl::GetPoint(int x, int y) const {
    return CellPoint(x, y, Row_InMap, Col_InMap);
}

// Runs before the level's size is known, so it fills the grids whole, whatever part the board will
// use. Two starting values carry meaning: Fill_Arr at 1 lets a cell receive a first piece, and
// SetupSpec_Arr at -1 says that no number was given. Touch starts with no holds.
void GameControl::AllocateBoard() {
    touchHolds_ = 0;
    m_touchEnble = true;
    FillGrid(Board_Arr, 0);
    FillGrid(Element_Arr, {});
    FillGrid(Obstacle_Arr, {});
    FillGrid(Floor_Arr, {});
    FillGrid(Cage_Arr, {});
    FillGrid(Fill_Arr, 1);
    FillGrid(HitState_Arr, _Available_);
    FillGrid(Rubber_Arr, false);
    FillGrid(Roof_Arr, false);
    FillGrid(m_roofObjs, {});
    FillGrid(Window_Arr, 0);
    FillGrid(Setup_Arr, 0);
    FillGrid(SetupSpec_Arr, -1);
    FillGrid(NutEnd_Arr, 0);
    FillGrid(ElementType_Arr, 0);
    FillGrid(Guide_Arr, 0);
    FillGrid(FlyTarge_Arr, 0);
    FillGrid(Jump_Arr, 0);
    FillGrid(GrassBg_Arr, false);
    FillGrid(GrassSp_Arr, false);
}

void GameControl::FitScreen() {
    auto& screen = engine::Engine::Current().screen;
    ScreenFit fit =
        level::FitScreen(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    m_screenScale = fit.screenScale;
    m_touchScale = fit.touchScale;
    engine::Scene* scene = node().GetScene();
    engine::Node* bg = scene ? scene->Find("Canvas/bg") : nullptr;
    if (bg) bg->localScale = engine::Vec3::All(fit.BackgroundScale());
    // The background is scaled on every screen, the rest only on a narrow one.
    if (!fit.narrow) return;
    // The layers of the board share one scale; if one were left out, its pieces, floors or
    // obstacles would no longer line up with the others. The top and tool bars below take the
    // screen's scale instead.
    for (engine::Node* n :
         {m_mapGround ? m_mapGround->GetNode() : nullptr,
          m_grassGround ? m_grassGround->GetNode() : nullptr,
          m_jamGround ? m_jamGround->GetNode() : nullptr, m_elementRoot.Get(), m_floorRoot.Get(),
          m_obstcaleRoot.Get(), m_actionRoot.Get(), m_targetRoot.Get(), m_boardLayer.Get()})
        if (n) n->localScale = engine::Vec3::All(fit.BoardScale());
    for (engine::Node* n : {m_topBg.Get(), m_toolBg.Get()})
        if (n) n->localScale = engine::Vec3::All(fit.screenScale);
}

// The level number travels through the wallet: Start reads curLevel when GameScene comes up again,
// so it has to be written before the load. From level 12 this stores 13.
void GameControl::EnterNextScene() {
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    wallet.curLevel = core::GameGlobals::CurrentLevel + 1;
    core::SaveManager::Instance().RequestSave();
    engine::Engine::Current().scenes.Load("GameScene");
}

void GameControl::EnterPreScene() {
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    wallet.curLevel = core::GameGlobals::CurrentLevel - 1;
    core::SaveManager::Instance().RequestSave();
    engine::Engine::Current().scenes.Load("GameScene");
}

void GameControl::EnterEditorScene() {
    engine::Engine::Current().scenes.Load("EditorScene");
}

// The fault is stored and touch is held before the handler runs, so both are in place even if the
// handler leaves the scene as it is.
void GameControl::Refuse(int level, const std::string& fault) {
    refusedFault_ = fault;
    HoldTouch(TouchHold::LevelEnd);
    // Handlers may load another scene; the call is safe from within the start step.
    RefusedSlot()(level, fault);
}

// A single goal of type 53 anywhere in the list makes it a wall level.
bool GameControl::IsWallMode(const std::vector<Target>& targets) {
    return std::any_of(targets.begin(), targets.end(),
                       [](const Target& t) { return t.type == 53; });
}

// Builds the level from its data; false means that Refuse has already been called. The order is
// binding. The size comes first because every view's place depends on it. Goals come before the
// rubber layer, which adds to m_magicBoxLimit, and obstacles before cages, which look for tracks
// in a grid the obstacle step allocates. Colours are planned once obstacles and boxes stand, and
// the first pieces then fill what is left.
bool GameControl::LoadLevel() {
    const int level = core::GameGlobals::CurrentLevel;
    LevelDataStore& store = LevelDataStore::Instance();
    const MapData* data = store.GetMapData(level);
    if (data && IsWallMode(data->targets)) {
        // The stage count has to be read from the level's own goals before data is replaced. From
        // the next line on, size, moves, goals and layers are those of stage 1.
        StartWallMode(*this, WallStageCount(data->targets));
        data = store.LoadStageMapData(level, 1);
    }
    // Catches a level that could not be read and, on a wall level, a first stage that could not.
    if (!data) {
        Refuse(level, store.LastFault());
        return false;
    }
    // Row_InMap holds the width and Col_InMap the height. Throughout the grids x runs up to
    // Row_InMap and y up to Col_InMap, and the first index is x.
    Row_InMap = data->width;
    Col_InMap = data->height;
    m_moveNum = data->move;
    if (m_moveText) m_moveText->text = std::to_string(m_moveNum);
    m_creators = data->creators;
    FillShowList();
    FillShowList2();
    // The codes are needed this early because the colour plan skips closed cells;
    // PlaceInitialPieces reads them once more.
    ReadBoardCodes(*data);
    InitTargets(data->targets);
    InitGround(*data);
    InitObstacles(data->objObstacles);
    InitBigObstacles(data->objBigObstacles);
    InitFloors(data->objFloor);
    InitBoxes(data->objBoxes);
    InitSetupLayer(data->objSetup);
    InitTpLayer(data->objTp);
    InitCages(data->objCage);
    InitRubberLayer(data->objRubber);
    PlanInitialColors();
    PlaceInitialPieces(*data);
    BuildBoardCells();
    if (m_elementRoot) m_elementRoot->size = {Row_InMap * kCellSize, Col_InMap * kCellSize};
    if (m_isWallMode) PlaceWallRoot(*this);
    return true;
}

// A weighted list: k stands in it 3 * v times, so an even pick from the list favours each k in
// proportion to its v. With v 2 for k 1 and v 1 for k 2, the list holds six 1s and three 2s. It
// appends, so the list has to be empty beforehand.
void GameControl::FillShowList() {
    for (const Creator& c : m_creators)
        m_showList.insert(m_showList.end(), 3 * c.v, c.k);
}

// The same weights, but only for k up to 5. The colour plan draws from this list, so a creator
// with a higher k has no part in the opening board.
void GameControl::FillShowList2() {
    for (const Creator& c : m_creators)
        if (c.k <= 5) m_showList2.insert(m_showList2.end(), 3 * c.v, c.k);
}

// A negative code marks a cell that is not in play: the colour plan, the first pieces and the cell
// views all pass over it.
void GameControl::ReadBoardCodes(const MapData& data) {
    for (int x = 0; x < Row_InMap; ++x)
        for (int y = 0; y < Col_InMap; ++y)
            Board_Arr[x][y] = data.BoardCodeAt(x, y);
}

// Box and text are tested separately, and a goal beyond the end of either list is just not shown
// there. InitTargets counts it all the same.
void GameControl::ShowGoalBox(size_t i, const Target& t) {
    if (i < m_targetBox.size() && m_targetBox[i]) {
        m_targetBox[i]->SetActive(true);
        if (auto* img = m_targetBox[i]->GetComponent<engine::Image>())
            img->sprite = "target/" + std::to_string(t.type);
    }
    if (i < m_targeText.size() && m_targeText[i]) {
        if (auto* text = m_targeText[i]->GetComponent<engine::Text>())
            text->text = std::to_string(t.num);
    }
}

// Both count lists start at the goal's number and stay the same length as m_collectTargets, so one
// index serves all three.
void GameControl::InitTargets(const std::vector<Target>& targets) {
    m_targetNum = static_cast<int>(targets.size());
    m_collectTargets = targets;
    m_targetCounts.assign(targets.size(), 0);
    m_targetCounts2.assign(targets.size(), 0);
    for (size_t i = 0; i < targets.size(); ++i) {
        const Target& t = targets[i];
        m_targetCounts[i] = m_targetCounts2[i] = t.num;
        ShowGoalBox(i, t);
        InitWallGoal(*this, i, t);
        // Some goals also set a limit or switch something on. Types 18 and 31 share m_chickLeft,
        // and the values are assigned, not added, so the later of two such goals in the list
        // decides.
        switch (t.type) {
            case 5:
                m_magicBoxLimit = t.num;
                break;
            case 7:
                m_jumpGrassLimit = t.num;
                break;
            case 14:
                if (m_jamGround) {
                    m_jamGround->node().SetActive(true);
                    m_jamGround->InitGrassData(Row_InMap, Col_InMap);
                }
                break;
            case 18:
            case 31:
                m_chickLeft = t.num;
                break;
            case 35:
                m_carrotLimit = t.num;
                break;
            default:
                break;
        }
    }
    auto* grid = m_targetBg ? m_targetBg->GetComponent<engine::GridLayout>() : nullptr;
    // One goal gets a box of 70 and two get 63 each; any other number keeps the cell size the
    // scene has set. Layout runs after that, so the boxes are placed by the final size.
    if (m_targetNum == 2 && grid) grid->cellSize = {63, 63};
    if (m_targetNum == 1) {
        if (grid) grid->cellSize = {70, 70};
        if (!m_targeText.empty() && m_targeText[0])
            if (auto* text = m_targeText[0]->GetComponent<engine::Text>()) text->fontSize = 12;
    }
    if (grid) grid->Layout();
}

void GameControl::InitGround(const MapData& data) {
    // The mask needs only the size of the board, so it is fitted even when there is no map ground
    // to draw.
    if (m_elementRoot) FitBoardMask(*m_elementRoot, Row_InMap, Col_InMap);
    if (!m_mapGround) return;
    m_mapGround->setData(Row_InMap, Col_InMap, CornersOf(Row_InMap, Col_InMap, data.groundData));
}

// Unlike the grids of AllocateBoard these are exactly as large as the board, so they can only be
// made once the size is known, and an index has to be checked against it. InitObstacles calls this
// first so that the obstacle service finds them at full size.
void GameControl::AllocateTileGrids() {
    const size_t w = static_cast<size_t>(Row_InMap), h = static_cast<size_t>(Col_InMap);
    m_cupGrouds.assign(w, std::vector<int>(h, 0));
    m_iceGrouds.assign(w, std::vector<int>(h, 0));
    m_cupBroad.assign(w, std::vector<engine::NodeRef>(h));
    m_iceBroad.assign(w, std::vector<engine::NodeRef>(h));
    m_macaroonBgs.assign(w, std::vector<engine::Ref<MacaroonBg>>(h));
}

void GameControl::InitObstacles(const std::vector<ObjElement>& list) {
    AllocateTileGrids();
    Obstacles().InitObstacles(*this, list);
}

void GameControl::InitBigObstacles(const std::vector<ObjElement>& list) {
    Obstacles().InitBigObstacles(*this, list);
    // The jelly duck is a piece, not an obstacle; a cell the obstacles filled keeps theirs.
    int ducks = 0;
    for (const ObjElement& o : list) {
        if (o.kind != kBigKindJellyDuck) continue;
        // The number counts the ducks in the list, placed or not. If the first of three finds its
        // cell taken, the other two still get 1 and 2.
        const int number = ducks++;
        if (OnBoard(o.x, o.y) && !Element_Arr[o.x][o.y]) PlaceJellyDuck(*this, o.x, o.y, number);
    }
}

// Null when the root or the path is missing or the prefab cannot be made. Callers then skip the
// cell, so a missing view never stops the loading.
engine::Node* GameControl::NewView(const std::string& path, engine::Node* root, int x, int y) {
    if (!root || path.empty()) return nullptr;
    engine::Node* n = engine::Engine::Current().Resources().Instantiate(path, root);
    if (n) n->localPosition = GetPoint(x, y);
    return n;
}

// The same for prefabs of the element_prefabs bundle.
engine::Node* GameControl::NewBundleView(const std::string& name, engine::Node* root, int x,
                                         int y) {
    if (!root) return nullptr;
    engine::Node* n =
        engine::Engine::Current().Resources().InstantiateFromBundle("element_prefabs", name, root);
    if (n) n->localPosition = GetPoint(x, y);
    return n;
}

// Kind 0 is grass at the level given in the data, and kind 2 a floor tile that starts at level 2
// whatever the data says. Kind 1 gets no tile: it only marks its cell, and the grass ground is
// drawn once after the loop, when all marks are known.
void GameControl::InitFloors(const std::vector<ObjElement>& list) {
    bool grassGround = false;
    for (const ObjElement& o : list) {
        if (o.kind == 0 || o.kind == 2) {
            engine::Node* view = NewView(m_floor, m_floorRoot.Get(), o.x, o.y);
            Floor* floor = view ? view->GetOrAddComponent<Floor>() : nullptr;
            if (!floor) continue;
            if (o.kind == 0)
                floor->InitGrass(o.level);
            else
                floor->InitFloor(2);
            Floor_Arr[o.x][o.y] = floor;
        } else if (o.kind == 1) {
            GrassBg_Arr[o.x][o.y] = GrassSp_Arr[o.x][o.y] = true;
            grassGround = true;
        }
    }
    if (grassGround && m_grassGround) {
        m_grassGround->node().SetActive(true);
        m_grassGround->InitGrassData(Row_InMap, Col_InMap);
        m_grassGround->JihuoBorad(Row_InMap, Col_InMap, GrassBg_Arr);
    }
}

// The piece is still blank: the caller has to give it its type and enter it in Element_Arr.
Element* GameControl::NewPieceView(int x, int y) {
    engine::Node* view = NewView(m_element, m_elementRoot.Get(), x, y);
    return view ? view->GetOrAddComponent<Element>() : nullptr;
}

void GameControl::InitBoxes(const std::vector<ObjElement>& list) {
    for (const ObjElement& o : list) {
        if (o.kind == ElementKind::nomal) {
            // Type 7 at level 2 asks for an empty cell. The 0 is needed, because
            // PlaceInitialPieces would otherwise put a piece into any open cell that has none.
            if (o.type == 7 && o.level == 2) {
                Fill_Arr[o.x][o.y] = 0;
                continue;
            }
            const bool plain = o.type < 6, special = o.type == 6,
                       coin = o.type == 7 && o.level == 1;
            // Any other type is passed over here, and the cell is treated later like one the list
            // does not name.
            if (!plain && !special && !coin) continue;
            Element* piece = NewPieceView(o.x, o.y);
            if (!piece) continue;
            // A special's level in the data is one less than its ClearType value: level 0 becomes
            // value 1.
            if (plain)
                piece->InitType(o.x, o.y, o.type);
            else if (special)
                piece->InitSpecial(o.x, o.y, static_cast<ClearType>(o.level + 1));
            else
                piece->InitCoin(o.x, o.y);
            Element_Arr[o.x][o.y] = piece;
            continue;
        }
        Element* piece = CreateKindAt(o.x, o.y, o);
        if (!piece) continue;
        if (o.kind == ElementKind::bird) {
            ++m_chickMax;
            ++m_chickOnBoard;
        }
    }
}

void GameControl::InitSetupLayer(const std::vector<ObjElement>& list) {
    for (const ObjElement& o : list) {
        Setup_Arr[o.x][o.y] = o.kind;
        if (o.specified.empty()) continue;
        // Text that yields no number counts as 0, and 0 is stored as -1, the same as no text at
        // all. So 12 is kept as 12, while 0 becomes -1.
        const int n = SpecifiedInt(o.specified).value_or(0);
        SetupSpec_Arr[o.x][o.y] = n == 0 ? -1 : n;
    }
}

// Only entries of type 2 count here; others leave NutEnd_Arr as it is.
void GameControl::InitTpLayer(const std::vector<ObjElement>& list) {
    for (const ObjElement& o : list)
        if (o.type == 2) NutEnd_Arr[o.x][o.y] = 1;
}

void GameControl::InitCages(const std::vector<ObjElement>& list) {
    for (const ObjElement& o : list) {
        core::GameLog::Log("cage kind " + std::to_string(o.kind));
        if (o.kind == 0) {
            engine::Node* view = NewBundleView("Cage", m_obstcaleRoot.Get(), o.x, o.y);
            Cage* cage = view ? view->GetOrAddComponent<Cage>() : nullptr;
            if (!cage) continue;
            cage->Init(o.level);
            Cage_Arr[o.x][o.y] = cage;
        } else if (o.kind == 1) {
            core::GameLog::Log("jiantou");
            // The direction belongs to a track the obstacle step must already have laid. Where
            // there is none, or the cell lies beyond this board-sized grid, the entry has no
            // effect.
            if (o.x < static_cast<int>(m_macaroonBgs.size()) &&
                o.y < static_cast<int>(m_macaroonBgs[o.x].size()))
                if (MacaroonBg* track = m_macaroonBgs[o.x][o.y].Get()) track->SetDirection(o.level);
        }
    }
}

// Kind 0 is a rubber cell, kind 1 a cell under a curtain window and kind 2 a roofed cell. The loop
// marks the cells and builds the windows; what depends on the whole list, such as roof edges and
// windows without text, waits until it is done.
void GameControl::InitRubberLayer(const std::vector<ObjElement>& list) {
    m_windowSortList.clear();
    m_windowList.clear();
    bool roofs = false, rubber = false;
    for (const ObjElement& o : list) {
        if (o.kind == 0) {
            Rubber_Arr[o.x][o.y] = true;
            rubber = true;
        } else if (o.kind == 1) {
            Window_Arr[o.x][o.y] = o.level;
            // Cells of one window share its key, and the first one whose text can be read builds
            // it. With three cells of key 3 and the text on the second, the first is only marked,
            // the second makes the window, and the third finds the key taken.
            if (o.specified.empty() || m_windowSortList.count(o.level)) continue;
            std::string fault;
            // The text is checked before any view is made, so a refused one leaves nothing behind,
            // and a later cell with the same key can still supply a good one.
            if (!ParseWindowConfig(o.specified, fault)) {
                core::GameLog::Error("window " + std::to_string(o.level) + " at (" +
                                     std::to_string(o.x) + ", " + std::to_string(o.y) +
                                     "): text \"" + o.specified + "\" refused: " + fault);
                continue;
            }
            engine::Node* view = NewBundleView("CurtainRoot", m_obstcaleRoot.Get(), o.x, o.y);
            if (!view) continue;
            view->localPosition = GetPoint(o.x, o.y) + engine::Vec3{-40, 40, 0};
            CurtainWindow* window = view->GetOrAddComponent<CurtainWindow>();
            window->Init(o.specified);
            m_windowSortList[o.level] = window;
            // Added to the limit that InitTargets assigned from the goals: a goal of 20 and a
            // window asking for 5 make 25. With the two steps swapped, the assignment would wipe
            // out the window's share.
            if (window->m_targetType == 4) m_magicBoxLimit += window->m_num;
        } else if (o.kind == 2) {
            Roof_Arr[o.x][o.y] = true;
            roofs = true;
        }
    }
    if (roofs) InitRoofs();
    OpenCellsWithoutWindow();
    // m_windowList takes over only keys 1 to 9, in rising order; a window with another key is
    // found in m_windowSortList alone.
    for (int key = 1; key <= 9; ++key) {
        auto it = m_windowSortList.find(key);
        if (it != m_windowSortList.end()) m_windowList[key] = it->second;
    }
    if (rubber && m_jamGround) {
        m_jamGround->node().SetActive(true);
        m_jamGround->InitGrassData(Row_InMap, Col_InMap);
        m_jamGround->JihuoBorad(Row_InMap, Col_InMap, Rubber_Arr);
    }
}

void GameControl::OpenCellsWithoutWindow() {
    // Collects each key once, so a window with many cells gives a single warning.
    std::map<int, bool> opened;
    for (int x = 0; x < Row_InMap; ++x) {
        for (int y = 0; y < Col_InMap; ++y) {
            const int key = Window_Arr[x][y];
            if (key <= 0 || m_windowSortList.count(key)) continue;
            Window_Arr[x][y] = 0;
            opened[key] = true;
        }
    }
    // Nothing could ever open them: they play from the start.
    for (const auto& [key, _] : opened)
        core::GameLog::Warning("window " + std::to_string(key) +
                               " has no window text; its cells are open");
}

// Each roof tile is told which of its four neighbours are roofed too, in the order y + 1, y - 1, x
// + 1, x - 1. For roofs at (2, 3) and (3, 3) only, the first gets true just for x + 1 and the
// second just for x - 1. OnBoard is asked first so that a cell at the edge does not index outside
// the grid.
void GameControl::InitRoofs() {
    auto roofed = [this](int x, int y) { return OnBoard(x, y) && Roof_Arr[x][y]; };
    for (int y = 0; y < Col_InMap; ++y) {
        for (int x = 0; x < Row_InMap; ++x) {
            if (!Roof_Arr[x][y]) continue;
            engine::Node* view = NewBundleView("RoofItem", m_obstcaleRoot.Get(), x, y);
            if (!view) continue;
            m_roofObjs[x][y] = view;
            view->GetOrAddComponent<RoofItem>()->Init(roofed(x, y + 1), roofed(x, y - 1),
                                                      roofed(x + 1, y), roofed(x - 1, y));
        }
    }
}

// Prepares ElementType_Arr for the colour planner: -1 for closed cells, obstacles and pieces of
// other kinds, and the piece's own type where a box of the normal kind already stands. The
// remaining cells are left untouched for the planner to colour. Pieces already placed have to be
// entered, or the plan could not take them into account.
void GameControl::PlanInitialColors() {
    for (int y = 0; y < Col_InMap; ++y) {
        for (int x = 0; x < Row_InMap; ++x) {
            if (Board_Arr[x][y] < 0 || Obstacle_Arr[x][y]) {
                ElementType_Arr[x][y] = -1;
            } else if (Element* piece = Element_Arr[x][y].Get()) {
                ElementType_Arr[x][y] = piece->m_kind == ElementKind::nomal ? piece->m_type : -1;
            }
        }
    }
    PlanColours(ElementType_Arr, Row_InMap, Col_InMap, m_showList2,
                engine::Engine::Current().random);
}

void GameControl::PlaceInitialPieces(const MapData& data) {
    // Board_Arr goes back to the codes of the data, so it is these that decide which cells get a
    // piece, whatever the layers may have written there since the first reading.
    ReadBoardCodes(data);
    for (int x = 0; x < Row_InMap; ++x) {
        for (int y = 0; y < Col_InMap; ++y) {
            if (Board_Arr[x][y] < 0 || Obstacle_Arr[x][y] || Element_Arr[x][y]) continue;
            // The cell was asked to start empty by InitBoxes.
            if (Fill_Arr[x][y] == 0) continue;
            // A cell for which the plan holds no colour gets a Fly_Clear special, so it does not
            // stay empty.
            if (ElementType_Arr[x][y] >= 1)
                CreateElementAt(x, y, ElementType_Arr[x][y]);
            else
                CreateSpecialAt(x, y, Fly_Clear);
        }
    }
}

// The entry in Element_Arr is simply overwritten, so the cell has to be free. When no view can be
// made the grid stays as it was and the result is null.
Element* GameControl::CreateElementAt(int x, int y, int colour) {
    Element* piece = NewPieceView(x, y);
    if (!piece) return nullptr;
    piece->InitType(x, y, colour);
    Element_Arr[x][y] = piece;
    return piece;
}

// Keeps the same rules as CreateElementAt; type is a ClearType value as it stands, without the
// shift InitBoxes applies to levels from the data.
Element* GameControl::CreateSpecialAt(int x, int y, ClearType type) {
    Element* piece = NewPieceView(x, y);
    if (!piece) return nullptr;
    piece->InitSpecial(x, y, type);
    Element_Arr[x][y] = piece;
    return piece;
}

Element* GameControl::CreateKindAt(int x, int y, const ObjElement& o) {
    return CreateKindPiece(*this, x, y, o);
}

// Makes one view for each cell in play, including those under obstacles. The view's row holds x
// and its col holds y, in line with the grids.
void GameControl::BuildBoardCells() {
    for (int x = 0; x < Row_InMap; ++x) {
        for (int y = 0; y < Col_InMap; ++y) {
            if (Board_Arr[x][y] < 0) continue;
            engine::Node* view = NewView(m_geziObj, m_boardLayer.Get(), x, y);
            if (!view) continue;
            Board* cell = view->GetOrAddComponent<Board>();
            cell->row = x;
            cell->col = y;
        }
    }
    // The views stay hidden with their layer until it is switched on.
    if (m_boardLayer) m_boardLayer->SetActive(false);
}

void GameControl::DoObstacle() {
    Obstacles().DoObstacle(*this);
}
// Hits both sorts of target in a cell: first obstacles, through the service, then a piece of a
// special kind. The second step does not depend on the services, so kind pieces react even when
// none are installed.
void GameControl::HitObstacleAt(int x, int y, int colour) {
    Obstacles().HitObstacleAt(*this, x, y, colour);
    HitKindPiece(*this, x, y, colour);
}
// The same pair of steps for everything next to the current matches; the overload below does it
// for the neighbours of one cell.
void GameControl::MatchObstacle() {
    Obstacles().MatchObstacle(*this);
    HitKindsNextToMatches(*this);
}
void GameControl::MatchObstacle(int x, int y, int colour) {
    Obstacles().MatchObstacle(*this, x, y, colour);
    HitKindNeighbours(*this, x, y, colour);
}
void GameControl::HitCage(int x, int y) {
    Obstacles().HitCage(*this, x, y);
}
void GameControl::HitRubberCover(int x, int y) {
    Obstacles().HitRubberCover(*this, x, y);
}
void GameControl::HitRoof(int x, int y) {
    Obstacles().HitRoof(*this, x, y);
}
void GameControl::RefreshJamGround() {
    Obstacles().RefreshJamGround(*this);
}
void GameControl::ClearObstacle(int x, int y) {
    Obstacles().ClearObstacle(*this, x, y);
}
void GameControl::ClearBigObstacle(int x, int y) {
    Obstacles().ClearBigObstacle(*this, x, y);
}
void GameControl::ResetLatern() {
    level::ResetLatern(*this);
}
void GameControl::MonsterJump() {
    level::MonsterJump(*this);
}
bool GameControl::DoDuck() {
    return Specials().DoDuck(*this);
}
void GameControl::FireNextHarvestSpecial() {
    level::FireNextHarvestSpecial(*this);
}
void GameControl::CandyVanAction(int x, int y) {
    Obstacles().CandyVanAction(*this, x, y);
}
void GameControl::JamBgAction(int x, int y) {
    Obstacles().JamBgAction(*this, x, y);
}
// Counts what lies on the board instead of subtracting hits, so the goals agree with the floors
// however they were changed. Both count lists and the text on screen are set together.
void GameControl::RecountFloorTargets() {
    // Each floor goal counts the floors of its own sort: grass for 7, pink grass for 27.
    std::map<int, int> floors;
    for (int x = 0; x < Row_InMap; ++x)
        for (int y = 0; y < Col_InMap; ++y)
            if (const Floor* f = Floor_Arr[x][y].Get()) ++floors[f->m_type];
    for (size_t i = 0; i < m_collectTargets.size() && i < m_targetCounts.size(); ++i) {
        const int type = m_collectTargets[i].type;
        if (type != 7 && type != 27) continue;
        // Goal 7 reads floor sort 1 and goal 27 sort 2; sort 3, the floor tile, is counted but
        // serves neither. Asking the map for a sort that was not found gives 0, so a goal whose
        // last floor is gone shows 0.
        const int left = floors[type == 7 ? 1 : 2];
        m_targetCounts[i] = left;
        if (i < m_targetCounts2.size()) m_targetCounts2[i] = left;
        if (i < m_targeText.size() && m_targeText[i])
            if (auto* text = m_targeText[i]->GetComponent<engine::Text>())
                text->text = std::to_string(left);
    }
}

}  // namespace level
