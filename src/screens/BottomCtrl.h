#pragma once
// The map's bar of five tabs under the pages. The selected tab is wider, shows its label and
// lifts its icon; selecting another tab asks the page view for that page ("PageToView"), and
// "RefreshBtn" (a drag ended on a page, or any screen turning the map) selects a tab. Each tab
// has the children 0 highlight, 1 icon (tab 0's icon carries the red dot as its child 0), 2
// label.

#include <any>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"

namespace screens {

class BottomCtrl : public engine::Component {
public:
    std::vector<engine::NodeRef> m_pageBtns;

    static constexpr float kNormalWidth = 137, kSelectedWidth = 197, kHeight = 149;

    void OnPageItemClick(int index);
    void OnRefreshBtn(const std::any& page);
    void OnRefreshDot(const std::any& on);
    int CurrentTab() const { return current_; }

    void Fields(engine::FieldBinder& b) override;

    BottomCtrl() { SetWantsUpdate(true); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // The bar's layout follows the tabs' widths while they change.
    void Update(float dt) override;

private:
    int current_ = 2;
    float relayout_ = 0;
};

}  // namespace screens
