/*
 * Runs the lamp board from set-up to removal. SetSpecified has to fill the cycle before Init,
 * which looks the starting colour up in it, sets six levels and begins to listen for ChangeColor.
 * From then on m_type, the current colour, decides both the pictures and which match counts.
 * m_level is the number of lamps left and, right after a hit, also the index of the lamp to put
 * out. ClearLamp takes a hit through these steps and removes the board at level 0.
 */
#include "obstacles/LampObs.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "obstacles/BigClearing.h"
#include "obstacles/CellEffects.h"
#include "specials/EffectViews.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {
constexpr int kLampGoal = 30;
constexpr float kFadeSeconds = 0.1f;
constexpr float kEffectSeconds = 2;
}  // namespace

void LampObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("m_lampList", m_lampList);
    b("m_lampSps1", m_lampSps1);
    b("m_lampSps2", m_lampSps2);
    b("m_bg", m_bg);
}

bool LampObs::IsCycleText(const std::string& text) {
    // The empty test is needed because all_of is true for an empty text.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '5'; });
}

// "132" appends 1, 3 and 2. The text is taken as it comes; IsCycleText is the test for it.
void LampObs::SetSpecified(const std::string& text) {
    for (char c : text)
        m_colors.push_back(c - '0');
}

void LampObs::Init(int x, int y, int colour) {
    m_row = x;
    m_col = y;
    m_type = colour;
    m_level = 6;
    m_kind = 6;
    SyncColorIndex();
    RefreshLamps();
    for (size_t i = 0; i < m_lampList.size(); ++i)
        if (engine::Node* lamp = m_lampList[i].Get()) lamp->SetActive(true);
    // The flag keeps a second Init from adding the listener again.
    if (!listening_) {
        core::EventCenter::Instance().AddListener(core::events::ChangeColor, this,
                                                  &LampObs::ChangeColor);
        listening_ = true;
    }
}

void LampObs::OnDestroy() {
    // The listener is bound to this object, so it has to go before the object does.
    if (listening_)
        core::EventCenter::Instance().RemoveListener(core::events::ChangeColor, this,
                                                     &LampObs::ChangeColor);
    listening_ = false;
}

// Finds the first place of the starting colour: with the cycle 1, 3, 2 and colour 3 the index is
// 1, so the next step shows 2. A colour missing from the cycle leaves the index as it was.
void LampObs::SyncColorIndex() {
    auto it = std::find(m_colors.begin(), m_colors.end(), m_type);
    if (it != m_colors.end()) m_colorIndex = static_cast<int>(it - m_colors.begin());
}

void LampObs::RefreshLamps() {
    // A colour outside 1 to 5 (a broken file) keeps the template's pictures.
    if (m_type < 1) return;
    const auto c = static_cast<size_t>(m_type - 1);
    for (size_t i = 0; i < m_lampList.size(); ++i) {
        const auto& sprites = i % 2 == 1 ? m_lampSps2 : m_lampSps1;
        engine::Node* lamp = m_lampList[i].Get();
        auto* image = lamp ? lamp->GetComponent<engine::Image>() : nullptr;
        if (image && c < sprites.size()) image->sprite = sprites[c];
    }
}

void LampObs::ChangeColor(const std::any&) {
    if (m_colors.empty()) return;
    // Wraps round: in a cycle of three, index 2 goes back to 0.
    m_colorIndex = (m_colorIndex + 1) % static_cast<int>(m_colors.size());
    m_type = m_colors[static_cast<size_t>(m_colorIndex)];
    engine::Node* bg = m_bg.Get();
    // The copies are made before RefreshLamps, while the images still hold the old sprite. Lamps
    // already out are inactive and get none.
    for (const engine::NodeRef& ref : m_lampList) {
        engine::Node* lamp = ref.Get();
        const auto* image = lamp ? lamp->GetComponent<engine::Image>() : nullptr;
        if (!bg || !image || !lamp->ActiveSelf()) continue;
        // A copy in the old colour over the lamp, fading out.
        engine::Node* copy = bg->CreateChild("fade");
        copy->localPosition = lamp->localPosition;
        copy->size = lamp->size;
        auto* old = copy->AddComponent<engine::Image>();
        old->sprite = image->sprite;
        old->raycastTarget = false;
        engine::NodeRef self(copy);
        engine::tween::Float(
            copy, [old] { return old->Alpha(); }, [old](float a) { old->SetAlpha(a); }, 0,
            kFadeSeconds)
            .OnComplete([self] {
                if (self) self->Destroy();
            });
    }
    RefreshLamps();
}

void LampObs::LightPieceAction(int colour, int lamp) {
    level::GameControl* gc = level::GameControl::Instance();
    engine::Node* bg = m_bg.Get();
    if (!gc || !bg || lamp < 0 || static_cast<size_t>(lamp) >= m_lampList.size()) return;
    engine::Node* at = m_lampList[static_cast<size_t>(lamp)].Get();
    engine::Node* effect =
        specials::NewEffect(*gc, "LightPiece_" + std::to_string(colour), {}, kEffectSeconds);
    if (!effect || !at) return;
    effect->SetParent(bg);
    effect->localPosition = at->localPosition;
}

bool LampObs::MatchObs(int colour) {
    return colour == m_type;
}

// Expects m_level to be lowered already: the hit from 6 to 5 switches off lamp 5, so the lamps go
// out from the last to the first.
void LampObs::SetLevel() {
    if (m_level < 0 || static_cast<size_t>(m_level) >= m_lampList.size()) return;
    if (engine::Node* lamp = m_lampList[static_cast<size_t>(m_level)].Get()) lamp->SetActive(false);
    LightPieceAction(m_type, m_level);
}

void ClearLamp(level::GameControl& gc, LampObs& lamp, int x, int y) {
    lamp.m_level -= 1;
    lamp.SetLevel();
    specials::CollectTarget(gc, x, y, kLampGoal);
    ResetBlock(gc, lamp);
    if (lamp.m_level > 0) return;
    // Read out while the board still exists, since the effect plays after it is destroyed. An
    // anchor at (2, 5) puts the effect at (3, 4).
    const int ax = lamp.m_row, ay = lamp.m_col;
    FreeBlock(gc, lamp);
    lamp.node().Destroy();
    PlayCellEffect(gc, "LightBoxPiece", ax + 1, ay - 1);
}

}  // namespace obstacles
