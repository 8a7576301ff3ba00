#pragma once
// A developer's look at the screen framework, opened by the small "UI" button in the map's
// corner: a screen opened over this one hands back to it when closed, two queued pop-ups are
// shown one after the other, and a toast shows.

#include "core/BaseUI.h"
#include "engine/ui/Button.h"

class ScreensDemo : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/demo/ScreensDemo";
    static constexpr const char* kOverPath = "UI/common/ExampleScreen";

    engine::Ref<engine::Button> m_openOverBtn, m_queueBtn, m_toastBtn;

    // Opens the demo under GameGlobals::UIRoot.
    static void Open();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    void OpenOver();
    void QueueTwo();
};
