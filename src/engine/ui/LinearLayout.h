#pragma once
// Children in one row (HorizontalLayout, left to right) or one column (VerticalLayout, top
// to bottom) with `spacing` between them. With a "control child size" flag on, the layout
// sets that dimension of every child: along the row or column the length is shared
// equally, across it each child fills the padded area.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    void Layout() override;
    void Fields(FieldBinder& b) override;

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

}  // namespace engine
