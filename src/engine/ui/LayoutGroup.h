#pragma once
// Base of the layouts: places the node's active children inside its rect less the padding,
// the block of them aligned by `childAlignment`. A layout runs when it is enabled and when
// Layout() is called; code that adds, removes, shows or hides children calls it again.
// Children's sizes are used unscaled, so a child popping in does not shift its siblings.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Alignment.h"

namespace engine {

class Node;

class LayoutGroup : public Component {
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Alignment childAlignment = Alignment::UpperLeft;

    virtual void Layout() = 0;

    void Fields(FieldBinder& b) override;

protected:
    void OnEnable() override { Layout(); }

    std::vector<Node*> ActiveChildren() const;
    // The padded area in the node's local space.
    struct Area {
        float left, right, bottom, top;
        float Width() const { return right - left; }
        float Height() const { return top - bottom; }
    };
    Area ContentArea() const;
    // Puts a child's centre at `centre` in this node's local space, whatever its anchor.
    void PlaceChild(Node* child, Vec2 centre) const;
};

}  // namespace engine
