/*
 * Supplies the steps concrete layouts share: choosing the children that take part, finding the
 * padded area and placing a child by its centre. All of it works in the node's local space, with
 * the origin at the rect's centre and y up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/FieldBinder.h"
#include "engine/Node.h"
#include "engine/ui/EnumField.h"

namespace engine {

void LayoutGroup::Fields(FieldBinder& b) {
    b("paddingLeft", paddingLeft);
    b("paddingRight", paddingRight);
    b("paddingTop", paddingTop);
    b("paddingBottom", paddingBottom);
    BindEnum(b, *this, "childAlignment", childAlignment, kAlignmentCount);
}

std::vector<Node*> LayoutGroup::ActiveChildren() const {
    std::vector<Node*> out;
    for (size_t i = 0; i < node().ChildCount(); ++i) {
        Node* c = node().Child(i);
        if (c->ActiveSelf() && !c->IsDying()) out.push_back(c);
    }
    return out;
}

LayoutGroup::Area LayoutGroup::ContentArea() const {
    Vec2 s = node().RectSize();
    return {-s.x * 0.5f + paddingLeft, s.x * 0.5f - paddingRight, -s.y * 0.5f + paddingBottom,
            s.y * 0.5f - paddingTop};
}

// localPosition counts from the child's anchor point, so the anchor's offset is taken off. In a
// rect 200 wide, anchor x 1 lies at +100, and a centre at 30 gives localPosition.x -70.
void LayoutGroup::PlaceChild(Node* child, Vec2 centre) const {
    Vec2 s = node().RectSize();
    Vec2 anchorOffset{(child->anchor.x - 0.5f) * s.x, (child->anchor.y - 0.5f) * s.y};
    child->localPosition.x = centre.x - anchorOffset.x;
    child->localPosition.y = centre.y - anchorOffset.y;
}

}  // namespace engine
