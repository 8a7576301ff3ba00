#pragma once
// A scene: the tree of nodes that is loaded and unloaded as one ("StartScene", "MainScene",
// "GameScene"). It owns its nodes and runs their components' frame hooks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    // Tears every node down with its OnDisable/OnDestroy hooks; IsUnloading() reads true
    // while that runs.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // The scene whose objects survive loads, when this scene belongs to a SceneManager.
    Scene* PersistentScene() const { return persistent_; }
    void SetPersistentScene(Scene* s) { persistent_ = s; }
    bool IsUnloading() const { return unloading_; }

    // The hidden root whose children are the scene's top-level objects.
    Node* Root() const { return root_.get(); }
    Node* CreateNode(std::string name) { return root_->CreateChild(std::move(name)); }
    // "Canvas/UIRoot": a path of names from the top level down.
    Node* Find(std::string_view path) const { return root_->Find(path); }

    // Frame phases, called by the engine loop in this order.
    void RunStarts();
    void RunUpdates(float dt);
    void FlushDestroyed();

    // While a batch is open, components added in this scene wait for their Awake/OnEnable
    // until the batch closes (templates: every field is bound before any hook runs).
    class HookBatch {
    public:
        explicit HookBatch(Scene& s);
        ~HookBatch();
        HookBatch(const HookBatch&) = delete;
        HookBatch& operator=(const HookBatch&) = delete;

    private:
        Scene& scene_;
    };

private:
    friend class Node;
    friend class Component;

    bool Batching() const { return batchDepth_ > 0; }
    void NoteBatched(Node* n) { batched_.push_back(n); }
    void QueueStart(Component* c) { pendingStarts_.push_back(c); }
    void RegisterUpdate(Component* c) { updating_.push_back(c); }
    void QueueDestroy(Node* n) { dyingNodes_.push_back(n); }
    void QueueDestroy(Component* c) { dyingComponents_.push_back(c); }
    // Hooks of one node's components when it is (now) active in the hierarchy.
    void AwakeAndEnable(Node* n);
    void ActivateTree(Node* n);
    void DeactivateTree(Node* n);
    void DestroyTreeHooks(Node* n);
    // OnDisable (when enabled) and OnDestroy (when awoken), each at most once.
    static void EndHooks(Component* c);

    std::string name_;
    std::unique_ptr<Node> root_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> updating_;
    std::vector<NodeRef> dyingNodes_;
    std::vector<Ref<Component>> dyingComponents_;
    std::vector<NodeRef> batched_;
    Scene* persistent_ = nullptr;
    int batchDepth_ = 0;
    bool unloading_ = false;
};

}  // namespace engine
