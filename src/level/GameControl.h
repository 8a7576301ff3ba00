#pragma once
// The level controller: one component on "GameScene" that holds the whole state of the level
// being played and runs it from loading to the result screens. Every grid is an array of
// columns [x][y] allocated 9 x 11 (BoardGrid.h); Row_InMap and Col_InMap are the level's W and
// H. There is no per-frame work: the start step, pointer events, tween completions, timed
// routines, the one-second tick and named events drive everything.
//
// Its life: when created it becomes GameControl::Instance() and fits the screen; when it
// starts it builds the current level's board; when destroyed it stops being the instance,
// and its timers and tweens die with it.

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GuideConfig.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "level/BoardGrid.h"
#include "level/Element.h"
#include "level/MapData.h"

namespace engine {
class Text;
}

namespace level {

class Cage;
class CurtainWindow;
class Floor;
class GuideCtrl;
class MacaroonBg;
class MapGround;
class MissileObs;
class Obstacle;
class ObstacleServices;
class SpecialServices;

class GameControl : public engine::Component {
public:
    // Hit states, board codes and the marks of the special builder.
    static constexpr int _Disabled_ = 0;
    static constexpr int _Available_ = 1;
    static constexpr int _Build_Special_ = 2;
    static constexpr int _Prepare_To_Clear_ = 3;
    static constexpr int __Create_Fly_Clear = 4;
    static constexpr int __Create_Row_Clear_ = 5;
    static constexpr int __Create_Col_Clear_ = 6;
    static constexpr int __Create_Area_Clear_ = 7;
    static constexpr int __Create_Color_Row_Clear_ = 8;
    static constexpr int __Create_Color_Col_Clear_ = 9;
    static constexpr int __Create_Qiu_Clear_ = 10;
    static constexpr int __Can_Fill_ = -1;
    static constexpr int __Can_Create_ = -2;
    static constexpr int __Not_Fill_Create_ = -3;
    // The big-obstacle kind of the level file that stands for a jelly duck piece.
    static constexpr int kBigKindJellyDuck = 10;

    GameControl();
    ~GameControl() override;

    // The running controller; null once it is destroyed (or asked to be).
    static GameControl* Instance();

    // The obstacle family's part of the controller; null puts back the do-nothing one.
    static void SetObstacleServices(std::shared_ptr<ObstacleServices> services);
    ObstacleServices& Obstacles() const;

    // The special-pieces library's part of the controller; null puts back the do-nothing one.
    static void SetSpecialServices(std::shared_ptr<SpecialServices> services);
    SpecialServices& Specials() const;

    // What happens when the current level's file is refused: by default the way back to the
    // map; the app's handler also has the map tell the player with a toast.
    using RefusedHandler = std::function<void(int level, const std::string& fault)>;
    static void SetLevelRefusedHandler(RefusedHandler handler);

    // Board size: W (x extent) and H (y extent).
    int Row_InMap = 9;
    int Col_InMap = 9;

    // Board grids [x][y].
    Grid<int> Board_Arr{};
    Grid<engine::Ref<Element>> Element_Arr{};
    Grid<engine::Ref<Obstacle>> Obstacle_Arr{};
    Grid<engine::Ref<Floor>> Floor_Arr{};
    Grid<engine::Ref<Cage>> Cage_Arr{};
    Grid<int> Fill_Arr{};
    Grid<int> HitState_Arr{};
    Grid<bool> Rubber_Arr{};
    Grid<bool> Roof_Arr{};
    Grid<engine::NodeRef> m_roofObjs{};
    Grid<int> Window_Arr{};
    Grid<int> Setup_Arr{};
    Grid<int> SetupSpec_Arr{};
    Grid<int> NutEnd_Arr{};
    Grid<int> ElementType_Arr{};
    Grid<int> Guide_Arr{};
    Grid<int> FlyTarge_Arr{};
    Grid<int> Jump_Arr{};
    Grid<bool> GrassBg_Arr{};
    Grid<bool> GrassSp_Arr{};

    // Tile grids sized W x H, [x][y].
    std::vector<std::vector<int>> m_cupGrouds;
    std::vector<std::vector<engine::NodeRef>> m_cupBroad;
    std::vector<std::vector<int>> m_iceGrouds;
    std::vector<std::vector<engine::NodeRef>> m_iceBroad;
    std::vector<std::vector<engine::Ref<MacaroonBg>>> m_macaroonBgs;

    // Goals and moves.
    std::vector<Target> m_collectTargets;
    int m_targetNum = 0;
    std::vector<int> m_targetCounts;   // lowered when a unit is taken; the win test reads it
    std::vector<int> m_targetCounts2;  // lowered when its flying icon lands; the bar shows it
    int m_moveNum = 0;
    std::vector<Creator> m_creators;
    std::vector<int> m_showList;   // each creator's k, 3 x v times
    std::vector<int> m_showList2;  // the same for colours only
    std::vector<int> m_fillColors;
    int m_levelCoins = 0;
    int m_coinsInSave = 0;  // the part of m_levelCoins already added to the wallet
    int m_bookMultiplier = 1;
    int m_bookPoints = 0;
    int m_bookPiecesThisPass = 0, m_bookPieceX = 0, m_bookPieceY = 0;

    // Flags and counters of the move cycle. m_touchEnble follows the touch holds below.
    bool m_touchEnble = false;
    bool m_boardBusy = false;
    bool m_game_swaping = false;
    // Long effects under way that hold the clear pass's close; several may overlap, so each
    // takes and gives back its own hold.
    int m_holdSettle = 0;
    void HoldSettle() { ++m_holdSettle; }
    void ReleaseSettle() {
        if (m_holdSettle > 0) --m_holdSettle;
    }
    int m_flyingCount = 0;
    int m_pendingFills = 0;
    int m_dropPasses = 0;
    std::array<int, 20> m_columnSpawnCounts{};
    int m_comboCount = 0;
    int ShowTipTime = 0;
    int bringCount = 0;
    bool m_isWin = false;
    bool m_levelWon = false;
    bool m_outOfMovesShown = false;
    bool m_skipped = false;
    int m_reviveCount = 0;
    int m_videoReviveCount = 0;
    int m_shuffleCount = 0;  // shuffles since the board last had a move
    engine::NodeRef m_logoObj;

    // Obstacles that release pieces.
    int m_chickMax = 0, m_chickOnBoard = 0, m_chickLeft = 0;
    int m_magicBoxLimit = 0, m_magicBoxSpawned = 0;
    int m_carrotLimit = 0, m_carrotSpawned = 0;
    int m_jumpGrassLimit = 0, m_jumpGrassSpawned = 0;

    // Obstacle views by key and in loading order.
    std::map<int, engine::Ref<CurtainWindow>> m_windowList;      // keys 1 to 9
    std::map<int, engine::Ref<CurtainWindow>> m_windowSortList;  // every window
    std::vector<engine::Ref<MissileObs>> m_missileList;
    std::map<int, std::vector<engine::Vec2>> m_macaroonTracks;

    // Wall mode.
    bool m_isWallMode = false;
    int m_wallStage = 1, m_wallTarget = 0, m_wallLeft = 0;
    engine::NodeRef m_wallRoot, m_wallTop;
    engine::Ref<engine::Text> m_wallText;

    // In-level tools (InLevelTools.h), in tool order: hammer, glove, cannon, dice. The buttons
    // come from the template; InitTool fills the rest from each button's children.
    std::array<engine::NodeRef, 4> m_toolBtns;
    std::array<engine::NodeRef, 4> m_toolIcons, m_toolNumBgs, m_toolNumTexts;
    std::array<engine::Vec3, 4> m_toolHomes{};  // each button's place under m_toolBg
    std::array<int, 4> m_toolCounts{};
    std::array<bool, 4> m_toolFree{};  // the tutorial offers the tool's next use free
    int m_selectedTool = -1;
    bool ToolSwitch = false;

    // Tutorial (Tutorial.h).
    bool GuideSwitch = false;
    engine::Ref<GuideCtrl> m_guideCtrl;  // created on first use
    std::string m_guideMaskTemplate = "guide/GuideMaskPanel";
    int m_guideLevel = 3;
    int m_guideStep = 0;                             // the next step to show
    std::optional<core::GuideConfig> m_guideConfig;  // loaded once
    int m_noGuideLevel = -1;  // the level last found to have no guide: not looked for again

    // Auto-play in debug mode: candidate swaps (x1, y1, x2, y2) with their scores, in the
    // order they were evaluated (the first of equal scores is played).
    std::vector<std::pair<std::array<int, 4>, int>> m_autoMoves;
    Grid<int> AutoMark_Arr{};
    bool m_autoCountsMoves = false;

    // Scene references, set in the template.
    engine::NodeRef m_actionRoot, m_targetRoot, m_elementRoot, m_floorRoot, m_obstcaleRoot,
        m_boardLayer, m_smokeRoot;
    // Templates by resource path: a piece, a small obstacle, a floor tile, a cell tap target.
    std::string m_element, m_obstcle, m_floor, m_geziObj;
    engine::Ref<MapGround> m_mapGround, m_jamGround, m_grassGround;
    engine::NodeRef m_targetBg;
    std::vector<engine::NodeRef> m_targetBox;  // four goal images
    std::vector<engine::NodeRef> m_targeText;  // their count texts
    engine::Ref<engine::Text> m_moveText;
    engine::NodeRef m_roleBg, m_roleAnim, m_topBg, m_toolBg, bottom_bg, TouchPanel;
    engine::NodeRef m_toolPanel;
    std::vector<std::string> m_toolBgSps;  // a tool button's normal and armed backgrounds
    std::vector<std::string> m_addSps;     // the count badge and the buy-more badge

    // Screen fit.
    float m_screenScale = 1;
    float m_touchScale = 1;

    // Centre of cell (x, y) in the board roots.
    engine::Vec3 GetPoint(int x, int y) const;
    // Touch on; every 9 x 11 grid back to its reset value.
    void AllocateBoard();
    // Scales the board and its backgrounds to the screen.
    void FitScreen();

    // Developer buttons: the next or previous level, or the editor.
    void EnterNextScene();
    void EnterPreScene();
    void EnterEditorScene();

    // Board build, in the order LoadLevel runs it. LoadLevel answers false, having refused
    // the level, when its file is missing or broken.
    bool LoadLevel();
    static bool IsWallMode(const std::vector<Target>& targets);
    void FillShowList();
    void FillShowList2();
    void ReadBoardCodes(const MapData& data);
    void InitTargets(const std::vector<Target>& targets);
    void InitGround(const MapData& data);
    void InitObstacles(const std::vector<ObjElement>& list);
    void InitBigObstacles(const std::vector<ObjElement>& list);
    void AllocateTileGrids();
    void InitFloors(const std::vector<ObjElement>& list);
    void InitBoxes(const std::vector<ObjElement>& list);
    void InitSetupLayer(const std::vector<ObjElement>& list);
    void InitTpLayer(const std::vector<ObjElement>& list);
    void InitCages(const std::vector<ObjElement>& list);
    void InitRubberLayer(const std::vector<ObjElement>& list);
    void InitRoofs();
    // Cells of a window key that has no window (no text, or a refused one) are not closed.
    void OpenCellsWithoutWindow();
    void PlanInitialColors();
    void PlaceInitialPieces(const MapData& data);
    void BuildBoardCells();

    // New pieces on a cell, placed and entered into Element_Arr; a kind piece as the level
    // file describes it (kind, type, level, specified).
    Element* CreateElementAt(int x, int y, int colour);
    Element* CreateSpecialAt(int x, int y, ClearType type);
    Element* CreateKindAt(int x, int y, const ObjElement& o);
    // A piece view at the cell's centre, not yet set up nor entered into Element_Arr.
    Element* NewPieceView(int x, int y);

    // Why touch is off. Touch is on only while no reason holds it, so the end of one reason
    // (a refused swap sliding back, a settled board) never hands touch back while another
    // still holds it.
    enum class TouchHold : unsigned {
        Combination = 1u << 0,  // two swapped specials play their combination
        BringIns = 1u << 1,     // bring-ins wait for room: a move keeps touch off until it settles
        EarlyLevel = 1u << 2,   // levels 1 to 5 with 19 or more moves left, until the board settles
        LevelEnd = 1u << 3,     // the level is over (or was refused)
        Shuffle = 1u << 4,      // the pieces are being shuffled
        WallStage = 1u << 5,    // a wall level changes to its next stage
        BringingIn = 1u << 6,   // the bring-ins are being placed
    };
    void HoldTouch(TouchHold why);
    void ReleaseTouch(TouchHold why);
    bool TouchHeld(TouchHold why) const;
    // Touch on again, unless a reason still holds it.
    void HandTouchBack() { m_touchEnble = touchHolds_ == 0; }

    // The move cycle's steps of this controller: one clear pass, the move counter (at 5 moves
    // left the character starts its warning).
    void DoClear(bool flagDown);
    void SetMove();

    // Tutorial: whether the shown step lets the player touch (x, y); the step ends (a touch
    // on its cell (x, y) clears the cell's mark first); the next step shows, true when one
    // was still pending. The rest is what ShowGuide is made of (Tutorial.h).
    bool IsGruideTouch(int x, int y) const;
    void HideGuide();
    void HideGuide(int x, int y);
    bool ShowGuide();
    bool LoadGuideConfig();
    GuideCtrl* EnsureGuideCtrl();
    void ShowBoardGuideStep();
    void ShowGoalGuideStep();
    void ShowToolGuideStep(int tool);
    // The tool's next use is free: its button shows "freebg" instead of its count badge.
    void MarkToolFree(int tool);

    // The settle step's last checks: whether a move is left (with `show`, hinted), the
    // shuffle of a board without one, and the end of the level (true when it took over).
    bool FindPossibleMove(bool show);
    void ExchangeBox();
    bool CheckGameOver();

    // The one-second tick.
    void HintTick();

    // In-level tools (InLevelTools.h): the set-up at the start, a tool button pressed, the
    // panel of the armed tool shown and closed, the named events' handlers, the tutorial's
    // free mark taken off, and the tutorial's arrow under a parent.
    void InitTool();
    void UseTool(int tool);
    void ShowToolPanel(int tool);
    void OnHidePanel();
    void OnBoostClick(const std::any& position);
    void OnBuyToolAction(const std::any& index);
    void OnChangeCoin(const std::any& ignored);
    void HideToolPanelEvent(const std::any& ignored);
    void ClearToolFree(int tool);
    engine::Node* AddJianTou(engine::Node* parent);

    // The obstacle family's steps (ObstacleServices).
    void DoObstacle();
    void HitObstacleAt(int x, int y, int colour);
    void MatchObstacle();
    void MatchObstacle(int x, int y, int colour);
    void HitCage(int x, int y);
    void HitRubberCover(int x, int y);
    void HitRoof(int x, int y);
    void RefreshJamGround();
    void ClearObstacle(int x, int y);
    void ClearBigObstacle(int x, int y);
    void ResetLatern();
    void MonsterJump();
    bool DoDuck();
    void CandyVanAction(int x, int y);
    void JamBgAction(int x, int y);

    // The board's own steps: during the harvest a cascade marks the next special to fire; the
    // floor goals (7 and 27) count the floors left on the board.
    void FireNextHarvestSpecial();
    void RecountFloorTargets();

    // Inside the level's W x H board.
    bool OnBoard(int x, int y) const { return x >= 0 && x < Row_InMap && y >= 0 && y < Col_InMap; }
    // The level refused at the start, or empty.
    const std::string& RefusedFault() const { return refusedFault_; }

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A view from a template under a root, at a cell's centre.
    engine::Node* NewView(const std::string& path, engine::Node* root, int x, int y);
    engine::Node* NewBundleView(const std::string& name, engine::Node* root, int x, int y);
    void ShowGoalBox(size_t i, const Target& t);
    void Refuse(int level, const std::string& fault);
    void RevealUnderLoadingLayer();
    void SetBackground();

    std::shared_ptr<ObstacleServices> obstacles_;
    std::shared_ptr<SpecialServices> specials_;
    unsigned touchHolds_ = 0;
    std::string refusedFault_;
};

}  // namespace level
