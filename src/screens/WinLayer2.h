#pragma once
// The level-complete screen "UI/layer/WinLayer2", opened by the level once the harvest is
// over and the level's coins are in the wallet (GameGlobals::WinCoins). It ends the run of
// losses in the save, counts the coins up, offers to double them once by a rewarded video,
// and its continue leaves the level for the map.

#include "core/BaseUI.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/VideoButton.h"

namespace screens {

class WinLayer2 : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/WinLayer2";

    engine::Ref<engine::Text> m_numText;
    engine::Ref<engine::Button> m_continueBtn;
    engine::Ref<platform::VideoButton> m_videoButton;
    engine::NodeRef m_doubleBg;  // the double-coin offer

    void VideoSuccess();
    void OnContinueClick();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool doubled_ = false;
    bool leaving_ = false;
    engine::TaskHandle countUp_;
};

}  // namespace screens
