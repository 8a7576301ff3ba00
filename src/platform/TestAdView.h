#pragma once
// The test ad's overlay: a countdown label and a close button. When the countdown ends, or
// the button is pressed, it reports which of the two happened and removes itself.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace platform {

class TestAdView : public engine::Component {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_countText;
    engine::Ref<engine::Button> m_closeBtn;

    // `finished(true)` after `seconds` of unscaled time, `finished(false)` on a close.
    void Begin(double seconds, bool rewarded, std::function<void(bool completed)> finished);
    // Whole seconds left, as shown.
    int SecondsLeft() const { return left_; }

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    void Tick();
    void End(bool completed);

    int left_ = 0;
    bool ended_ = false;
    std::function<void(bool)> finished_;
};

}  // namespace platform
