/*
 * Keeps the scene tree, its transforms and its active state consistent. Each node owns its
 * children and components, while parent_ and scene_ are plain back pointers that must be updated
 * whenever a node moves. Top-level nodes hang under a hidden root that Parent() hides but parent_
 * does not, so ownership and activity walks include the root while transform walks stop below it.
 * Changes of activity are measured before and after an edit and handed to the scene, which runs
 * the hooks unless it is batching.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>
#include <numbers>

#include "engine/Scene.h"

namespace engine {

// The product applies o first and then this matrix, so a chain reads parent * child.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A transform scaled to nothing has no inverse; the all-zero result maps every point to the
    // origin instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Vec2 Affine::AxisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }

Node::Node(Scene* scene, Node* parent, std::string name)
    : name_(std::move(name)), scene_(scene), parent_(parent) {}

Node::~Node() {
    // Children go first so that a component's destructor never sees a half-dead parent.
    children_.clear();
    components_.clear();
}

Node* Node::Parent() const {
    // A parent without a parent of its own is the scene's root, reported as null.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

std::string Node::Path() const {
    if (!parent_) return {};
    std::string up = parent_->Path();
    return up.empty() ? name_ : up + "/" + name_;
}

Node* Node::CreateChild(std::string name) {
    auto child = std::unique_ptr<Node>(new Node(scene_, this, std::move(name)));
    Node* raw = child.get();
    children_.push_back(std::move(child));
    // A child made under a dying node starts out dying too, so the subtree stays uniformly marked.
    if (IsDying()) raw->MarkDyingTree();
    return raw;
}

void Node::SetParent(Node* parent, int index) {
    if (!parent) parent = scene_->Root();
    if (parent == parent_) {
        if (index >= 0) SetSiblingIndex(index);
        return;
    }
    assert(parent_ && "a scene root has no parent to change");
    if (parent == this || parent->IsDescendantOf(this)) return;  // would make a cycle
    // Taken before the move, because afterwards the old ancestors can no longer be asked.
    bool wasActive = ActiveInHierarchy();
    auto& from = parent_->children_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is lifted out before the erase; otherwise erasing the slot would destroy this
    // node.
    std::unique_ptr<Node> self = std::move(*it);
    from.erase(it);
    auto& to = parent->children_;
    size_t at = index < 0 ? to.size() : std::min<size_t>(static_cast<size_t>(index), to.size());
    to.insert(to.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    parent_ = parent;
    // The scene must be switched before RefreshActive, which calls the hooks on scene_.
    if (parent->scene_ != scene_) SetSceneRecursive(parent->scene_);
    RefreshActive(wasActive);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int cur = SiblingIndex();
    int last = static_cast<int>(sib.size()) - 1;
    // The index refers to the list after removal. With A, B, C, moving A to 2 leaves B, C and
    // inserts at the end: B, C, A.
    int to = index < 0 || index > last ? last : index;
    if (cur == to) return;
    std::unique_ptr<Node> self = std::move(sib[static_cast<size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + to, std::move(self));
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" find the same node as "a/b", and an empty
        // path returns this node.
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->IsDying()) {
                next = ch.get();
                break;
            }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

// Each child's whole subtree is searched before its next sibling, and dying branches are skipped
// entirely.
Node* Node::FindDeep(std::string_view name) const {
    for (auto& ch : children_) {
        if (ch->IsDying()) continue;
        if (ch->name_ == name) return ch.get();
        if (Node* n = ch->FindDeep(name)) return n;
    }
    return nullptr;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::SetActive(bool on) {
    // An unchanged flag returns early, and under an inactive ancestor the flag changes without any
    // hook running.
    if (activeSelf_ == on) return;
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = on;
    RefreshActive(wasActive);
}

void Node::RefreshActive(bool wasActive) {
    bool now = ActiveInHierarchy();
    if (now == wasActive || scene_->Batching()) return;
    if (now)
        scene_->ActivateTree(this);
    else
        scene_->DeactivateTree(this);
}

Vec2 Node::RectSize() const {
    if (stretch) {
        // A chain of stretched nodes takes the size of the nearest unstretched ancestor; a
        // stretched top-level node uses its own size.
        if (Node* p = Parent()) return p->RectSize();
    }
    return size;
}

Affine Node::LocalMatrix() const {
    Vec2 offset{};
    if (Node* p = Parent()) {
        Vec2 ps = p->RectSize();
        // The anchor is a fraction of the parent's rect, measured from its centre: with a parent
        // 200 wide, anchor.x of 1 gives 100, the right edge, and 0.5 gives 0.
        offset = {(anchor.x - 0.5f) * ps.x, (anchor.y - 0.5f) * ps.y};
    }
    float rad = localRotation.z * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y,
            localPosition.x + offset.x, localPosition.y + offset.y};
}

Affine Node::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (const Node* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Node::WorldPosition() const {
    Vec2 p = WorldMatrix().Apply({0, 0});
    float z = localPosition.z;
    // Depth is a plain sum up the tree; scale and rotation do not affect it.
    for (const Node* n = Parent(); n; n = n->Parent()) z += n->localPosition.z;
    return {p.x, p.y, z};
}

void Node::SetWorldPosition(Vec3 world) {
    Vec2 local = world.XY();
    if (Node* p = Parent()) local = p->WorldMatrix().Inverse().Apply(world.XY());
    Affine lm = LocalMatrix();
    // localPosition is measured from the anchor offset baked into LocalMatrix's translation.
    Vec2 offset{lm.tx - localPosition.x, lm.ty - localPosition.y};
    // With an anchor offset of 100 and a target at 130 in parent space, localPosition.x becomes
    // 30. z is left as it was.
    localPosition.x = local.x - offset.x;
    localPosition.y = local.y - offset.y;
}

bool Node::ContainsWorldPoint(Vec2 world) const {
    Affine m = WorldMatrix();
    // Needed because the zero inverse would put every world point at the centre, making the node
    // hit everywhere.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
    Vec2 local = m.Inverse().Apply(world);
    Vec2 s = RectSize();
    return std::fabs(local.x) <= s.x * 0.5f && std::fabs(local.y) <= s.y * 0.5f;
}

void Node::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->node_ = this;
    components_.push_back(std::move(c));
    if (IsDying()) {
        raw->MarkDying();
        return;
    }
    // During a batch the scene only notes the node, and no hook is run from here.
    if (scene_->Batching()) {
        scene_->NoteBatched(this);
        return;
    }
    if (ActiveInHierarchy()) scene_->AwakeAndEnable(this);
}

void Node::DetachComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
}

// Update registration and pending starts belong to a scene, so components already awake or still
// waiting to start are entered in the new one.
void Node::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : components_) {
        if (c->awoken_ && c->wantsUpdate_) s->RegisterUpdate(c.get());
        if (c->enableHooked_ && !c->started_) s->QueueStart(c.get());
    }
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

void Node::MarkDyingTree() {
    MarkDying();
    for (auto& c : components_) c->MarkDying();
    for (auto& ch : children_) ch->MarkDyingTree();
}

void Node::Destroy() {
    if (IsDying() || !parent_) return;
    // Marked before queueing, so the subtree already reads as dying when this returns; a second
    // call then does nothing.
    MarkDyingTree();
    scene_->QueueDestroy(this);
}

void Node::MarkPersistent() {
    if (Scene* keep = scene_->PersistentScene(); keep && keep != scene_) {
        SetParent(keep->Root());
    }
}

}  // namespace engine
