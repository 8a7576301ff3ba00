#include "app/StartScene.h"

#include <algorithm>

#include "core/UIPopManager.h"
#include "platform/AnalyticsService.h"
#include "platform/SdkBridge.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"

void LoadBarCtrl::Awake() { height_ = node().size.y; }

void LoadBarCtrl::SetPercent(float p) {
    fraction_ = std::min(p, 1.f);
    node().size.x = fraction_ * 48;
}

void LoadBarCtrl::FillPercent(float p, float seconds) {
    fraction_ = std::min(p, 1.f);
    engine::tween::Size(&node(), {fraction_ * 597, height_}, seconds);
}

const char* StartScene::NextScene() {
    auto& scenes = engine::Engine::Current().scenes;
    return scenes.Has("MainScene") ? "MainScene" : "StartScene";
}

void StartScene::Fields(engine::FieldBinder& b) {
    b("m_bg", m_bg);
    b("m_logo", m_logo);
    b("m_loading", m_loading);
    b("m_loadBar", m_loadBar);
}

void StartScene::Start() {
    // The pop-up queue exists before anything is queued.
    core::UIPopManager::Instance().Init();
    auto& screen = engine::Engine::Current().screen;
    m_scale = static_cast<float>(screen.Width()) * 1280.f / (static_cast<float>(screen.Height()) * 720.f);
    if (screen.Aspect() < engine::Screen::kReferenceAspect) {
        for (engine::Node* n : {m_logo.Get(), m_loading.Get(),
                                m_loadBar ? m_loadBar->node().Parent() : nullptr})
            if (n) n->localScale = engine::Vec3::All(m_scale);
    } else if (m_bg) {
        m_bg->localScale = engine::Vec3::All(m_scale);
    }
    if (m_loadBar) m_loadBar->SetPercent(m_scale);
    if (m_logo) {
        // The logo pops in while the services start.
        float s = m_logo->localScale.x;
        m_logo->localScale = engine::Vec3::All(0.9f * s);
        engine::tween::NewSequence(this)
            .Append(engine::tween::Scale(m_logo.Get(), 1.05f * s, 0.2f))
            .Append(engine::tween::Scale(m_logo.Get(), s, 0.2f));
    }
    // "open_app" is the first analytics event; the SDKs start half a second later.
    auto& analytics = platform::AnalyticsService::Instance();
    analytics.CreateNativeHelper();
    analytics.OnAppOpen();
    auto& scheduler = engine::Engine::Current().scheduler;
    scheduler.After(this, 0.5, [] { platform::SdkBridge::Instance().InitSdks(); });
    scheduler.Start(this, EnterMainAsync());
}

engine::Routine StartScene::EnterMainAsync() {
    co_await engine::Wait{0.5 + 0.2};
    if (m_loadBar) {
        m_loadBar->SetPercent(m_scale);
        m_loadBar->FillPercent(m_scale, 2);
    }
    co_await engine::Wait{2};
    engine::Engine::Current().scenes.LoadAsync(NextScene());
}
