/*
 * Ties the engine's services into one object and drives them frame by frame. Construction makes
 * the engine current and points the tween functions at its manager; destruction puts the previous
 * engine back, so nested engines must end in reverse order of creation. Run calls Frame, which
 * handles posted work ahead of that frame's starts and updates.
 */
#include "engine/Engine.h"

#include <cassert>

#include "engine/EngineComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : previous_(g_current),
      resourceDirs_{engine::Paths::DefaultResourceDir()},
      resources_(std::make_unique<engine::Resources>(resourceDirs_, components)),
      sprites_(std::make_unique<SpriteAtlas>(resourceDirs_)) {
    g_current = this;
    tween::SetManager(&tweens);
    RegisterEngineComponents(components);
    RegisterUiComponents(components);
}

void Engine::AddResourceDir(const std::filesystem::path& dir) {
    resourceDirs_.insert(resourceDirs_.begin(), dir);
    resources_->AddDir(dir);
    // The atlas is replaced, so a reference taken from Sprites() earlier must not be used after
    // this.
    sprites_ = std::make_unique<SpriteAtlas>(resourceDirs_);
}

Engine::~Engine() {
    // Scenes go first: their OnDestroy hooks may still cancel timers or kill tweens.
    scenes.UnloadAll();
    tweens.KillAll();
    g_current = previous_;
    tween::SetManager(previous_ ? &previous_->tweens : nullptr);
}

void Engine::UseDataDir(const std::filesystem::path& dir) {
    paths_.emplace(dir);
    prefs = Prefs(paths_->Data("prefs.json"));
}

Paths& Engine::Paths() {
    if (!paths_) paths_.emplace();
    return *paths_;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Frame(float dt) {
    time.BeginFrame(dt);
    scenes.SetInFrame(true);
    scheduler.DrainPosted();
    scenes.ForEachScene([](Scene& s) { s.RunStarts(); });
    float scaled = time.DeltaTime();
    scenes.ForEachScene([scaled](Scene& s) { s.RunUpdates(scaled); });
    scheduler.RunDue();
    tweens.Update(scaled, time.UnscaledDeltaTime());
    scenes.ForEachScene([](Scene& s) { s.FlushDestroyed(); });
    scenes.SetInFrame(false);
    scenes.EndOfFrame();
}

void Engine::Run(double seconds, float step) {
    // Whole frames; a remainder shorter than a frame still gets one.
    double left = seconds;
    // Casting the last remainder to float can leave a residue, below 1e-9 at the default step; the
    // tolerance keeps it from becoming another frame.
    while (left > 1e-9) {
        float dt = left < step ? static_cast<float>(left) : step;
        Frame(dt);
        left -= dt;
    }
}

}  // namespace engine
