#pragma once
// The win-streak gift's two views. MerowGiftStart is the widget on the level start screen
// ("bg/MerrowGift"): the box of the stage reached (SingleData.winCount 1 to 3), the bar and
// "n/3"; stage 0 keeps the scene's look; its info button opens the gift's pop-up over the start
// screen, as the box does. MerrowGiftLayer ("UI/merowgift/MerrowGiftLayer") is that pop-up:
// one flag per stage reached; play and close hand back to the start screen below, or open one
// when there is none. The streak is counted by the win screen and ended by giving up a level.

#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens {

class MerowGiftStart : public engine::Component {
public:
    static constexpr const char* kLayer = "UI/merowgift/MerrowGiftLayer";

    engine::Ref<engine::Button> m_boxBtn;   // its own clicks are the level start screen's
    engine::Ref<engine::Button> m_infoBtn;
    engine::Ref<engine::Image> m_boxImage;
    engine::Ref<engine::Image> m_jingduImage;
    std::vector<std::string> m_boxSps;
    engine::Ref<engine::Text> m_text;

    // The widget's look for a streak stage (stage 0 keeps the scene's defaults).
    void Show(int winCount);
    void OnGiftClick();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

class MerrowGiftLayer : public core::BaseUI {
public:
    engine::Ref<engine::Button> m_playBtn, m_closeBtn;
    std::vector<engine::NodeRef> m_qiziObjs;

    void OnPlayOrClose();
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    bool done_ = false;
};

}  // namespace screens
