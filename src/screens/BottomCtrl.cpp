#include "screens/BottomCtrl.h"

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"

namespace screens {

namespace tween = engine::tween;

void BottomCtrl::Fields(engine::FieldBinder& b) {
    b("m_pageBtns", m_pageBtns);
}

void BottomCtrl::Awake() {
    engine::Ref<BottomCtrl> self(this);
    for (size_t i = 0; i < m_pageBtns.size(); ++i) {
        engine::Node* tab = m_pageBtns[i].Get();
        auto* btn = tab ? tab->GetComponent<engine::Button>() : nullptr;
        if (!btn) continue;
        const int index = static_cast<int>(i);
        btn->onClick.AddListener([self, index] {
            if (self.Alive()) self->OnPageItemClick(index);
        });
    }
    auto& center = core::EventCenter::Instance();
    center.AddListener(core::events::RefreshBtn, this, &BottomCtrl::OnRefreshBtn);
    center.AddListener(core::events::RefreshDot, this, &BottomCtrl::OnRefreshDot);
}

void BottomCtrl::OnDestroy() {
    auto& center = core::EventCenter::Instance();
    center.RemoveListener(core::events::RefreshBtn, this, &BottomCtrl::OnRefreshBtn);
    center.RemoveListener(core::events::RefreshDot, this, &BottomCtrl::OnRefreshDot);
}

void BottomCtrl::OnPageItemClick(int index) {
    if (index == current_ || index < 0 || index >= static_cast<int>(m_pageBtns.size())) return;
    if (engine::Node* old = m_pageBtns[static_cast<size_t>(current_)].Get()) {
        tween::Size(old, {kNormalWidth, kHeight}, 0.15f);
        if (engine::Node* label = old->Child(2)) label->SetActive(false);
        if (engine::Node* icon = old->Child(1)) {
            icon->localScale = {0.8f, 0.8f, 1};
            tween::LocalMoveY(icon, 0, 0.1f);
        }
        if (engine::Node* light = old->Child(0)) {
            light->size = {kNormalWidth, kHeight};
            light->SetActive(false);
        }
    }
    if (engine::Node* tab = m_pageBtns[static_cast<size_t>(index)].Get()) {
        tween::Size(tab, {kSelectedWidth, kHeight}, 0.15f);
        if (engine::Node* label = tab->Child(2)) label->SetActive(true);
        if (engine::Node* icon = tab->Child(1)) {
            tween::NewSequence(icon)
                .Append(tween::Scale(icon, 1.2f, 0.1f))
                .Append(tween::Scale(icon, 1.f, 0.1f));
            tween::LocalMoveY(icon, 40, 0.15f);
        }
        if (engine::Node* light = tab->Child(0)) {
            light->SetActive(true);
            tween::Size(light, {kSelectedWidth - 9, kHeight}, 0.15f);
        }
    }
    current_ = index;
    relayout_ = 0.2f;
    core::EventCenter::Instance().Dispatch(core::events::PageToView, index);
}

void BottomCtrl::Update(float dt) {
    if (relayout_ <= 0) return;
    relayout_ -= dt;
    if (auto* layout = node().GetComponent<engine::LayoutGroup>()) layout->Layout();
}

void BottomCtrl::OnRefreshBtn(const std::any& page) {
    if (const int* p = std::any_cast<int>(&page)) OnPageItemClick(*p);
}

void BottomCtrl::OnRefreshDot(const std::any& on) {
    const bool* show = std::any_cast<bool>(&on);
    if (!show || m_pageBtns.empty() || !m_pageBtns[0]) return;
    engine::Node* icon = m_pageBtns[0]->Child(1);
    if (engine::Node* dot = icon ? icon->Child(0) : nullptr) dot->SetActive(*show);
}

}  // namespace screens
