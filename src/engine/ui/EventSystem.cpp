/*
 * Routes pointer, text and key input to handler components. A down hit-tests once and records in
 * `presses_` which nodes get the later events; moves and the up work from that record, and the up
 * removes it. Handlers may call back into the system, so the press is copied and the map updated
 * before anything is delivered. Focus is kept apart from the presses and changes through SetFocus,
 * which a press off the focused field and a Submit key also call.
 */
#include "engine/ui/EventSystem.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

template <class T>
T* Enabled(const Node* n) {
    for (size_t i = 0; i < n->ComponentCount(); ++i)
        if (auto* t = dynamic_cast<T*>(n->ComponentAt(i)); t && t->Enabled() && !t->IsDying())
            return t;
    return nullptr;
}

bool IsRaycastTarget(const Node* n) {
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
        Component* c = n->ComponentAt(i);
        if (!c->Enabled() || c->IsDying()) continue;
        if (auto* img = dynamic_cast<Image*>(c); img && img->raycastTarget) return true;
        if (auto* txt = dynamic_cast<Text*>(c); txt && txt->raycastTarget) return true;
    }
    return false;
}

// Tests a subtree against a canvas point. Being outside a node's rect does not end the search,
// since children may reach beyond their parent; a RectMask is what cuts them off.
Node* HitNode(Node* n, Vec2 p) {
    if (!n->ActiveSelf() || n->IsDying()) return nullptr;
    if (auto* g = Enabled<CanvasGroup>(n); g && !g->blocksRaycasts) return nullptr;
    bool inside = n->ContainsWorldPoint(p);
    if (!inside && Enabled<RectMask>(n)) return nullptr;
    // Later siblings are drawn on top, so they are asked first, and the node itself comes after
    // all its children.
    for (size_t i = n->ChildCount(); i-- > 0;)
        if (Node* hit = HitNode(n->Child(i), p)) return hit;
    return inside && IsRaycastTarget(n) ? n : nullptr;
}

template <class H>
bool HasHandler(const Node* n) {
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
        Component* c = n->ComponentAt(i);
        if (c->IsActiveAndEnabled() && !c->IsDying() && dynamic_cast<H*>(c)) return true;
    }
    return false;
}

template <class H>
Node* FindHandler(Node* from) {
    for (Node* n = from; n; n = n->Parent())
        if (HasHandler<H>(n)) return n;
    return nullptr;
}

// Every live handler of the target node in turn, re-checked before each call.
template <class H, class Call>
void Deliver(const NodeRef& target, Call&& call) {
    // The handlers are gathered as weak handles first, because a call may add or remove components
    // and upset a running index. Disabled ones are gathered too: the state is judged just before
    // each call, so a handler switched on by an earlier one still hears the event.
    Node* n = target.Get();
    if (!n || n->IsDying()) return;
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < n->ComponentCount(); ++i)
        if (dynamic_cast<H*>(n->ComponentAt(i))) handlers.emplace_back(n->ComponentAt(i));
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || c->IsDying() || !c->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<H*>(c));
    }
}

std::string Describe(const Node* n) {
    return n ? n->Path() : std::string("nothing");
}

}  // namespace

EventSystem::EventSystem(SceneManager& scenes) : scenes_(scenes) {}

Node* EventSystem::HitTest(Vec2 position) const {
    // Front to back: the persistent scene is drawn over the open one.
    Scene* scenes[] = {&scenes_.Persistent(), scenes_.Active()};
    for (Scene* s : scenes) {
        if (!s) continue;
        Node* root = s->Root();
        // The scene's root is not tested itself, so it can't be a hit.
        for (size_t i = root->ChildCount(); i-- > 0;)
            if (Node* hit = HitNode(root->Child(i), position)) return hit;
    }
    return nullptr;
}

PointerEvent EventSystem::MakeEvent(int pointerId, const Press& p, Vec2 position, Vec2 delta) {
    PointerEvent e;
    e.position = position;
    e.pressPosition = p.pressPosition;
    e.delta = delta;
    e.pointerId = pointerId;
    e.system = this;
    return e;
}

void EventSystem::PointerDown(int pointerId, Vec2 position) {
    // The old press ends where it was last seen, with its up event and, if it qualifies, its
    // click, before the new one is recorded.
    if (auto it = presses_.find(pointerId); it != presses_.end())
        PointerUp(pointerId, it->second.lastPosition);
    Press p;
    p.pressPosition = p.lastPosition = position;
    Node* hit = HitTest(position);
    if (hit) {
        p.downTarget = FindHandler<IPointerDownHandler>(hit);
        p.upTarget = FindHandler<IPointerUpHandler>(hit);
        p.clickTarget = FindHandler<IPointerClickHandler>(hit);
        // Both are found by climbing from the same hit, so when both exist they are the same node
        // or one stands above the other.
        Node* drag = FindHandler<IDragHandler>(hit);
        Node* begin = FindHandler<IBeginDragHandler>(hit);
        // The nearer of the two: a begin-drag handler alone still takes the drag.
        p.dragTarget =
            drag && begin ? (begin->IsDescendantOf(drag) ? begin : drag) : (drag ? drag : begin);
    }
    // A press anywhere but on the focused field ends its editing.
    if (Component* f = focus_.Get()) {
        // The handler is looked up from the hit, so a press on a child of the focused field, such
        // as its label, keeps the focus.
        Node* focusable = hit ? FindHandler<ITextInputHandler>(hit) : nullptr;
        if (focusable != f->GetNode()) SetFocus(nullptr);
    }
    // Stored before delivery, so a down handler that asks IsPressed gets true and one that lifts
    // the pointer finds the press.
    presses_[pointerId] = p;
    PointerEvent e = MakeEvent(pointerId, p, position, {});
    Deliver<IPointerDownHandler>(p.downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(int pointerId, Vec2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    Press p = it->second;  // a handler may lift or press pointers meanwhile
    Vec2 delta = position - p.lastPosition;
    p.lastPosition = position;
    // The distance is measured from the press point, not the last position, so small steps add up:
    // with a threshold of 10, three moves of 4 in one direction begin the drag at 12. Without a
    // drag target the press stays a possible click however far it moves.
    bool begin = !p.dragging && p.dragTarget.Alive() &&
                 (position - p.pressPosition).Length() >= dragThreshold;
    if (begin) p.dragging = true;
    it->second = p;
    PointerEvent e = MakeEvent(pointerId, p, position, delta);
    if (begin)
        Deliver<IBeginDragHandler>(p.dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    // The begin handler may have lifted the pointer, so the press is looked up again. The move
    // that begins a drag also delivers the first OnDrag.
    if (p.dragging && presses_.count(pointerId))
        Deliver<IDragHandler>(p.dragTarget, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(int pointerId, Vec2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    Press p = it->second;
    // Removed before any handler runs, so IsPressed is already false for them and a nested up on
    // the same pointer does nothing.
    presses_.erase(it);
    ++releases_;
    Node* hit = HitTest(position);
    Node* clickNow = hit ? FindHandler<IPointerClickHandler>(hit) : nullptr;
    // Decided before the up handlers run, so a node they move or cover doesn't change the outcome.
    // The Alive test also keeps a press with no click target from matching a release that finds
    // none.
    bool click = !p.dragging && p.clickTarget.Alive() && clickNow == p.clickTarget.Get();
    PointerEvent e = MakeEvent(pointerId, p, position, position - p.lastPosition);
    Deliver<IPointerUpHandler>(p.upTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (click)
        Deliver<IPointerClickHandler>(p.clickTarget,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (p.dragging)
        Deliver<IEndDragHandler>(p.dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

void EventSystem::TextInput(std::string_view utf8) {
    Component* c = focus_.Get();
    if (!c || c->IsDying() || !c->IsActiveAndEnabled()) return;
    // SetFocus admits just ITextInputHandlers, so this cast finds the interface.
    dynamic_cast<ITextInputHandler*>(c)->OnTextInput(utf8);
}

void EventSystem::KeyInput(EditKey key) {
    Component* c = focus_.Get();
    if (!c || c->IsDying() || !c->IsActiveAndEnabled()) return;
    dynamic_cast<ITextInputHandler*>(c)->OnEditKey(key);
    // The field handles the key first and is told of the lost focus afterwards.
    if (key == EditKey::Submit) SetFocus(nullptr);
}

void EventSystem::SetFocus(Component* c) {
    if (c && (c->IsDying() || !dynamic_cast<ITextInputHandler*>(c))) c = nullptr;
    if (focus_.Get() == c) return;
    Ref<Component> old = focus_;
    // Set before the old field is told, so a SetFocus made from its handler is not overwritten on
    // return.
    focus_ = c;
    if (Component* o = old.Get(); o && !o->IsDying())
        dynamic_cast<ITextInputHandler*>(o)->OnFocusChanged(false);
    // The old field's end-of-edit handler may have moved the focus on again.
    if (Component* n = focus_.Get(); n && n == c)
        dynamic_cast<ITextInputHandler*>(n)->OnFocusChanged(true);
}

bool EventSystem::ClickNode(Node* node) {
    NodeRef target(node);
    if (!target.Alive() || !node->ActiveInHierarchy()) {
        LogWarning("ClickNode: " + Describe(node) + " is not active");
        return false;
    }
    Vec2 centre = node->LocalToWorld({0, 0});
    Node* hit = HitTest(centre);
    // A hit on a descendant counts, because the press bubbles up from there: a button's label may
    // well be what catches it.
    if (!hit || (hit != node && !hit->IsDescendantOf(node))) {
        LogWarning("ClickNode: " + node->Path() + " is covered by " + Describe(hit));
        return false;
    }
    // No move comes between the two, so the pair is not taken for a drag.
    PointerDown(kClickPointerId, centre);
    PointerUp(kClickPointerId, centre);
    return true;
}

}  // namespace engine
