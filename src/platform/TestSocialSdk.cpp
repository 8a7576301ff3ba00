/*
 * Plays a social SDK whose start and login both end on the next frame. The delayed callbacks do
 * nothing once alive_ has expired with the SDK; each updates the state before it calls back, so
 * the caller can ask for the result there.
 */
#include "platform/TestSocialSdk.h"

#include "core/GameLog.h"
#include "engine/Engine.h"
#include "platform/PlatformSettings.h"

namespace platform {

void TestSocialSdk::Init(std::function<void()> onInit, std::function<void(bool)>) {
    std::weak_ptr<bool> alive = alive_;
    engine::Engine::Current().scheduler.NextFrame(nullptr, [this, alive, onInit] {
        if (alive.expired()) return;
        initialized_ = !PlatformSettings::Flag("test_social_init_fails");
        // Called after a failed start too; IsInitialized tells the two apart.
        if (onInit) onInit();
    });
}

void TestSocialSdk::ActivateApp() {
    ++activations;
    core::GameLog::Log("test social SDK: app activated");
}

void TestSocialSdk::LogIn(const std::vector<std::string>&, std::function<void()> done) {
    std::weak_ptr<bool> alive = alive_;
    engine::Engine::Current().scheduler.NextFrame(nullptr, [this, alive, done] {
        if (alive.expired()) return;
        // A failed login leaves userId_ as it was, so an earlier login stays.
        if (!PlatformSettings::Flag("test_social_login_fails"))
            userId_ = PlatformSettings::Text("test_social_user_id", "desktop-user");
        if (done) done();
    });
}

}  // namespace platform
