#pragma once
// What the game asks of the social-login and app-events SDK: its start, the app-events start
// (activate-app), and the player's login with read permissions. The desktop build uses
// TestSocialSdk. Every callback comes on the main thread.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInit, std::function<void(bool shown)> onHideApp) = 0;
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    // `done` runs once the login ended, logged in or not.
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void()> done) = 0;
    // The current access token's user id; empty while logged out.
    virtual std::string UserId() const = 0;
};

}  // namespace platform
