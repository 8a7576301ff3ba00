#pragma once
// A viewport that shows part of a larger content node and lets the player drag it, on the
// horizontal and/or vertical axis, never past the content's ends. The viewport (the view's
// own node unless set) clips the content with a RectMask, added at start when missing.
// Positions are normalized per axis: x 0 shows the content's left end and 1 its right end;
// y 0 its bottom and 1 its top. A content no longer than the viewport on an axis stays at
// its start there (left, top). Drags reach the view from any raycast target below it, so
// the view's node usually carries an Image to catch drags between its items.

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    NodeRef content;
    NodeRef viewport;
    bool horizontal = false;
    bool vertical = true;
    std::function<void(PointerEvent&)> onBeginDrag;
    std::function<void(PointerEvent&)> onEndDrag;

    Vec2 NormalizedPosition() const;
    // Moves the content at once; each axis is clamped to 0..1, whether it scrolls or not.
    void ScrollTo(Vec2 normalized);
    bool IsDragging() const { return dragging_; }

    void Fields(FieldBinder& b) override;

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;

protected:
    void Start() override;
    void OnDisable() override { dragging_ = false; }

private:
    struct Span {
        float lo, hi;
    };
    Node* Viewport() const;
    // The content's and the viewport's extent on an axis, in the content's parent space.
    Span ContentSpan(const Node& c, int axis) const;
    Span ViewSpan(const Node& c, int axis) const;
    float AxisPosition(const Node& c, int axis) const;
    void SetAxisPosition(Node& c, int axis, float normalized);
    Vec2 ToContentParent(const Node& c, Vec2 world) const;

    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec3 dragStartContent_;
};

}  // namespace engine
