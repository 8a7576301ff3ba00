#pragma once
// The social-login button: a tap logs the player in with the social SDK, or out when logged
// in. Logged in, the button shows `logoutSp` at the sprite's own size and its label's outline
// turns dark red; logging out brings `loginSp` back and leaves the outline as it is. The
// node needs a Button and an Image; `logTxt` a TextOutline.

#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace platform {

class SocialLoginButton : public engine::Component {
public:
    std::string loginSp;
    std::string logoutSp;
    engine::Ref<engine::Text> logTxt;

    void Login();
    void OnLoginResult();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowSprite(const std::string& sprite);
    void ShowLoggedIn();
};

}  // namespace platform
