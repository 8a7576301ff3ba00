/*
 * Runs a level's guide one step at a time over the board. ShowGuide takes the step at m_guideStep,
 * checks board and tool steps for whether the player can carry them out, and routes to the board,
 * goal or tool variant, which fills the overlay and advances the index. HideGuide closes the
 * overlay and clears the marks. GuideSwitch and Guide_Arr are shared with the touch code, which
 * limits swaps to marked cells while the switch is on. The last functions read this state back to
 * find or perform the answer a step waits for.
 */
#include "level/Tutorial.h"

#include <string>

#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/GuideCtrl.h"
#include "level/GuidePlan.h"
#include "level/MatchFinding.h"
#include "level/SpecialServices.h"
#include "level/ToolPanel.h"
#include "level/TouchSwap.h"

namespace level {

namespace {

// The arrow's distance from what it points at, in canvas units.
constexpr float kGoalArrowDrop = 125;
constexpr float kToolArrowRise = 120;
constexpr int kToolCount = 4;
constexpr int kDice = 3;

const core::GuideStep* CurrentStep(const GameControl& gc) {
    if (!gc.m_guideConfig || gc.m_guideStep < 0) return nullptr;
    const auto& steps = gc.m_guideConfig->stepList;
    // An index past the end is a normal state, reached once the steps are used up; null then means
    // there is nothing to show.
    return static_cast<size_t>(gc.m_guideStep) < steps.size() ? &steps[gc.m_guideStep] : nullptr;
}

int StepCount(const GameControl& gc) {
    return gc.m_guideConfig ? static_cast<int>(gc.m_guideConfig->stepList.size()) : 0;
}

std::pair<int, int> CellOf(const engine::Vec2& p) {
    // The cast cuts towards zero, so the point (3, 4) names column 3, row 4.
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

engine::Node* ToolButton(const GameControl& gc, int tool) {
    if (tool < 0 || tool >= kToolCount || static_cast<size_t>(tool) >= gc.m_toolBtns.size())
        return nullptr;
    return gc.m_toolBtns[tool].Get();
}

// The swap of two neighbours that the board would take now: both pieces free to move and a
// match (or a special) made by it.
bool IsRealMove(GameControl& gc, int x1, int y1, int x2, int y2) {
    // A distance of exactly 1 rules out both the same cell (0) and a diagonal neighbour (2).
    if (!gc.OnBoard(x1, y1) || !gc.OnBoard(x2, y2) || std::abs(x1 - x2) + std::abs(y1 - y2) != 1)
        return false;
    Element* a = gc.Element_Arr[x1][y1].Get();
    if (!a || !CanSwap(gc, x1, y1)) return false;
    // Only one coordinate differs between neighbours, so the order of the tests does not matter:
    // (3, 4) to (3, 5) fails both x tests and gives Up.
    const SwipeDirection dir = x2 < x1   ? SwipeDirection::Left
                               : x2 > x1 ? SwipeDirection::Right
                               : y2 > y1 ? SwipeDirection::Up
                                         : SwipeDirection::Down;
    if (!GetElementByDirection(gc, *a, dir)) return false;
    Element* b = gc.Element_Arr[x2][y2].Get();
    // The swap is tried on the real grid, tested without marking, and undone. A return between the
    // two ChangeElementData calls would leave the board with a swap nobody made.
    ChangeElementData(gc, *a, x2, y2);
    const bool matches = CheckMatchAt(gc, x1, y1, false) || CheckMatchAt(gc, x2, y2, false) ||
                         MatchSpical(a, b, false);
    ChangeElementData(gc, *a, x1, y1);
    return matches;
}

// Why the player could not end this board step, or empty.
std::string BoardStepFault(GameControl& gc, const core::GuideStep& step) {
    // Checked before anything else, because ApplyGuideStep uses these cells as indices into
    // Guide_Arr without a test of its own.
    for (const auto& p : step.swapPoints) {
        const auto [x, y] = CellOf(p);
        if (!gc.OnBoard(x, y) || gc.Board_Arr[x][y] != 0) return "a marked cell is off the board";
    }
    if (step.swapPoints.empty()) return step.isShowTap ? "" : "no cell to touch and no tap";
    // With a tool armed the marked cells are targets for that tool, so the rules for a swap do not
    // apply.
    if (gc.ToolSwitch) return "";
    if (step.swapPoints.size() != 2) return "a swap needs two cells";
    const auto [x1, y1] = CellOf(step.swapPoints[0]);
    const auto [x2, y2] = CellOf(step.swapPoints[1]);
    return IsRealMove(gc, x1, y1, x2, y2) ? "" : "the board as it stands refuses the swap";
}

bool ToolCanBePressed(const GameControl& gc, int tool) {
    engine::Node* node = ToolButton(gc, tool);
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    // A button without listeners would take the press and do nothing, leaving the step waiting, so
    // it counts as not pressable.
    return button && button->IsInteractable() && button->onClick.Count() > 0;
}

void LogSkipped(const GameControl& gc, const std::string& why) {
    core::GameLog::Warning("guide/level" + std::to_string(gc.m_guideLevel) + " step " +
                           std::to_string(gc.m_guideStep) + " not shown: " + why);
}

// Past a level's last step the bring-ins it held back may come, once.
void EndIfLastStep(GameControl& gc) {
    // The equality test and the increment make this happen once: with 3 steps, index 3 passes and
    // becomes 4, so a later HideGuide stops here.
    if (gc.m_guideStep != StepCount(gc) || core::GameGlobals::CurrentLevel <= 7) return;
    ++gc.m_guideStep;
    gc.Specials().BringInBoosters(gc);
}

// The step's text, frame, holes, marks and hand on the overlay.
void ApplyGuideStep(GameControl& gc, GuideCtrl& ctrl, const core::GuideStep& step) {
    ctrl.node().SetActive(true);
    ctrl.HidePointers();
    // The callback outlives this call, so it holds the controller by Ref and tests it.
    ctrl.SetTxt(step.guideText, [control = engine::Ref<GameControl>(&gc)] {
        if (control) control->HideGuide();
    });
    ctrl.Show(step.isShowTap, {step.kuangPos.x, step.kuangPos.y, 0});
    for (const auto& p : step.showPoints) {
        const auto [x, y] = CellOf(p);
        ctrl.AddCeil(gc.GetPoint(x, y));
    }
    // While GuideSwitch is on, SwapElement refuses a swap unless both of its cells carry this
    // mark.
    for (const auto& p : step.swapPoints) {
        const auto [x, y] = CellOf(p);
        gc.Guide_Arr[x][y] = 1;
    }
    if (!step.swapPoints.empty()) {
        // The hand is placed on the first listed cell, so the order of swapPoints matters.
        const auto [x, y] = CellOf(step.swapPoints.front());
        ctrl.SetHandPos(gc.GetPoint(x, y), static_cast<int>(step.direction));
    }
}

}  // namespace

bool LoadGuideConfig(GameControl& gc) {
    // Most levels have no guide; the settle step of every move asks again.
    if (!gc.m_guideConfig && gc.m_noGuideLevel != gc.m_guideLevel) {
        gc.m_guideConfig = core::ConfigTables::Guide(gc.m_guideLevel);
        // A miss is remembered by level number, so the table is not searched again until
        // m_guideLevel changes.
        if (!gc.m_guideConfig) gc.m_noGuideLevel = gc.m_guideLevel;
    }
    return gc.m_guideConfig.has_value();
}

// True does not promise that a new step appeared: it also covers a skipped board step, a step
// still on screen and a plan of kind Nothing. False means that there is no current step or that
// its tool cannot be pressed.
bool ShowGuide(GameControl& gc) {
    gc.m_guideLevel = core::GameGlobals::CurrentLevel;
    if (!LoadGuideConfig(gc)) return false;
    const core::GuideStep* step = CurrentStep(gc);
    if (!step) return false;
    // A step still on screen is not replaced: its marks and holes would pile up.
    if (ShownGuide(gc)) return true;
    const GuideStepPlan plan = GuideStepFor(gc.m_guideLevel, gc.m_guideStep);
    switch (plan.kind) {
        case GuideStepKind::Board:
            if (const std::string fault = BoardStepFault(gc, *step); !fault.empty()) {
                LogSkipped(gc, fault);
                // Moving past the step keeps the next call from testing and logging the same one
                // again.
                ++gc.m_guideStep;
                // No HideGuide will follow a step never shown.
                EndIfLastStep(gc);
                return true;
            }
            gc.ShowBoardGuideStep();
            break;
        case GuideStepKind::Goal:
            gc.ShowGoalGuideStep();
            break;
        case GuideStepKind::Tool:
            if (!ToolCanBePressed(gc, plan.tool)) {
                // Its later steps wait for that tool.
                LogSkipped(gc, "tool " + std::to_string(plan.tool) + " can't be pressed");
                // Jumps past all remaining steps: with 5 steps and the index at 2 it becomes 5,
                // and CurrentStep returns null from then on.
                gc.m_guideStep = StepCount(gc);
                return false;
            }
            gc.ShowToolGuideStep(plan.tool);
            break;
        case GuideStepKind::Nothing:
            break;
    }
    return true;
}

// Created on first need and reused afterwards. It can return null, so the three step functions
// test the result before touching any guide state.
GuideCtrl* EnsureGuideCtrl(GameControl& gc) {
    if (gc.m_guideCtrl) return gc.m_guideCtrl.Get();
    if (!gc.m_actionRoot) return nullptr;
    engine::Node* node = engine::Engine::Current().Resources().Instantiate(gc.m_guideMaskTemplate,
                                                                           gc.m_actionRoot.Get());
    if (!node) return nullptr;
    auto* ctrl = node->GetComponent<GuideCtrl>();
    if (!ctrl) {
        core::GameLog::Error(gc.m_guideMaskTemplate + ": no GuideCtrl on its root");
        // Without this, each later call would leave another useless copy under the action root,
        // since m_guideCtrl is still unset.
        node->Destroy();
        return nullptr;
    }
    gc.m_guideCtrl = ctrl;
    return ctrl;
}

void ShowBoardGuideStep(GameControl& gc) {
    const core::GuideStep* step = CurrentStep(gc);
    GuideCtrl* ctrl = step ? gc.EnsureGuideCtrl() : nullptr;
    if (!ctrl) return;
    // The character beside the moves shows above the mask.
    if (gc.m_actionRoot) ctrl->Lift(gc.m_roleBg.Get(), gc.m_actionRoot->Parent());
    gc.GuideSwitch = true;
    ApplyGuideStep(gc, *ctrl, *step);
    // The index advances when the step is shown, not when it is closed. While the last step is on
    // screen it therefore already equals StepCount, which is what EndIfLastStep looks for when
    // HideGuide runs.
    ++gc.m_guideStep;
}

// Unlike the board and tool steps, this one neither sets GuideSwitch nor marks cells, so it adds
// no limit on swaps.
void ShowGoalGuideStep(GameControl& gc) {
    const core::GuideStep* step = CurrentStep(gc);
    GuideCtrl* ctrl = step ? gc.EnsureGuideCtrl() : nullptr;
    if (!ctrl) return;
    ctrl->node().SetActive(true);
    ctrl->HidePointers();
    ctrl->SetTxt(step->guideText, [control = engine::Ref<GameControl>(&gc)] {
        if (control) control->HideGuide();
    });
    ctrl->Show(step->isShowTap, {step->kuangPos.x, step->kuangPos.y, 0});
    if (!gc.m_targetBox.empty() && gc.m_targetBox[0])
        ctrl->SetJiantou(gc.m_targetBox[0]->WorldPosition() - engine::Vec3{0, kGoalArrowDrop, 0});
    ++gc.m_guideStep;
    // The goal panel shows above the mask.
    ctrl->Lift(gc.m_targetBg.Get(), gc.m_actionRoot.Get());
}

void ShowToolGuideStep(GameControl& gc, int tool) {
    const core::GuideStep* step = CurrentStep(gc);
    engine::Node* button = ToolButton(gc, tool);
    // A missing button stops the step before an overlay is created or GuideSwitch is set.
    GuideCtrl* ctrl = step && button ? gc.EnsureGuideCtrl() : nullptr;
    if (!ctrl) return;
    gc.GuideSwitch = true;
    ctrl->node().SetAsLastSibling();
    ctrl->node().SetActive(true);
    ctrl->HidePointers();
    // No HideGuide callback is passed, unlike in the other two steps; what is asked for here is a
    // press of the tool button.
    ctrl->SetTxt(step->guideText, nullptr);
    ctrl->Show(step->isShowTap, {step->kuangPos.x, step->kuangPos.y, 0});
    ctrl->SetPanelRaycastTarget(true);
    // The button shows and works above the mask.
    ctrl->Lift(button, &ctrl->node());
    gc.MarkToolFree(tool);
    ctrl->SetJiantou(button->WorldPosition() +
                     engine::Vec3{0, kToolArrowRise * gc.m_screenScale, 0});
    // This arrow stands above its target, while the goal step's stands below, so it is turned by
    // half a circle.
    ctrl->SetJiantouRotation({0, 0, 180});
    ++gc.m_guideStep;
}

void MarkToolFree(GameControl& gc, int tool) {
    if (tool < 0 || tool >= kToolCount) return;
    if (engine::Node* button = ToolButton(gc, tool))
        if (engine::Node* free = button->Find("freebg")) free->SetActive(true);
    if (static_cast<size_t>(tool) < gc.m_toolNumBgs.size() && gc.m_toolNumBgs[tool])
        gc.m_toolNumBgs[tool]->SetActive(false);
    // Set even when the button or its number badge is missing; the range test at the top guards
    // this write.
    gc.m_toolFree[tool] = true;
}

void HideGuide(GameControl& gc) {
    GuideCtrl* ctrl = gc.m_guideCtrl.Get();
    // Without an overlay nothing is touched, neither the marks nor the step index.
    if (!ctrl) return;
    // Holes, hand and arrow go, and what the step lifted returns to its place.
    ctrl->Hide();
    gc.GuideSwitch = false;
    // The step's marks go with it, so that a later step opens only its own cells.
    FillGrid(gc.Guide_Arr, 0);
    // The level start held the bring-ins back while the tutorial showed.
    EndIfLastStep(gc);
}

GuideCtrl* ShownGuide(const GameControl& gc) {
    GuideCtrl* ctrl = gc.m_guideCtrl.Get();
    return ctrl && ctrl->Shown() ? ctrl : nullptr;
}

std::vector<std::pair<int, int>> GuidedCells(const GameControl& gc) {
    std::vector<std::pair<int, int>> cells;
    if (!gc.GuideSwitch) return cells;
    // The cells come out ordered by x and then y, not in the order in which the step lists them.
    for (int x = 0; x < kBoardColumns; ++x)
        for (int y = 0; y < kBoardRows; ++y)
            if (gc.Guide_Arr[x][y]) cells.emplace_back(x, y);
    return cells;
}

// Reads two marked neighbours as the swap the step asks for: marks on (2, 3) and (3, 3) give {2,
// 3, 3, 3}. An armed tool rules this out, as the marks are then its targets.
std::optional<std::array<int, 4>> GuidedSwap(const GameControl& gc) {
    if (gc.ToolSwitch) return std::nullopt;
    const auto cells = GuidedCells(gc);
    if (cells.size() != 2) return std::nullopt;
    const auto [a, b] = std::pair{cells[0], cells[1]};
    if (std::abs(a.first - b.first) + std::abs(a.second - b.second) != 1) return std::nullopt;
    return std::array<int, 4>{a.first, a.second, b.first, b.second};
}

engine::Node* OfferedToolButton(const GameControl& gc) {
    GuideCtrl* ctrl = ShownGuide(gc);
    if (!ctrl) return nullptr;
    for (int t = 0; t < kToolCount; ++t)
        if (engine::Node* button = ToolButton(gc, t); button && ctrl->HoldsLifted(button))
            return button;
    return nullptr;
}

engine::Node* GuidedButton(const GameControl& gc) {
    if (engine::Node* offered = OfferedToolButton(gc)) return offered;
    // The dice armed by the tutorial: its arrow points at the shuffle button, which sends (0, 0).
    if (!gc.GuideSwitch || !gc.ToolSwitch || gc.m_selectedTool != kDice || !gc.Guide_Arr[0][0] ||
        !gc.m_toolPanel)
        return nullptr;
    auto* panel = gc.m_toolPanel->GetComponent<ToolPanel>();
    return panel && panel->shuffleBtn ? &panel->shuffleBtn->node() : nullptr;
}

// Tries the answers in a fixed order: a tap, a button, then a cell for the armed tool. A step that
// waits for a swap returns false; GuidedSwap gives its cells.
bool AnswerGuideStep(GameControl& gc) {
    // Comes before the GuideSwitch test, because a goal step can wait for a tap with the switch
    // off.
    if (GuideCtrl* ctrl = ShownGuide(gc); ctrl && ctrl->m_showTap) {
        ctrl->CloseByTap();
        return true;
    }
    if (!gc.GuideSwitch) return false;
    if (engine::Node* node = GuidedButton(gc))
        if (auto* b = node->GetComponent<engine::Button>(); b && b->IsInteractable()) {
            b->onClick.Invoke(b);
            return true;
        }
    if (!gc.ToolSwitch) return false;
    // The first cell in scan order is used: marks on (4, 2) and (4, 3) send (4, 2, 0).
    const auto cells = GuidedCells(gc);
    if (cells.empty()) return false;
    // What the cell's tap target raises.
    core::EventCenter::Instance().Dispatch(
        core::events::BoostClick,
        engine::Vec3(static_cast<float>(cells[0].first), static_cast<float>(cells[0].second), 0));
    return true;
}

}  // namespace level
