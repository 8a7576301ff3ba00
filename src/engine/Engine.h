#pragma once
// One running engine: the clock, the scheduler, the tweens and the scenes, plus the services
// the platform plugs in. The game reaches it through Engine::Current(); tests make their
// own, which becomes current for as long as it lives.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Audio.h"
#include "engine/Calendar.h"
#include "engine/ComponentRegistry.h"
#include "engine/Http.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/SceneManager.h"
#include "engine/SpriteAtlas.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame of `dt` real seconds: posted work, starts, updates, due timers and
    // routines, tweens, then deferred destruction and a pending scene load.
    void Frame(float dt);
    // Frames of `step` seconds until `seconds` of real time have passed (tests, headless).
    void Run(double seconds, float step = kStep);
    static constexpr float kStep = 1.f / 60.f;

    // The data folder and the stored settings in it. Until a folder is chosen, settings are
    // kept in memory and Paths() falls back to the user's data folder.
    void UseDataDir(const std::filesystem::path& dir);
    engine::Paths& Paths();

    // Resource folders in search order: folders added here come before the built-in one.
    void AddResourceDir(const std::filesystem::path& dir);
    const std::vector<std::filesystem::path>& ResourceDirs() const { return resourceDirs_; }
    engine::Resources& Resources() { return *resources_; }
    SpriteAtlas& Sprites() { return *sprites_; }

    Time time;
    Scheduler scheduler{time};
    TweenManager tweens;
    Random random;
    Calendar calendar;
    Prefs prefs;
    // Component types by template name; the engine's own are registered on construction.
    ComponentRegistry components;
    std::unique_ptr<Audio> audio = std::make_unique<SilentAudio>();
    Http http{scheduler};  // after the scheduler: its answers are posted there
    SceneManager scenes;
    // The device screen; the platform resizes it.
    Screen screen;
    // Pointer and text input for the open and the persistent scene.
    EventSystem events{scenes};

private:
    Engine* previous_ = nullptr;
    std::optional<engine::Paths> paths_;
    std::vector<std::filesystem::path> resourceDirs_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<SpriteAtlas> sprites_;
};

}  // namespace engine
