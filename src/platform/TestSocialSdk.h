#pragma once
// The social SDK's stand-in. It starts on the next frame unless "test_social_init_fails" is
// set; a login ends on the next frame as the user "test_social_user_id", or cancelled while
// "test_social_login_fails" is set. The login lasts until LogOut or the end of the run.

#include <memory>

#include "platform/SocialSdk.h"

namespace platform {

class TestSocialSdk final : public SocialSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInit, std::function<void(bool)> onHideApp) override;
    void ActivateApp() override;

    bool IsLoggedIn() const override { return !userId_.empty(); }
    void LogOut() override { userId_.clear(); }
    void LogIn(const std::vector<std::string>& permissions, std::function<void()> done) override;
    std::string UserId() const override { return userId_; }

    int activations = 0;

private:
    bool initialized_ = false;
    std::string userId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
