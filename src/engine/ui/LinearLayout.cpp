/*
 * Arranges children in two passes over one list: the first sets the controlled sizes and adds up
 * the block's length, the second walks from the aligned start edge and places each child. Sizes
 * must be final before the second pass, because the start edge depends on their total.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

#include "engine/FieldBinder.h"
#include "engine/Node.h"

namespace engine {

void LinearLayout::Fields(FieldBinder& b) {
    LayoutGroup::Fields(b);
    b("spacing", spacing);
    b("controlChildWidth", controlChildWidth);
    b("controlChildHeight", controlChildHeight);
}

void LinearLayout::Layout() {
    std::vector<Node*> kids = ActiveChildren();
    if (kids.empty()) return;
    Area area = ContentArea();
    float n = static_cast<float>(kids.size());
    float along = vertical_ ? area.Height() : area.Width();
    // Three children with spacing 10 in a length of 320 get (320 - 20) / 3 = 100 each. Spacing
    // that exceeds the area gives 0, not a negative size.
    float share = std::max(0.f, (along - spacing * (n - 1)) / n);
    bool controlAlong = vertical_ ? controlChildHeight : controlChildWidth;
    bool controlAcross = vertical_ ? controlChildWidth : controlChildHeight;

    float total = spacing * (n - 1);
    for (Node* c : kids) {
        float& a = vertical_ ? c->size.y : c->size.x;
        float& x = vertical_ ? c->size.x : c->size.y;
        if (controlAlong) a = share;
        if (controlAcross) x = std::max(0.f, vertical_ ? area.Width() : area.Height());
        Vec2 s = c->RectSize();
        total += vertical_ ? s.y : s.x;
    }

    Vec2 f = AlignmentFraction(childAlignment);
    if (vertical_) {
        // With f.y 1 the column starts at the top edge; with 0 its last child ends at the bottom
        // edge. A column longer than the area makes the free space negative and spills past the
        // end opposite its alignment.
        float y = area.top - (area.Height() - total) * (1 - f.y);
        for (Node* c : kids) {
            Vec2 s = c->RectSize();
            float cx = area.left + s.x * 0.5f + (area.Width() - s.x) * f.x;
            PlaceChild(c, {cx, y - s.y * 0.5f});
            y -= s.y + spacing;
        }
    } else {
        float x = area.left + (area.Width() - total) * f.x;
        for (Node* c : kids) {
            Vec2 s = c->RectSize();
            float cy = area.bottom + s.y * 0.5f + (area.Height() - s.y) * f.y;
            PlaceChild(c, {x + s.x * 0.5f, cy});
            x += s.x + spacing;
        }
    }
}

}  // namespace engine
