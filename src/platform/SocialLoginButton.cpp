/*
 * Turns a tap into a login or logout with the social SDK and keeps the button's look in step with
 * it. Start covers a player who is already logged in when the button appears, and Login handles
 * the tap. A login's outcome arrives later in OnLoginResult, which stores the user id before it
 * has the remote user data read.
 */
#include "platform/SocialLoginButton.h"

#include "core/AudioManager.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/PlatformSdks.h"
#include "platform/RemoteConfigSdk.h"
#include "platform/TextOutline.h"

namespace platform {

namespace {

constexpr engine::Color kLoggedInOutline{0.6f, 0.07f, 0.02f, 1};

}  // namespace

void SocialLoginButton::Fields(engine::FieldBinder& b) {
    b("loginSp", loginSp);
    b("logoutSp", logoutSp);
    b("logTxt", logTxt);
}

void SocialLoginButton::Awake() {
    if (auto* button = node().GetComponent<engine::Button>())
        button->onClick.AddListener([this] { Login(); });
    else
        core::GameLog::Error("SocialLoginButton on " + node().Path() + ": no Button to listen to");
}

void SocialLoginButton::Start() {
    if (!PlatformSdks::Social().IsLoggedIn()) return;
    ShowLoggedIn();
    RemoteConfigSdk::UpdateUserData();
}

void SocialLoginButton::ShowSprite(const std::string& sprite) {
    auto* image = node().GetComponent<engine::Image>();
    if (!image) return;
    image->sprite = sprite;
    node().size = engine::Engine::Current().Sprites().Get(sprite).size;
}

void SocialLoginButton::ShowLoggedIn() {
    ShowSprite(logoutSp);
    if (!logTxt) return;
    if (auto* outline = logTxt->node().GetComponent<TextOutline>())
        outline->effectColor = kLoggedInOutline;
}

void SocialLoginButton::Login() {
    core::AudioManager::Instance().PlaySound("button");
    SocialSdk& social = PlatformSdks::Social();
    if (social.IsLoggedIn()) {
        social.LogOut();
        ShowSprite(loginSp);
        return;
    }
    // The answer may come after the button was destroyed, so the callback holds a Ref and tests it
    // instead of using a bare `this`. With the button gone, no id is stored and no user data is
    // read.
    engine::Ref<SocialLoginButton> self(this);
    social.LogIn({"public_profile", "email"}, [self] {
        if (self) self->OnLoginResult();
    });
}

void SocialLoginButton::OnLoginResult() {
    SocialSdk& social = PlatformSdks::Social();
    // The callback also runs after a login that did not succeed, so the SDK's state decides here;
    // UserId would be empty when logged out.
    if (!social.IsLoggedIn()) {
        core::GameLog::Log("User cancelled login");
        return;
    }
    std::string id = social.UserId();
    core::GameLog::Log("user id: " + id);
    engine::Engine::Current().prefs.SetString("UserId", id);
    RemoteConfigSdk::readUserData(id);
    ShowLoggedIn();
}

}  // namespace platform
