/*
 * Slides a content node behind a viewport, comparing the extents of both in the content's parent
 * space. AxisPosition turns the two spans into a normalized position, and SetAxisPosition clamps
 * such a position and moves the content to it. A drag stores the pointer and content positions at
 * its start, and each move is worked out from those, so pulling past an end and coming back leaves
 * no drift.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldBinder.h"
#include "engine/ui/RectMask.h"

namespace engine {

void ScrollView::Fields(FieldBinder& b) {
    b("content", content);
    b("viewport", viewport);
    b("horizontal", horizontal);
    b("vertical", vertical);
}

void ScrollView::Start() {
    Viewport()->GetOrAddComponent<RectMask>();
}

Node* ScrollView::Viewport() const {
    Node* v = viewport.Get();
    return v && !v->IsDying() ? v : GetNode();
}

Vec2 ScrollView::ToContentParent(const Node& c, Vec2 world) const {
    Node* p = c.Parent();
    return p ? p->WorldToLocal(world) : world;
}

// The centre comes from the local matrix because localPosition counts from the anchor. The
// absolute scale keeps lo below hi when the content is mirrored.
ScrollView::Span ScrollView::ContentSpan(const Node& c, int axis) const {
    Affine m = c.LocalMatrix();
    float centre = axis == 0 ? m.tx : m.ty;
    float half = (axis == 0 ? c.RectSize().x * std::fabs(c.localScale.x)
                            : c.RectSize().y * std::fabs(c.localScale.y)) *
                 0.5f;
    return {centre - half, centre + half};
}

ScrollView::Span ScrollView::ViewSpan(const Node& c, int axis) const {
    Node* v = Viewport();
    Vec2 half = v->RectSize() * 0.5f;
    Vec2 a = ToContentParent(c, v->LocalToWorld({-half.x, -half.y}));
    Vec2 b = ToContentParent(c, v->LocalToWorld({half.x, half.y}));
    // A mirroring transform can swap the two corners, so the ends are sorted again.
    return axis == 0 ? Span{std::min(a.x, b.x), std::max(a.x, b.x)}
                     : Span{std::min(a.y, b.y), std::max(a.y, b.y)};
}

float ScrollView::AxisPosition(const Node& c, int axis) const {
    Span cs = ContentSpan(c, axis), vs = ViewSpan(c, axis);
    float range = (cs.hi - cs.lo) - (vs.hi - vs.lo);
    // Nothing to scroll: this reports the left or top end, where SetAxisPosition puts such
    // content, and avoids dividing by zero.
    if (range <= 0) return axis == 0 ? 0.f : 1.f;
    return axis == 0 ? (vs.lo - cs.lo) / range : 1.f - (cs.hi - vs.hi) / range;
}

void ScrollView::SetAxisPosition(Node& c, int axis, float normalized) {
    float n = std::clamp(normalized, 0.f, 1.f);
    Span cs = ContentSpan(c, axis), vs = ViewSpan(c, axis);
    // With a view from -50 to 50 and content 300 high, the range is 200. Position 1 puts the
    // content's top at 50; position 0 puts it at 250, which brings the bottom to -50.
    float range = std::max(0.f, (cs.hi - cs.lo) - (vs.hi - vs.lo));
    // Where the content's leading edge (left, top) must go.
    float shift = axis == 0 ? (vs.lo - n * range) - cs.lo : (vs.hi + (1 - n) * range) - cs.hi;
    (axis == 0 ? c.localPosition.x : c.localPosition.y) += shift;
}

Vec2 ScrollView::NormalizedPosition() const {
    Node* c = content.Get();
    if (!c) return {0, 1};
    return {AxisPosition(*c, 0), AxisPosition(*c, 1)};
}

void ScrollView::ScrollTo(Vec2 normalized) {
    Node* c = content.Get();
    if (!c) return;
    SetAxisPosition(*c, 0, normalized.x);
    SetAxisPosition(*c, 1, normalized.y);
}

void ScrollView::OnBeginDrag(PointerEvent& e) {
    if (Node* c = content.Get()) {
        dragging_ = true;
        // From the press, so the content stays under the finger across the threshold.
        dragStartPointer_ = ToContentParent(*c, e.pressPosition);
        dragStartContent_ = c->localPosition;
    }
    if (onBeginDrag) onBeginDrag(e);
}

void ScrollView::OnDrag(PointerEvent& e) {
    Node* c = content.Get();
    // OnDisable clears dragging_, so a view disabled in mid-drag ignores the rest of that drag.
    if (!dragging_ || !c) return;
    Vec2 moved = ToContentParent(*c, e.position) - dragStartPointer_;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float& pos = axis == 0 ? c->localPosition.x : c->localPosition.y;
        pos = (axis == 0 ? dragStartContent_.x + moved.x : dragStartContent_.y + moved.y);
        // Reads back the raw position and writes it clamped: content pulled past its left end
        // reads below 0 and is put back at 0.
        SetAxisPosition(*c, axis, AxisPosition(*c, axis));
    }
}

void ScrollView::OnEndDrag(PointerEvent& e) {
    // Cleared before the callback, which therefore sees IsDragging() as false.
    dragging_ = false;
    if (onEndDrag) onEndDrag(e);
}

}  // namespace engine
