/*
 * Shows an EditorState as a clickable board and turns the editor's buttons into calls on the model
 * and file functions. A click travels from a Chess cell through the static editer pointer to
 * EditerScene::OnClick and on to the model, which changes the state and raises its revision.
 * Update notices the new revision and RebuildGrid redraws everything from the state, so no picture
 * is edited in place. Opening and saving go through a yes/no dialog whose stored callback does the
 * work after the level number has been checked.
 */
#include "tools/EditerScene.h"

#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/MapGround.h"
#include "tools/EditorFiles.h"

namespace tools {

// Set in Awake and cleared in OnDestroy, in the destructor and before a test play. Code that
// reaches the editor through it must allow for null.
EditerScene* EditerScene::editer = nullptr;
std::filesystem::path EditerScene::ProjectDir;

namespace {

constexpr float kCell = 80;

engine::Node* Layer(engine::Node* parent, const char* name) {
    engine::Node* n = parent->CreateChild(name);
    n->size = {0, 0};
    return n;
}

void DestroyChildren(const engine::NodeRef& n) {
    if (!n) return;
    for (size_t i = 0; i < n->ChildCount(); ++i)
        n->Child(i)->Destroy();
}

// Where a layer's picture sits from the cell's centre, and its scale.
struct Look {
    engine::Vec3 offset;
    engine::Vec2 scale{1, 1};
    float alpha = 1;
};
// Big obstacles are drawn as if their cell were the top-left one of a block, so their pictures
// shift right and down. {40, -40} is half a cell each way and centres a 2.1-cell picture on a 2 by
// 2 block, while {80, -80} is a whole cell and centres a 3.1-cell one on a 3 by 3 block. Kinds are
// counted from 0 here.
Look LookOf(int layer, const core::EditorObj& o) {
    switch (layer) {
        case FLOOR:
            return {{}, {1.2f, 1.2f}};
        case RUBBER:
            return {{}, {1.12f, 1.12f}, 0.5f};
        case GRASS:
            return {{}, {1.12f, 1.12f}};
        case SETUP:
            return {{0, 25, 0}, {0.9f, 0.9f}};
        case TP:
            return {{0, o.type == 1 ? 20.f : -20.f, 0}, {0.5f, 0.5f}};
        case BIGOBSTACLE:
            if (o.kind == 6 || o.kind == 12) return {{80, -80, 0}, {3.1f, 3.1f}};
            if (o.kind == 11) return {{80, -40, 0}, {3.f, 2.8f}};
            return {{40, -40, 0}, {2.1f, 2.1f}};
        default:
            return {};
    }
}

}  // namespace

// Cells hold only their coordinates, so the click goes to whichever editor is running and is
// dropped when there is none.
void Chess::OnPointerClick(engine::PointerEvent&) {
    if (EditerScene::editer) EditerScene::editer->OnClick(x, y);
}

void EditerScene::Register(engine::ComponentRegistry& components, engine::SceneManager& scenes) {
    components.Register<EditerScene>("EditerScene");
    components.Register<Chess>("Chess");
    scenes.Register(kSceneName, [](engine::Scene& scene) {
        auto& e = engine::Engine::Current();
        engine::Node* canvas = scene.CreateNode("Canvas");
        canvas->size = e.screen.CanvasSize();
        auto* bg = canvas->CreateChild("bg");
        bg->stretch = true;
        auto* bgImage = bg->AddComponent<engine::Image>();
        bgImage->sprite = "bgs/bg1";
        bgImage->raycastTarget = false;
        canvas->AddComponent<EditerScene>();
    });
}

void EditerScene::Awake() {
    editer = this;
    SetWantsUpdate(true);
    // The board sits in the upper part of the screen; the controls take the lower part.
    engine::Node* board = node().CreateChild("Board");
    board->size = {kCell * 9, kCell * 11};
    board->localPosition = {0, 230, 0};
    // The 720 by 880 unit board shows at about 518 by 634 after this scale.
    board->localScale = {0.72f, 0.72f, 1};
    engine::Node* ground = board->CreateChild("mapGround");
    auto* outline = ground->AddComponent<level::MapGround>();
    outline->m_ground = "UI/scene/GameScene/Ground";
    auto* grid = ground->AddComponent<engine::GridLayout>();
    grid->cellSize = {kCell, kCell};
    mapGround = ground;
    boardLayer = Layer(board, "boardLayer");
    floorLayer = Layer(board, "floorLayer");
    boxLayer = Layer(board, "boxLayer");
    obstacleLayer = Layer(board, "obstacleLayer");
    cageLayer = Layer(board, "cageLayer");
    paoLayer = Layer(board, "paoLayer");
    grassLayer = Layer(board, "grassLayer");
    tpLayer = Layer(board, "tpLayer");
    gameRoot = Layer(board, "gameRoot");  // the clickable cells, over the pictures
}

void EditerScene::Start() {
    LoadConfigs();
    // A designer starts on a full board of the largest size rather than an empty canvas that
    // takes no click until "New board" is pressed.
    JihuoGround();
    SeletBorad(state, 0);
    inputLevel = std::to_string(core::GameGlobals::CurrentLevel);
}

void EditerScene::OnDestroy() {
    // An editor created later may already have taken the pointer, so this one clears it only while
    // it is its own.
    if (editer == this) editer = nullptr;
}

EditerScene::~EditerScene() {
    if (editer == this) editer = nullptr;
}

// Comparing revisions instead of redrawing per change means several edits between two frames cost
// one rebuild. A model function that changes what is drawn must raise revision, or its change
// stays invisible.
void EditerScene::Update(float) {
    if (state.revision != shownRevision_) RebuildGrid();
}

// Cell (0, 0) is at the bottom left and the board is centred on its root. On a board 9 wide and 11
// high, cell (0, 10) lies at x = (0 - 4.5) * 80 + 40 = -320 and y = (10 - 5.5) * 80 + 40 = 400.
engine::Vec3 EditerScene::GetPoint(int x, int y) const {
    const float w = static_cast<float>(state.boardWidth), h = static_cast<float>(state.boardHeight);
    return {(static_cast<float>(x) - w / 2) * kCell + kCell / 2,
            (static_cast<float>(y) - h / 2) * kCell + kCell / 2, 0};
}

void EditerScene::LoadConfigs() {
    auto& res = engine::Engine::Current().Resources();
    auto obj = res.LoadText(kObjCataloguePath);
    auto targets = res.LoadText(kTargetCataloguePath);
    std::string fault;
    std::optional<Catalogue> c;
    if (!obj || !targets)
        fault = std::string("the catalogue files ") + kObjCataloguePath + ".json and " +
                kTargetCataloguePath + ".json are missing";
    else
        c = ParseCatalogue(*obj, *targets, fault);
    // On a refusal the catalogue already in memory stays, because the parsed one is moved in only
    // after this check.
    if (!c) {
        core::GameLog::Error("Editor catalogue refused: " + fault);
        ShowMessage("Catalogue refused: " + fault);
        return;
    }
    catalogue = std::move(*c);
}

void EditerScene::JihuoGround() {
    // The tools:: prefix is needed: inside the class the bare name finds this member, not the
    // model's free function.
    tools::JihuoGround(state);
}

void EditerScene::OnClick(int x, int y) {
    tools::OnClick(state, x, y);
}

void EditerScene::ShowMessage(const std::string& text, std::function<void()> yes) {
    dialog.open = true;
    dialog.text = text;
    dialog.yes = std::move(yes);
}

void EditerScene::DialogYes() {
    // The callback is taken out and the dialog reset before it runs, because the callback may open
    // a dialog of its own. OnSaveData does so to report success, and a reset afterwards would wipe
    // that message.
    auto yes = std::move(dialog.yes);
    dialog = {};
    if (yes) yes();
}

void EditerScene::DialogNo() {
    dialog = {};
}

std::optional<int> EditerScene::CheckedLevel() {
    std::string fault;
    auto level = ParseLevelNumber(inputLevel, core::GameGlobals::LevelLimit, fault);
    if (!level) {
        core::GameLog::Warning("Editor: level \"" + inputLevel + "\" refused: " + fault);
        ShowMessage(fault);
    }
    return level;
}

void EditerScene::OnSaveEvent() {
    if (inputLevel.empty()) return ShowMessage("请输入关卡");
    if (!CheckedLevel()) return;
    // OnSaveData reads inputLevel again when Yes is pressed, so the number that counts is the one
    // in the text at that moment, and it is checked a second time.
    ShowMessage("保存关卡 " + inputLevel, [this] { OnSaveData(); });
}

void EditerScene::OnOpenEvent() {
    if (inputLevel.empty()) return ShowMessage("请输入关卡");
    if (!CheckedLevel()) return;
    ShowMessage("读取关卡 " + inputLevel, [this] { OnOpenData(); });
}

void EditerScene::OnNextOpen() {
    if (inputLevel.empty()) return ShowMessage("请输入关卡");
    auto level = CheckedLevel();
    if (!level) return;
    inputLevel = std::to_string(*level + 1);
    // A valid number plus one can still pass the limit, so the stepped number is checked again.
    if (!CheckedLevel()) return;
    ShowMessage("读取关卡 " + inputLevel, [this] { OnOpenData(); });
}

void EditerScene::OnPreOpen() {
    if (inputLevel.empty()) return ShowMessage("请输入关卡");
    auto level = CheckedLevel();
    if (!level) return;
    inputLevel = std::to_string(*level - 1);
    // Stepping down from level 1 gives 0, which this check refuses.
    if (!CheckedLevel()) return;
    ShowMessage("读取关卡 " + inputLevel, [this] { OnOpenData(); });
}

void EditerScene::OnSaveData() {
    auto level = CheckedLevel();
    if (!level) return;
    std::string fault;
    if (!SaveLevel(state, ProjectDir, *level, fault)) {
        core::GameLog::Warning("Editor: level " + std::to_string(*level) + " not saved: " + fault);
        return ShowMessage(fault);
    }
    core::GameLog::Log("Editor: saved " + LevelFilePath(ProjectDir, *level).string());
    ShowMessage("关卡已保存 " + std::to_string(*level));
}

void EditerScene::OnOpenData() {
    auto level = CheckedLevel();
    if (!level) return;
    core::GameGlobals::CurrentLevel = *level;
    core::GameLog::Log("level: " + std::to_string(*level));
    std::string fault;
    if (!OpenLevel(state, catalogue, ProjectDir, *level, fault)) {
        core::GameLog::Warning("Editor: " + fault);
        return ShowMessage(fault);
    }
}

void EditerScene::ShowElementNum() {
    showTargetText = tools::ShowElementNum(state, catalogue);
}

// Starts the game scene on the typed level number. Nothing here saves the board, so edits not yet
// saved are not handed to the play. The global and the wallet's level are both set, to the same
// number.
void EditerScene::OnTestLevel() {
    if (inputLevel.empty()) return ShowMessage("请输入关卡");
    std::string fault;
    auto level = TestPlayLevel(inputLevel, core::GameGlobals::LevelLimit, fault);
    if (!level) return ShowMessage(fault);
    auto& save = core::SaveManager::Instance();
    save.GetSingleData().winStreakOpen = true;
    save.GetSingleData().winCount = std::clamp(state.dropStreak, 0, 3);
    core::GameGlobals::CurrentLevel = *level;
    save.GetWalletData().curLevel = *level;
    editer = nullptr;  // the editor goes with its scene
    engine::Engine::Current().scenes.Load("GameScene");
}

void EditerScene::RebuildGrid() {
    shownRevision_ = state.revision;
    for (const auto* layer : {&gameRoot, &boardLayer, &boxLayer, &obstacleLayer, &floorLayer,
                              &tpLayer, &grassLayer, &paoLayer, &cageLayer})
        DestroyChildren(*layer);
    // The old nodes are cleared before this test, so an inactive board leaves empty layers instead
    // of stale pictures.
    if (!state.boardActive) return;
    if (auto* outline = mapGround ? mapGround->GetComponent<level::MapGround>() : nullptr)
        outline->setData(state.boardWidth, state.boardHeight, state.cornerGrid);
    for (int y = 0; y < state.boardHeight; ++y)
        for (int x = 0; x < state.boardWidth; ++x) {
            engine::Node* cell =
                gameRoot->CreateChild("gezi_" + std::to_string(x) + "_" + std::to_string(y));
            cell->size = {kCell, kCell};
            cell->localPosition = GetPoint(x, y);
            auto* image = cell->AddComponent<engine::Image>();
            image->sprite = "ground/tile_8";
            image->raycastTarget = true;
            auto* chess = cell->AddComponent<Chess>();
            chess->x = x;
            chess->y = y;
            if (int code = state.CodeAt(x, y); code < 0) {
                engine::Node* pic = boardLayer->CreateChild("board");
                pic->size = {kCell, kCell};
                pic->localPosition = GetPoint(x, y);
                auto* p = pic->AddComponent<engine::Image>();
                // Negative codes index the sprite list by their size: code -2 shows
                // kBoardSprites[2]. Code 0 gets no picture.
                p->sprite = "element/" + kBoardSprites[static_cast<size_t>(-code)];
                p->raycastTarget = false;
            }
        }
    struct Shown {
        int layer;
        engine::NodeRef* parent;
    };
    // Several layers share a parent node, so the row order here is the order in which their
    // pictures are created: within paoLayer, PaoPao comes first and SETUP last. Each layer listed
    // must have a grid in LayerGrid, since the result is dereferenced without a test.
    const Shown shown[] = {{FLOOR, &floorLayer},       {BOX, &boxLayer},
                           {OBSTACLE, &obstacleLayer}, {BIGOBSTACLE, &obstacleLayer},
                           {CAGE, &cageLayer},         {PaoPao, &paoLayer},
                           {RUBBER, &paoLayer},        {ICE, &paoLayer},
                           {SETUP, &paoLayer},         {GRASS, &grassLayer},
                           {TP, &tpLayer}};
    for (const Shown& s : shown) {
        const ObjGrid& grid = *LayerGrid(state, s.layer);
        for (int x = 0; x < state.boardWidth; ++x)
            for (int y = 0; y < state.boardHeight; ++y) {
                const auto& o = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
                // An object whose catalogue entry gave no picture has an empty sprite; it stays in
                // the state but is not drawn.
                if (!o || o->sprite.empty()) continue;
                const Look look = LookOf(s.layer, *o);
                engine::Node* pic = (*s.parent)->CreateChild("obj");
                pic->size = {kCell, kCell};
                const engine::Vec3 at = GetPoint(x, y);
                pic->localPosition = {at.x + look.offset.x, at.y + look.offset.y, 0};
                pic->localScale = {look.scale.x, look.scale.y, 1};
                auto* p = pic->AddComponent<engine::Image>();
                p->sprite = "element/" + o->sprite;
                p->raycastTarget = false;
                p->SetAlpha(look.alpha);
                if (!o->label.empty()) {
                    engine::Node* t = pic->CreateChild("Text");
                    t->stretch = true;
                    auto* text = t->AddComponent<engine::Text>();
                    text->text = o->label;
                    text->fontSize = 24;
                }
            }
    }
}

}  // namespace tools
