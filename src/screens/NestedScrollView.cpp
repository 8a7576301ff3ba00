/*
 * Lets one scroll view sit inside another by passing on drags along an axis it does not scroll
 * itself. The choice is made once, as the drag begins, and outer_ holds it until the end, so later
 * events of the gesture follow the same view.
 */
#include "screens/NestedScrollView.h"

#include <cmath>

#include "engine/Node.h"

namespace screens {

engine::ScrollView* NestedScrollView::Outer() const {
    for (engine::Node* n = node().Parent(); n; n = n->Parent())
        if (auto* view = n->GetComponent<engine::ScrollView>()) return view;
    return nullptr;
}

void NestedScrollView::OnBeginDrag(engine::PointerEvent& e) {
    const engine::Vec2 d = e.position - e.pressPosition;
    // A move of (12, 5) counts as horizontal; equal distances count as vertical.
    const bool alongX = std::fabs(d.x) > std::fabs(d.y);
    const bool mine = alongX ? horizontal : vertical;
    engine::ScrollView* outer = mine ? nullptr : Outer();
    // If the nearest outer view cannot scroll this axis either, the drag stays here.
    if (outer && (alongX ? outer->horizontal : outer->vertical)) {
        outer_ = engine::Ref<engine::ScrollView>(outer);
        outer->OnBeginDrag(e);
        return;
    }
    outer_ = {};
    ScrollView::OnBeginDrag(e);
}

void NestedScrollView::OnDrag(engine::PointerEvent& e) {
    if (outer_)
        outer_->OnDrag(e);
    else
        ScrollView::OnDrag(e);
}

void NestedScrollView::OnEndDrag(engine::PointerEvent& e) {
    if (auto* outer = outer_.Get()) {
        // Cleared before the call, so the next drag starts with no choice made.
        outer_ = {};
        outer->OnEndDrag(e);
        return;
    }
    ScrollView::OnEndDrag(e);
}

}  // namespace screens
