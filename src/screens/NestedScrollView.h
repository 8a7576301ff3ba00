#pragma once
// A scroll view inside another that scrolls the other way, as the shop's list on the map's
// paged view: a drag that starts mostly along the axis this view does not scroll goes to the
// nearest scroll view above it for its whole length, so the pages still turn from the list.

#include "engine/ui/ScrollView.h"

namespace screens {

class NestedScrollView : public engine::ScrollView {
public:
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;

private:
    engine::ScrollView* Outer() const;

    engine::Ref<engine::ScrollView> outer_;
};

}  // namespace screens
