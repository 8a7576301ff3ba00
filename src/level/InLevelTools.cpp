/*
 * Runs the life of a tool press on state kept in GameControl: m_selectedTool and ToolSwitch say
 * what is armed, m_toolCounts caches the saved counts and m_toolFree marks the tutorial's gifts.
 * InitTool must run first, since it records the button homes and child nodes that the other
 * functions use. UseTool then arms a tool and opens its panel, OnBoostClick spends and applies it
 * at the tapped cell, and OnHidePanel undoes the arming whether the tool was used or cancelled.
 * Purchases come in through OnBuyToolAction, which refreshes the counts and goes on into UseTool.
 */
#include "level/InLevelTools.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/BoardGrid.h"
#include "level/GameControl.h"
#include "level/ScreenServices.h"
#include "level/SpecialServices.h"
#include "level/ToolPanel.h"

namespace level {

namespace {

constexpr int kGrassGoal = 42;
constexpr float kPanelAlpha = 0.8f;
constexpr const char* kPanelRoot = "Canvas/UIRoot3";
constexpr const char* kArrowName = "jiantou";  // AddJianTou's arrow

bool ValidTool(int tool) {
    return tool >= 0 && tool < static_cast<int>(kTools.size());
}

core::ItemType ItemOf(int tool) {
    return static_cast<core::ItemType>(kTools[static_cast<size_t>(tool)].itemType);
}

template <class T>
T* Get(const engine::NodeRef& node) {
    return node ? node->GetComponent<T>() : nullptr;
}

void SetActive(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

engine::Node* ButtonChild(const GameControl& gc, int tool, const char* name) {
    const engine::NodeRef& btn = gc.m_toolBtns[static_cast<size_t>(tool)];
    return btn ? btn->Find(name) : nullptr;
}

void SetBadge(GameControl& gc, int tool, size_t sprite) {
    if (auto* badge = Get<engine::Image>(gc.m_toolNumBgs[static_cast<size_t>(tool)]))
        if (sprite < gc.m_addSps.size()) badge->sprite = gc.m_addSps[sprite];
}

void SetCountText(GameControl& gc, int tool, const std::string& text) {
    if (auto* t = Get<engine::Text>(gc.m_toolNumTexts[static_cast<size_t>(tool)])) t->text = text;
}

// The count on the badge, or the buy-more badge without a count at 0.
void ShowCount(GameControl& gc, int tool) {
    const int n = gc.m_toolCounts[static_cast<size_t>(tool)];
    SetBadge(gc, tool, n > 0 ? 0 : 1);
    SetCountText(gc, tool, n > 0 ? std::to_string(n) : "");
}

void SetButtonSprite(GameControl& gc, int tool, size_t sprite) {
    if (auto* img = Get<engine::Image>(gc.m_toolBtns[static_cast<size_t>(tool)]))
        if (sprite < gc.m_toolBgSps.size()) img->sprite = gc.m_toolBgSps[sprite];
}

void SetInteractable(engine::Node* node, bool on) {
    if (auto* btn = node ? node->GetComponent<engine::Button>() : nullptr) btn->interactable = on;
}

// The button back in its place in the bar (the panel or the tutorial lifted it).
void ReturnToolButton(GameControl& gc, int tool) {
    const auto i = static_cast<size_t>(tool);
    engine::Node* btn = gc.m_toolBtns[i].Get();
    if (!btn || !gc.m_toolBg) return;
    // The tool number doubles as the child index; the clamp covers a bar with fewer children than
    // that, as when tool 3 returns while only two are there and goes to index 2.
    btn->SetParent(gc.m_toolBg.Get(),
                   std::min<int>(tool, static_cast<int>(gc.m_toolBg->ChildCount())));
    // m_toolHomes holds positions in the bar's own units, so it applies only once the button is
    // the bar's child again.
    btn->localPosition = gc.m_toolHomes[i];
    btn->localScale = engine::Vec3::One();
}

// Over everything under another parent, where and as large as it is drawn now (the bar is
// scaled on narrow screens, the panel is not).
void Lift(engine::Node& node, engine::Node* parent) {
    const engine::Vec3 world = node.WorldPosition();
    const engine::Vec2 scale = node.LossyScale();
    node.SetParent(parent);
    const engine::Vec2 under = parent ? parent->LossyScale() : engine::Vec2{1, 1};
    // A button drawn at 0.8 under a parent scaled 0.5 gets a local scale of 1.6, and 1.6 x 0.5 is
    // 0.8 again. A parent scaled to 0 is left out, since it would divide by zero.
    if (under.x > 0 && under.y > 0)
        node.localScale = {scale.x / under.x, scale.y / under.y, node.localScale.z};
    node.SetWorldPosition(world);
}

void ReadSavedCounts(GameControl& gc) {
    for (int t = 0; t < static_cast<int>(kTools.size()); ++t)
        gc.m_toolCounts[static_cast<size_t>(t)] = SavedToolCount(t);
}

bool HasGrassGoal(const GameControl& gc) {
    // Only the first m_targetNum entries count as goals; a negative number becomes 0 and one past
    // the list is cut to its size, so the range below stays within the vector.
    const size_t n =
        std::min(gc.m_collectTargets.size(), static_cast<size_t>(std::max(0, gc.m_targetNum)));
    return std::any_of(gc.m_collectTargets.begin(),
                       gc.m_collectTargets.begin() + static_cast<std::ptrdiff_t>(n),
                       [](const Target& t) { return t.type == kGrassGoal; });
}

}  // namespace

bool ToolUnlocked(int tool, int level) {
    return ValidTool(tool) && level >= kTools[static_cast<size_t>(tool)].unlockLevel;
}

int SavedToolCount(int tool) {
    if (!ValidTool(tool)) return 0;
    return core::SaveManager::Instance().GetBooster(ItemOf(tool)).num;
}

void InitTool(GameControl& gc) {
    auto& events = core::EventCenter::Instance();
    events.AddListener(core::events::BuyToolAction, &gc, &GameControl::OnBuyToolAction);
    events.AddListener(core::events::ChangeCoin, &gc, &GameControl::OnChangeCoin);
    gc.ToolSwitch = false;
    ReadSavedCounts(gc);
    // The click handler holds a reference it can test, so a click that arrives after the
    // controller is gone does nothing.
    engine::Ref<GameControl> control(&gc);
    for (int t = 0; t < static_cast<int>(kTools.size()); ++t) {
        const auto i = static_cast<size_t>(t);
        engine::Node* btn = gc.m_toolBtns[i].Get();
        if (!btn) {
            core::GameLog::Error("GameControl: tool button " + std::to_string(t) + " is missing");
            continue;
        }
        // Has to be read before ShowGuide at the end, because the tutorial may lift a button out
        // of the bar and ReturnToolButton relies on this position.
        gc.m_toolHomes[i] = btn->localPosition;
        gc.m_toolIcons[i] = btn->Find("icon");
        gc.m_toolNumBgs[i] = btn->Find("numbg");
        gc.m_toolNumTexts[i] = btn->Find("numbg/Text");
        auto* button = btn->GetComponent<engine::Button>();
        if (button)
            button->onClick.AddListener([control, t] {
                if (control) control->UseTool(t);
            });
        const bool locked = !ToolUnlocked(t, core::GameGlobals::CurrentLevel);
        if (button) button->interactable = !locked;
        SetActive(gc.m_toolIcons[i].Get(), !locked);
        SetActive(gc.m_toolNumBgs[i].Get(), !locked);
        SetActive(gc.m_toolNumTexts[i].Get(), !locked);
        SetActive(btn->Find("suo"), locked);
        if (!locked) ShowCount(gc, t);
    }
    events.AddListener(core::events::HidePanel, &gc, &GameControl::HideToolPanelEvent);
    events.AddListener(core::events::BoostClick, &gc, &GameControl::OnBoostClick);
    if (!gc.ShowGuide()) gc.Specials().BringInBoosters(gc);
}

void UseTool(GameControl& gc, int tool) {
    if (!ValidTool(tool) || !ToolUnlocked(tool, core::GameGlobals::CurrentLevel)) return;
    // OnBoostClick sets m_boardBusy and clears m_touchEnble, so no other tool can be armed until
    // both are reset.
    if (!gc.m_touchEnble || gc.m_isWin || gc.m_boardBusy) return;
    core::AudioManager::Instance().PlayButton();
    const auto i = static_cast<size_t>(tool);
    // A tutorial gift skips the count check below, so it works with a saved count of 0. The old
    // step is hidden and ShowGuide called again with the tool already armed.
    if (gc.m_toolFree[i] && gc.GuideSwitch) {
        SetActive(gc.m_boardLayer.Get(), true);
        gc.m_selectedTool = tool;
        gc.ToolSwitch = true;
        ReturnToolButton(gc, tool);
        gc.HideGuide();
        gc.ShowGuide();
        if (tool == kDice) {
            ShowToolPanel(gc, kDice);
            SetInteractable(gc.m_toolPanel.Get(), false);
            SetInteractable(gc.m_toolBtns[i].Get(), false);
            // During the tutorial OnBoostClick lets a tap through only on a marked cell, and the
            // dice's shuffle button sends (0, 0), so that entry is marked. Both are set after
            // ShowGuide, so nothing it does to them can override these values.
            gc.GuideSwitch = true;
            gc.Guide_Arr[0][0] = 1;
            gc.AddJianTou(gc.m_toolPanel.Get());
        }
        return;
    }
    if (gc.m_toolCounts[i] < 1) {
        ScreenServices::Current().OpenBoosterLayer(kTools[i].purchaseRow);
        return;
    }
    // With a tool armed, a press on any tool that has a count only disarms; arming a different one
    // takes a second press.
    if (gc.m_selectedTool != -1) {
        OnHidePanel(gc);
        return;
    }
    gc.m_selectedTool = tool;
    gc.ToolSwitch = true;
    SetActive(gc.m_boardLayer.Get(), true);
    ShowToolPanel(gc, tool);
}

void ShowToolPanel(GameControl& gc, int tool) {
    if (!ValidTool(tool) || !gc.m_toolPanel) return;
    const auto i = static_cast<size_t>(tool);
    engine::Node* btn = gc.m_toolBtns[i].Get();
    gc.m_toolPanel->SetActive(true);
    if (auto* panel = gc.m_toolPanel->GetComponent<ToolPanel>()) {
        if (btn) panel->SetLightPos(btn->WorldPosition());
        panel->SetTitle(tool);
    }
    if (auto* img = gc.m_toolPanel->GetComponent<engine::Image>()) img->SetAlpha(kPanelAlpha);
    if (btn) {
        Lift(*btn, gc.m_toolPanel.Get());
        SetButtonSprite(gc, tool, 1);
        SetActive(gc.m_toolNumBgs[i].Get(), false);
    }
    if (tool != kDice) return;
    engine::Scene* scene = gc.node().GetScene();
    if (engine::Node* root = scene ? scene->Find(kPanelRoot) : nullptr) {
        // The home is noted before the lift, while the panel still has its usual parent;
        // OnHidePanel calls ReturnHome to undo this. The dice button, already a child of the
        // panel, moves along with it.
        if (auto* panel = gc.m_toolPanel->GetComponent<ToolPanel>()) panel->RememberHome();
        Lift(*gc.m_toolPanel, root);
    }
}

void OnHidePanel(GameControl& gc) {
    const int tool = gc.m_selectedTool;
    // With nothing armed m_selectedTool is -1 and the call ends here, so a second hide request
    // changes nothing.
    if (!ValidTool(tool)) return;
    const auto i = static_cast<size_t>(tool);
    if (gc.m_toolPanel) {
        if (auto* img = gc.m_toolPanel->GetComponent<engine::Image>())
            img->color = engine::Color{0, 0, 0, 0};
        gc.m_toolPanel->SetActive(false);
    }
    ReturnToolButton(gc, tool);
    SetButtonSprite(gc, tool, 0);
    // A tool the tutorial offers free keeps its free mark in place of the badge.
    SetActive(gc.m_toolNumBgs[i].Get(), !gc.m_toolFree[i]);
    if (tool == kDice && gc.m_toolPanel)
        if (auto* panel = gc.m_toolPanel->GetComponent<ToolPanel>()) panel->ReturnHome();
    gc.m_selectedTool = -1;
    gc.ToolSwitch = false;
    SetActive(gc.m_boardLayer.Get(), false);
}

void OnBoostClick(GameControl& gc, int x, int y) {
    const int tool = gc.m_selectedTool;
    if (!ValidTool(tool) || !gc.ToolSwitch) return;
    const auto i = static_cast<size_t>(tool);
    // The dice's cell is only the shuffle button's (0, 0); every other tool needs a board cell.
    if (tool != kDice && (!gc.OnBoard(x, y) || gc.Board_Arr[x][y] < 0)) {
        core::GameLog::Warning("tool " + std::to_string(tool) + " refused cell " +
                               std::to_string(x) + "," + std::to_string(y) + ": not on the board");
        return;
    }
    if (gc.GuideSwitch) {
        // InGrid comes first because it guards the index into Guide_Arr. A tap on an unmarked cell
        // leaves the tool armed and the step as it was.
        if (!InGrid(x, y) || gc.Guide_Arr[x][y] == 0) return;
        gc.GuideSwitch = false;
        gc.Guide_Arr[x][y] = 0;
        gc.HideGuide();
        if (tool == kDice) {
            SetInteractable(gc.m_toolPanel.Get(), true);
            SetInteractable(gc.m_toolBtns[i].Get(), true);
            // The tutorial's arrow would show on every later dice panel.
            if (engine::Node* arrow = gc.m_toolPanel ? gc.m_toolPanel->Find(kArrowName) : nullptr)
                arrow->Destroy();
        }
    }
    // A free use neither takes one from the save nor gives one.
    const bool free = gc.m_toolFree[i];
    // Comes before OnHidePanel, which would hide the count badge again if the flag were still set.
    if (free) ClearToolFree(gc, tool);
    gc.m_touchEnble = false;
    gc.m_boardBusy = true;
    if (!free) core::SaveManager::Instance().UseBooster(ItemOf(tool), 1);
    gc.Specials().ApplyTool(gc, tool, x, y, HasGrassGoal(gc));
    core::SaveManager::Instance().RequestSave();
    if (!free) {
        gc.m_toolCounts[i] -= 1;
        ShowCount(gc, tool);
    }
    OnHidePanel(gc);
}

void OnBuyToolAction(GameControl& gc, int row) {
    // Rows 3 to 6 are tools 0 to 3, matching purchaseRow in kTools: row 5 gives tool 2. Lower rows
    // are not in-level tools and end below without a warning.
    const int tool = row - 3;
    core::GameLog::Log("index " + std::to_string(tool));
    if (tool < 0) return;
    if (!ValidTool(tool)) {
        core::GameLog::Warning("BuyToolAction: no in-level tool in row " + std::to_string(row));
        return;
    }
    // The counts must be fresh before UseTool, which would open the booster screen again on a
    // cached count of 0.
    ReadSavedCounts(gc);
    SetCountText(gc, tool, std::to_string(gc.m_toolCounts[static_cast<size_t>(tool)]));
    SetBadge(gc, tool, 0);
    UseTool(gc, tool);
}

void OnChangeCoin(GameControl& gc) {
    ReadSavedCounts(gc);
    // ShowCount sets the sprite and text but activates nothing, so the hidden badge of a locked or
    // armed tool stays hidden.
    for (int t = 0; t < static_cast<int>(kTools.size()); ++t)
        if (gc.m_toolCounts[static_cast<size_t>(t)] > 0) ShowCount(gc, t);
}

void ClearToolFree(GameControl& gc, int tool) {
    if (!ValidTool(tool)) return;
    const auto i = static_cast<size_t>(tool);
    SetActive(ButtonChild(gc, tool, "freebg"), false);
    SetActive(gc.m_toolNumBgs[i].Get(), true);
    gc.m_toolFree[i] = false;
}

}  // namespace level
