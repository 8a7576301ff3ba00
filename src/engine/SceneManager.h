#pragma once
// Scenes by name, each built by a registered function; one scene is open at a time, beside
// the persistent scene that holds objects marked to survive loads.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder build);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }

    // Replaces the open scene at the end of the current frame (at once when no frame runs).
    // Returns false, and changes nothing, for an unknown name.
    bool Load(const std::string& name);
    // Replaces the open scene after a few frames of "loading"; `done` runs once the new
    // scene is built. The open scene goes on running meanwhile.
    bool LoadAsync(const std::string& name, std::function<void()> done = {});

    // Tears down the open scene and the persistent one (engine shutdown).
    void UnloadAll();

    Scene* Active() const { return active_.get(); }
    Scene& Persistent() { return *persistent_; }
    std::string ActiveName() const { return active_ ? active_->Name() : std::string{}; }
    bool IsLoading() const { return !pending_.empty(); }

    // Called by the frame loop.
    void SetInFrame(bool on) { inFrame_ = on; }
    void ForEachScene(const std::function<void(Scene&)>& fn);
    // Counts down an asynchronous load, or applies a pending one.
    void EndOfFrame();

    // Frames an asynchronous load takes.
    static constexpr int kAsyncFrames = 3;

private:
    void Apply(const std::string& name);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::string pending_;
    int pendingFrames_ = 0;
    std::function<void()> pendingDone_;
    bool inFrame_ = false;
};

}  // namespace engine
