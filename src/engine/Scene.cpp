/*
 * Drives the hooks of a node tree's components: Awake and OnEnable when a node becomes active,
 * Start and Update in the frame phases, OnDisable and OnDestroy at the end. Flags on the component
 * record which hooks have run, and are set before the hook is called so that a nested call does
 * not repeat it. Hooks may add or destroy objects, so the queues hold references that can go dead,
 * and the start, destroy and batch queues are swapped out before being walked.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name)
    : name_(std::move(name)), root_(std::unique_ptr<Node>(new Node(this, nullptr, name_))) {}

// Hooks run while the whole tree still exists, and only then is the memory released. The size is
// read again on each pass, so top-level nodes added by a hook are torn down as well.
Scene::~Scene() {
    unloading_ = true;
    for (size_t i = 0; i < root_->children_.size(); ++i) {
        Node* top = root_->children_[i].get();
        top->MarkDyingTree();
        DestroyTreeHooks(top);
    }
    root_.reset();
}

void Scene::AwakeAndEnable(Node* n) {
    // Index loop: a hook may add components to its own node.
    for (size_t i = 0; i < n->components_.size(); ++i) {
        Component* c = n->components_[i].get();
        if (c->IsDying() || !n->ActiveInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            if (c->wantsUpdate_) RegisterUpdate(c);
        }
        // Tested afresh because Awake may have disabled or destroyed the component or deactivated
        // its node.
        if (c->enabled_ && !c->enableHooked_ && !c->IsDying() && n->ActiveInHierarchy()) {
            c->enableHooked_ = true;
            c->OnEnable();
            if (!c->started_) QueueStart(c);
        }
    }
}

// Parents come before children. `self` goes dead if a hook deletes the node, which ends the loop
// before n is touched again.
void Scene::ActivateTree(Node* n) {
    if (n->IsDying() || !n->activeSelf_) return;
    NodeRef self(n);
    AwakeAndEnable(n);
    for (size_t i = 0; self && i < n->children_.size(); ++i) ActivateTree(n->children_[i].get());
}

void Scene::DeactivateTree(Node* n) {
    NodeRef self(n);
    for (size_t i = 0; self && i < n->components_.size(); ++i) {
        Component* c = n->components_[i].get();
        if (c->enableHooked_) {
            c->enableHooked_ = false;
            c->OnDisable();
        }
    }
    // A child switched off by itself was already inactive, so its subtree has nothing to disable.
    for (size_t i = 0; self && i < n->children_.size(); ++i)
        if (n->children_[i]->activeSelf_) DeactivateTree(n->children_[i].get());
}

// A component that never awoke gets no OnDestroy.
void Scene::EndHooks(Component* c) {
    if (c->enableHooked_) {
        c->enableHooked_ = false;
        c->OnDisable();
    }
    if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
    }
}

void Scene::DestroyTreeHooks(Node* n) {
    for (size_t i = 0; i < n->components_.size(); ++i) EndHooks(n->components_[i].get());
    for (size_t i = 0; i < n->children_.size(); ++i) DestroyTreeHooks(n->children_[i].get());
}

void Scene::RunStarts() {
    // Starts queued by a Start run next frame, as Unity-style engines do.
    std::vector<Ref<Component>> due;
    due.swap(pendingStarts_);
    for (auto& ref : due) {
        Component* c = ref.Get();
        // A component disabled before its Start is dropped here; enabling it later queues it again
        // because started_ is still false. A component queued twice is started once.
        if (!c || c->IsDying() || c->started_ || !c->enableHooked_) continue;
        c->started_ = true;
        c->Start();
    }
}

void Scene::RunUpdates(float dt) {
    size_t n = updating_.size();  // components registered during this pass wait a frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = updating_[i].Get();
        if (c && !c->IsDying() && c->enableHooked_ && c->started_ && c->node_->scene_ == this)
            c->Update(dt);
    }
    // Disabled components stay listed, since registration happens just once, after Awake.
    std::erase_if(updating_, [](const Ref<Component>& r) { return !r.Alive(); });
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; loop until nothing is queued.
    while (!dyingNodes_.empty() || !dyingComponents_.empty()) {
        // Components go first, each detached from its node after its hooks, then whole nodes.
        std::vector<Ref<Component>> comps;
        comps.swap(dyingComponents_);
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            EndHooks(c);
            if (Node* owner = c->node_) owner->DetachComponent(c);
        }
        std::vector<NodeRef> nodes;
        nodes.swap(dyingNodes_);
        for (auto& ref : nodes) {
            Node* n = ref.Get();
            if (!n) continue;  // went with an ancestor
            DestroyTreeHooks(n);
            if (Node* p = n->parent_) {
                auto& sib = p->children_;
                auto it = std::find_if(sib.begin(), sib.end(),
                                       [&](auto& c) { return c.get() == n; });
                if (it != sib.end()) sib.erase(it);  // deletes n and its subtree
            }
        }
    }
}

Scene::HookBatch::HookBatch(Scene& s) : scene_(s) { ++scene_.batchDepth_; }

// Only the outermost batch runs the hooks. Inactive nodes are passed over; ActivateTree wakes them
// later.
Scene::HookBatch::~HookBatch() {
    if (--scene_.batchDepth_ > 0) return;
    std::vector<NodeRef> nodes;
    nodes.swap(scene_.batched_);
    for (auto& ref : nodes) {
        Node* n = ref.Get();
        if (n && !n->IsDying() && n->ActiveInHierarchy()) scene_.AwakeAndEnable(n);
    }
}

}  // namespace engine
