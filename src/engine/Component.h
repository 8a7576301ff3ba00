#pragma once
// Behaviour attached to a Node. Hooks run in this order: Awake (once, when the node is
// first active), OnEnable (each time it becomes active and enabled), Start (once, at the
// beginning of the next frame), Update (each frame, only for components that asked for
// it), OnDisable, OnDestroy (at the end of the frame in which Destroy was asked for).

#include <string>

#include "engine/Object.h"

namespace engine {

class Node;
class FieldBinder;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    Node* GetNode() const { return node_; }
    // Short alias used throughout the game code: the node this component sits on.
    Node& node() const { return *node_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, awake and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enableHooked_; }

    // Deferred: the component goes away at the end of the frame.
    void Destroy();

    // Templates: the component's fields by name, read from the template and bound to nodes.
    virtual void Fields(FieldBinder&) {}
    // The name templates use for this type; set when the component is made from a template
    // or registered by name.
    const std::string& TypeName() const { return typeName_; }
    void SetTypeName(std::string name) { typeName_ = std::move(name); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Opt in to Update(dt) every frame. Most components are event driven and never do.
    void SetWantsUpdate(bool on) { wantsUpdate_ = on; }

private:
    friend class Node;
    friend class Scene;

    Node* node_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableHooked_ = false;  // OnEnable ran and OnDisable has not yet
    bool wantsUpdate_ = false;
    bool destroyed_ = false;  // OnDestroy ran
};

}  // namespace engine
