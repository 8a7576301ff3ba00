/*
 * Switches scenes either at once or at the end of a frame. Load and LoadAsync record one pending
 * name, with a later request replacing an earlier one, and EndOfFrame counts down and hands the
 * name to Apply.
 */
#include "engine/SceneManager.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    persistent_->SetPersistentScene(persistent_.get());
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::UnloadAll() {
    pending_.clear();
    active_.reset();
    if (persistent_) {
        persistent_.reset();
        // A fresh scene is put in place because Persistent and ForEachScene dereference the
        // pointer without a test.
        persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
        persistent_->SetPersistentScene(persistent_.get());
    }
}

void SceneManager::Register(const std::string& name, Builder build) {
    builders_[name] = std::move(build);
}

bool SceneManager::Load(const std::string& name) {
    if (!Has(name)) return false;
    if (!inFrame_) {
        Apply(name);
        return true;
    }
    pending_ = name;
    pendingFrames_ = 0;
    pendingDone_ = {};
    return true;
}

bool SceneManager::LoadAsync(const std::string& name, std::function<void()> done) {
    if (!Has(name)) return false;
    pending_ = name;
    pendingFrames_ = kAsyncFrames;
    pendingDone_ = std::move(done);
    return true;
}

void SceneManager::ForEachScene(const std::function<void(Scene&)>& fn) {
    fn(*persistent_);
    if (active_) fn(*active_);
}

// With kAsyncFrames at 3, three calls count down to 0 and the fourth builds the scene.
void SceneManager::EndOfFrame() {
    if (pending_.empty()) return;
    if (pendingFrames_ > 0) {
        --pendingFrames_;
        return;
    }
    // The request is cleared before Apply, so a load asked for by the builder or by `done` is kept
    // for a later frame.
    std::string name = std::move(pending_);
    pending_.clear();
    auto done = std::move(pendingDone_);
    pendingDone_ = {};
    Apply(name);
    if (done) done();
}

void SceneManager::Apply(const std::string& name) {
    // The old scene is torn down before the new one is built, so singletons living in the
    // persistent scene never see two level controllers at once.
    active_.reset();
    active_ = std::make_unique<Scene>(name);
    active_->SetPersistentScene(persistent_.get());
    builders_.at(name)(*active_);
}

}  // namespace engine
