#pragma once
// The privacy notice "UI/layer/NoticeLayer": what the game does with the player's data and a
// button to the privacy policy (its address is the setting "privacy_policy_url"). Accepting
// stores "agree_privacy" = 1 and runs the optional action. It cannot be tapped away: the
// start scene shows it on every launch until it is accepted and opens nothing else before.

#include <functional>

#include "core/BaseUI.h"
#include "engine/ui/Button.h"

namespace screens {

class NoticeLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/NoticeLayer";
    static constexpr const char* kAgreeKey = "agree_privacy";

    engine::Ref<engine::Button> okBtn, privacyBtn;
    std::function<void()> m_action;

    // The player accepted it, in this launch or an earlier one.
    static bool Accepted();

    void OnOkClick();
    void OnPrivacyClick();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace screens
