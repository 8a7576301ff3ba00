/*
 * Keeps the refrigerator's cans as a list of colours and takes one can per hit. A match first asks
 * MatchObs, which remembers its colour in m_hitColor; ClearRefrigerator then lowers the level and
 * calls SetLevel, which uses up that colour or, with none remembered, takes the first can left.
 * Goal, sound and removal of the block follow in ClearRefrigerator.
 */
#include "obstacles/RefrigeratorObs.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameLog.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "level/Wobble.h"
#include "obstacles/BigClearing.h"
#include "specials/EffectViews.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {
constexpr int kFridgeGoal = 11;
constexpr int kCans = 4;
constexpr float kEffectSeconds = 2;
const char* const kDefaultCans = "1234";
}  // namespace

void RefrigeratorObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_root", m_root);
    b("m_cansObjects", m_cansObjects);
    b("m_cansSprite1", m_cansSprite1);
    b("m_cansSprite2", m_cansSprite2);
}

bool RefrigeratorObs::IsCansText(const std::string& text) {
    return text.size() == kCans &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '5'; });
}

void RefrigeratorObs::Init(int x, int y, const std::string& text) {
    m_row = x;
    m_col = y;
    m_level = kCans;
    m_kind = 1;
    std::string cans = text;
    if (!IsCansText(cans)) {
        // An empty text takes the default cans without a warning; only a wrong one is logged.
        if (!cans.empty())
            core::GameLog::Warning("refrigerator at (" + std::to_string(x) + ", " +
                                   std::to_string(y) + "): cans \"" + cans +
                                   "\" are not four digits 1 to 5; it holds " + kDefaultCans);
        cans = kDefaultCans;
    }
    SetCans(cans);
    ShowLevelText(false);
}

void RefrigeratorObs::SetCans(const std::string& text) {
    if (text.empty()) return;
    m_needColors.clear();
    for (char c : text)
        m_needColors.push_back(c - '0');
    // The shorter list sets the bound, so a view with fewer can nodes than colours is still filled
    // as far as it goes.
    for (size_t i = 0; i < m_cansObjects.size() && i < m_needColors.size(); ++i) {
        engine::Node* can = m_cansObjects[i].Get();
        auto* image = can ? can->GetComponent<engine::Image>() : nullptr;
        const auto& sprites = i < 2 ? m_cansSprite1 : m_cansSprite2;
        // A digit 0 would give -1, which turns into a huge unsigned index and fails the bound
        // check below, leaving the sprite as it was.
        const auto c = static_cast<size_t>(m_needColors[i] - 1);
        if (image && c < sprites.size()) image->sprite = sprites[c];
        if (can) can->SetActive(true);
    }
}

// Taken cans hold -1, so their colour no longer matches unless another can has it too.
bool RefrigeratorObs::MatchObs(int colour) {
    if (std::find(m_needColors.begin(), m_needColors.end(), colour) == m_needColors.end())
        return false;
    m_hitColor = colour;
    return true;
}

void RefrigeratorObs::SetLevel() {
    if (m_level < 0) return;
    size_t i = 0;
    // With cans 1234 and a hit of colour 3 this stops at index 2 and the list becomes 1, 2, -1, 4;
    // a blast after that takes index 0.
    for (; i < m_needColors.size(); ++i)
        if (m_needColors[i] != -1 && (m_hitColor == 0 || m_needColors[i] == m_hitColor)) break;
    if (i == m_needColors.size()) return;
    const int colour = m_needColors[i];
    if (i < m_cansObjects.size())
        if (engine::Node* can = m_cansObjects[i].Get()) {
            can->SetActive(false);
            if (level::GameControl* gc = level::GameControl::Instance())
                if (engine::Node* effect = specials::NewEffect(
                        *gc, "Medcine" + std::to_string(colour), {}, kEffectSeconds))
                    effect->SetWorldPosition(can->WorldPosition());
        }
    // Cleared so that a later blast is not held to the colour of this match.
    m_hitColor = 0;
    m_needColors[i] = -1;
    if (engine::Node* root = m_root.Get()) {
        // A shake may still be running from the hit before; it is stopped and the rotation reset
        // so that the new one starts upright.
        engine::tween::Manager().KillTarget(root);
        root->localRotation = {};
        level::Wobble(root, 4, 6);
    }
}

void ClearRefrigerator(level::GameControl& gc, RefrigeratorObs& fridge, int x, int y) {
    fridge.m_level -= 1;
    fridge.SetLevel();
    specials::CollectTarget(gc, x, y, kFridgeGoal);
    core::AudioManager::Instance().PlaySoundAndVibrate("colorpot");
    ResetBlock(gc, fridge);
    if (fridge.m_level > 0) return;
    specials::NewEffect(gc, "MedcineBox", fridge.node().localPosition + engine::Vec3{40, -40, 0},
                        kEffectSeconds);
    // The cells are released while the fridge still exists, and its position was read for the
    // effect above, so Destroy comes last.
    FreeBlock(gc, fridge);
    fridge.node().Destroy();
}

}  // namespace obstacles
