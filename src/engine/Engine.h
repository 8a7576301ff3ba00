#pragma once
// One running engine: the clock, the scheduler, the tweens and the scenes, plus the services
// the platform plugs in. The game reaches it through Engine::Current(); tests make their
// own, which becomes current for as long as it lives.

#include "engine/Scheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Tween.h"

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

    Time time;
    Scheduler scheduler{time};
    TweenManager tweens;
    SceneManager scenes;

private:
    Engine* previous_ = nullptr;
};

}  // namespace engine
