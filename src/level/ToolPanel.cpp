/*
 * Shows an armed tool by its index and turns two button clicks into events, so no controller is
 * referenced. Awake wires the clicks and scales the title's parent on narrow screens; SetTitle
 * fills in the pictures and texts. RememberHome and ReturnHome bracket a temporary move to another
 * parent and share the three home fields.
 */
#include "level/ToolPanel.h"

#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/ScreenConsts.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/InLevelTools.h"

namespace level {

void ToolPanel::Fields(engine::FieldBinder& b) {
    b("m_toolLight", m_toolLight);
    b("m_icon", m_icon);
    b("m_title", m_title);
    b("m_iconSps", m_iconSps);
    b("m_titleSps", m_titleSps);
    b("m_nameText", m_nameText);
    b("m_detailText", m_detailText);
    b("shuffleBtn", shuffleBtn);
}

void ToolPanel::Awake() {
    auto& screen = engine::Engine::Current().screen;
    const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
    if (h > 0 && core::ScreenConsts::IsNarrow(w, h) && m_title)
        if (engine::Node* parent = m_title->node().Parent())
            parent->localScale = engine::Vec3::All(core::ScreenConsts::FitScale(w, h));
    // The listeners test this Ref before use, because a click may come after the panel is gone.
    engine::Ref<ToolPanel> self(this);
    if (auto* own = node().GetComponent<engine::Button>())
        own->onClick.AddListener([self] {
            if (self) self->OnClickEvent();
        });
    if (shuffleBtn)
        shuffleBtn->onClick.AddListener([self] {
            if (self) self->OnShuffleEvent();
        });
}

void ToolPanel::SetLightPos(engine::Vec3 world) {
    if (m_toolLight) m_toolLight->SetWorldPosition(world);
}

void ToolPanel::SetTitle(int tool) {
    // An index outside kTools leaves the panel unchanged, shuffle button included.
    if (tool < 0 || tool >= static_cast<int>(kTools.size())) return;
    const auto i = static_cast<size_t>(tool);
    if (m_icon && i < m_iconSps.size()) m_icon->sprite = m_iconSps[i];
    if (m_title && i < m_titleSps.size()) m_title->sprite = m_titleSps[i];
    if (const core::BoosterConfig* table = core::ConfigTables::Boosters()) {
        // The row comes from purchaseRow, not from the tool index; a row past the table's end
        // keeps the old texts.
        const auto row = static_cast<size_t>(kTools[i].purchaseRow);
        if (row < table->boosterDatas.size()) {
            if (m_nameText) m_nameText->text = table->boosterDatas[row].boosterName;
            if (m_detailText) m_detailText->text = table->boosterDatas[row].detail;
        }
    }
    if (shuffleBtn) shuffleBtn->node().SetActive(tool == kDice);
}

void ToolPanel::OnClickEvent() {
    core::EventCenter::Instance().Dispatch(core::events::HidePanel);
}

void ToolPanel::OnShuffleEvent() {
    core::EventCenter::Instance().Dispatch(core::events::BoostClick, engine::Vec3(0, 0, 0));
}

void ToolPanel::RememberHome() {
    // Must run before the panel is reparented, as it reads the node's current place.
    homeParent_ = node().Parent();
    homeIndex_ = node().SiblingIndex();
    homePosition_ = node().localPosition;
}

void ToolPanel::ReturnHome() {
    // The reset below makes a second call do nothing.
    if (!homeParent_) return;
    node().SetParent(homeParent_.Get(), homeIndex_);
    node().localPosition = homePosition_;
    homeParent_.Reset();
}

}  // namespace level
