#pragma once
// A scene object: name, parent and children, active flag, a 2D transform with a rect size,
// and the components that give it behaviour. Children are drawn and hit-tested in order,
// later siblings on top.
//
// Coordinates are reference units with y up. A node's position is relative to its
// anchor point in the parent's rect (the parent's centre by default); its pivot is its
// centre. Rotation is in degrees around z.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Scene;

// 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    // Length of the unit x and y axes after the transform.
    Vec2 AxisScale() const;
};

class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Names from the scene root down, e.g. "Canvas/UIRoot/ShopLayer".
    std::string Path() const;
    Scene* GetScene() const { return scene_; }

    // Hierarchy.
    Node* Parent() const;  // null for a scene's top-level objects
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    Node* CreateChild(std::string name);
    // Moves this node under another parent (null: top level of its scene), keeping its
    // local transform, at `index` among the siblings (-1: last).
    void SetParent(Node* parent, int index = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsDescendantOf(const Node* ancestor) const;
    // A child by relative path "a/b/c" (direct names only), null when absent.
    Node* Find(std::string_view path) const;
    // The first descendant with this name, depth first.
    Node* FindDeep(std::string_view name) const;

    // Active flags.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool on);

    // Transform.
    Vec3 localPosition{};
    Vec3 localScale = Vec3::One();
    Vec3 localRotation{};   // degrees; z is the 2D rotation
    Vec2 size{100, 100};    // the rect's width and height before scaling
    Vec2 anchor{0.5f, 0.5f};  // where in the parent's rect localPosition is measured from
    bool stretch = false;   // the rect follows the parent's size (full-screen backdrops)

    Vec2 RectSize() const;
    // Local to parent space, and local to world (scene) space.
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    // World-space point of a point given in this node's local space.
    Vec2 LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    // World scale of the unit axes (parents' scales multiplied in).
    Vec2 LossyScale() const { return WorldMatrix().AxisScale(); }
    // Whether a world point lies inside this node's rect.
    bool ContainsWorldPoint(Vec2 world) const;

    // Components. T may also be an interface a component implements (a pointer handler).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    void AddComponent(std::unique_ptr<Component> c) { Attach(std::move(c)); }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDying()) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // Depth first, this node included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDying()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->Parent())
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t i) const { return components_[i].get(); }

    // Destruction is deferred to the end of the frame; the node and its subtree read as
    // dying at once, so their timers, tweens and handlers stop now.
    void Destroy();

    // Keep this node (a top-level object) alive across scene loads.
    void MarkPersistent();

private:
    friend class Scene;
    friend class Component;
    Node(Scene* scene, Node* parent, std::string name);

    void Attach(std::unique_ptr<Component> c);
    void DetachComponent(Component* c);
    void SetSceneRecursive(Scene* s);
    // Hook transitions when the node's active-in-hierarchy state may have changed.
    void RefreshActive(bool wasActive);
    void MarkDyingTree();

    std::string name_;
    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;  // the scene's hidden root for top-level objects
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
};

using NodeRef = Ref<Node>;

}  // namespace engine
